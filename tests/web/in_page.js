// These functions are sent to the page, and run there.

/** Watches what the app asks of the browser, through `window.spy`. Runs before the app does. */
export function installSpy() {
  const spy = (window.spy = {
    pending: new Set(), // Timers, animation frames, and recordings being decoded.
    touches: 0, // That have ended.
    tabOpenedIn: null, // The type of the event.
    sounds: [],
    hidden: false, // If so, no animation frame comes, as in a hidden tab.
    audioClockSetBack: 0,
  });

  for (const [ask, cancel] of [
    ["setTimeout", "clearTimeout"],
    ["requestAnimationFrame", "cancelAnimationFrame"],
  ]) {
    const [realAsk, realCancel] = [window[ask], window[cancel]];
    window[ask] = (callback, delay) => {
      const run = (time) => {
        spy.pending.delete(`${ask} ${id}`);
        if (ask === "setTimeout" || !spy.hidden) {
          callback(time);
        }
      };
      const id = realAsk(run, delay);
      spy.pending.add(`${ask} ${id}`);
      return id;
    };
    window[cancel] = (id) => {
      spy.pending.delete(`${ask} ${id}`);
      realCancel(id);
    };
  }

  addEventListener("pointerup", () => ++spy.touches);

  const { open } = window;
  window.open = (...parameters) => {
    spy.tabOpenedIn = window.event?.type;
    return open(...parameters);
  };

  const { decodeAudioData } = BaseAudioContext.prototype;
  BaseAudioContext.prototype.decodeAudioData = function (file) {
    spy.pending.add(file);
    return decodeAudioData.call(this, file).finally(() => spy.pending.delete(file));
  };

  const { start, stop } = AudioBufferSourceNode.prototype;
  Object.assign(AudioBufferSourceNode.prototype, {
    start(when, offset) {
      const { loop, loopStart, loopEnd, buffer } = this;
      this.sound = { when, offset, loop, loopStart, loopEnd, duration: buffer.duration };
      spy.sounds.push(this.sound);
      start.call(this, when, offset);
    },
    stop(when) {
      this.sound.stoppedAfter = when - this.sound.when;
      stop.call(this, when);
    },
  });

  const clock = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, "currentTime").get;
  window.AudioContext = class extends AudioContext {
    constructor(options) {
      super(options);
      spy.audio = this;
      spy.ear = new AnalyserNode(this, { fftSize: 32768 });
      spy.ear.connect(super.destination);
    }
    get destination() {
      return spy.ear;
    }
    get currentTime() {
      return clock.call(this) - spy.audioClockSetBack;
    }
  };

  spy.hearsSound = () => {
    const samples = new Float32Array(32768);
    spy.ear?.getFloatTimeDomainData(samples);
    return spy.audio?.state === "running" && samples.some((sample) => Math.abs(sample) > 0.02);
  };
  spy.isAtRest = () => spy.pending.size === 0 && spy.audio?.state !== "running";
}

/**
 * How far two PNG pictures of the stage differ, from 0 to 255: in the mean colour of the cell, of
 * 8 by 8 units, in which they differ most. The edges of shapes may differ; a missing sign may not.
 */
export async function difference(pictures) {
  const [cell, columns, rows] = [16, 45, 80];
  const cellsOf = async (base64) => {
    const picture = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const context = new OffscreenCanvas(columns * cell, rows * cell).getContext("2d");
    context.drawImage(await createImageBitmap(picture), 0, 0, columns * cell, rows * cell);
    const means = new Float32Array(columns * rows * 4);
    context.getImageData(0, 0, columns * cell, rows * cell).data.forEach((value, index) => {
      const [x, y] = [(index >> 2) % (columns * cell), (index >> 2) / (columns * cell)];
      const place = Math.floor(y / cell) * columns + Math.floor(x / cell);
      means[place * 4 + (index % 4)] += value / cell ** 2;
    });
    return means;
  };
  const [first, second] = await Promise.all(pictures.map(cellsOf));
  return Math.max(...first.map((mean, index) => Math.abs(mean - second[index])));
}
