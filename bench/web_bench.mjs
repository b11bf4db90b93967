// Measures the web site on an emulated phone: what it fetches, and how soon it draws.

import { readdirSync, readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

import { Learner } from "../tests/web/learner.js";
import { build, phone, Site } from "../tests/web/site.js";

const slowdown = 4;
const visits = 9;
const folder = `${build}web/site/`;

/** Runs in the page. Notes when the last touch ended, and when the last picture was finished. */
function installStopwatch() {
  const watch = (window.stopwatch = { touched: 0, drawn: 0 });
  addEventListener("pointerup", (event) => (watch.touched = event.timeStamp));

  // Every picture of the stage clips. A message waits until the frame has been rendered.
  const { port1, port2 } = new MessageChannel();
  port2.onmessage = () => {
    watch.drawn = performance.now();
    spy.pending.delete(port2);
  };
  const { clip } = CanvasRenderingContext2D.prototype;
  CanvasRenderingContext2D.prototype.clip = function () {
    if (!spy.pending.has(port2)) {
      spy.pending.add(port2);
      port1.postMessage(null);
    }
    clip.call(this);
  };
}

const kilobytes = (file) => gzipSync(readFileSync(folder + file)).length / 1000;

/** One visit with nothing cached, as far as the second page of the first sheet. */
async function visit(site) {
  const learner = new Learner();
  const timeTaken = () => learner.page.evaluate(() => stopwatch.drawn - stopwatch.touched);
  const fetched = () =>
    learner.requests
      .filter((address) => !address.endsWith(".mp3"))
      .map((address) => kilobytes(address.slice(site.address.length) || "index.html"))
      .reduce((sum, size) => sum + size);

  try {
    await learner.open(site, phone, { slowdown, script: installStopwatch });
    const figures = { startSize: fetched(), start: await timeTaken() };
    await learner.openMenu("consent_agree");
    await learner.go("btn_lec1_blues", "btn_lista_1");
    Object.assign(figures, { sheetSize: fetched(), entry: await timeTaken() });
    await learner.go("btn_next");
    return { ...figures, turn: await timeTaken() };
  } finally {
    await learner.leave();
  }
}

function moviesIn(path) {
  return readdirSync(folder + path, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory() ? moviesIn(`${path}/${entry.name}`) : `${path}/${entry.name}`,
    )
    .filter((file) => file.endsWith(".movie"));
}

function report(what, figure, goal, unit) {
  const verdict = figure <= goal ? "met" : "MISSED";
  console.log(
    `${what.padEnd(56)}${figure.toFixed(0).padStart(5)} ${unit}   goal ${goal}: ${verdict}`,
  );
}

const site = new Site();
const results = [];
try {
  await site.open();
  while (results.length < visits) {
    results.push(await visit(site));
  }
} finally {
  await site.close();
}

const median = (name) => results.map((result) => result[name]).sort((a, b) => a - b)[visits >> 1];
const [largest] = moviesIn("assets").sort((a, b) => kilobytes(b) - kilobytes(a));

console.log("Gzipped:");
report("  the start screen", median("startSize"), 200, "KB");
report("  as far as the first sheet, recordings aside", median("sheetSize"), 450, "KB");
report(`  the largest movie, ${largest}`, kilobytes(largest), 400, "KB");
console.log(
  `Drawn, with the processor slowed ${slowdown} times (median of ${visits} cold visits):`,
);
report("  the start screen", median("start"), 400, "ms");
report("  a sheet, after a tap on its list entry", median("entry"), 50, "ms");
report("  a page turn", median("turn"), 50, "ms");
