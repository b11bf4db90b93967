/** A slow line is given all the time it needs, but one that is silent this long has stalled. */
const longestSilenceMs = 15_000;

/** The contents of `address`, as an ArrayBuffer. Rejects if the transfer fails or stalls. */
export async function download(address, transfer = new AbortController()) {
  let timer;
  const keepWaiting = () => {
    clearTimeout(timer);
    timer = setTimeout(() => transfer.abort(), longestSilenceMs);
  };

  try {
    keepWaiting();
    // The server is asked every time, or a second try could bring the same rubbish from the cache.
    const response = await fetch(address, { cache: "no-cache", signal: transfer.signal });
    if (!response.ok) {
      throw new Error(`${address}: ${response.status}`);
    }
    return await readAll(response.body.getReader(), keepWaiting);
  } finally {
    clearTimeout(timer);
  }
}

async function readAll(reader, onProgress) {
  const chunks = [];
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    chunks.push(part.value);
    onProgress();
  }
  const bytes = new Uint8Array(chunks.reduce((length, chunk) => length + chunk.length, 0));
  let filled = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, filled);
    filled += chunk.length;
  }
  return bytes.buffer;
}
