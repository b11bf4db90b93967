// Measures the web site on an emulated phone: what it fetches, and how soon it draws.

import { readdirSync, readFileSync } from "node:fs";
import { setTimeout as pause } from "node:timers/promises";
import { gzipSync } from "node:zlib";

import { Learner } from "../tests/web/learner.js";
import { build, phone, Site } from "../tests/web/site.js";

const slowdown = 4;
const densities = [1, 2, 3];
const visits = 5;
const holdMs = 100; // A finger's tap. The time counts from when it lifts.
const settlingMs = 2000; // For the browser to finish building its new window.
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

/** Runs `measure` in a throttled tab that has nothing cached. */
async function inNewTab(site, density, measure) {
  const learner = Object.assign(new Learner(), { holdMs });
  try {
    await learner.prepare(site, { ...phone, deviceScaleFactor: density });
    await learner.page.addInitScript(installStopwatch);
    await learner.session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    await pause(settlingMs);
    return await measure(learner, site);
  } finally {
    await learner.leave();
  }
}

const timeTaken = (learner) => learner.page.evaluate(() => stopwatch.drawn - stopwatch.touched);

async function visitFirstSheet(learner, site) {
  const fetched = () =>
    learner.requests
      .filter((address) => !address.endsWith(".mp3"))
      .map((address) => kilobytes(address.slice(site.address.length) || "index.html"))
      .reduce((sum, size) => sum + size);

  await learner.visit(site);
  const figures = { startSize: fetched(), start: await timeTaken(learner) };
  await learner.openMenu("consent_agree");
  await learner.go("btn_lec1_blues", "btn_lista_1");
  Object.assign(figures, { sheetSize: fetched(), entry: await timeTaken(learner) });
  await learner.go("btn_next");
  return { ...figures, turn: await timeTaken(learner) };
}

/** The browser's own share of the start: a page that only fills a canvas as large as the stage. */
async function visitBarePage(learner, site) {
  const body = `<meta name="viewport" content="width=device-width"><canvas></canvas><script>
    const canvas = document.querySelector("canvas");
    canvas.style.width = "100%";
    canvas.width = innerWidth * devicePixelRatio;
    canvas.height = (canvas.width * 640) / 360;
    requestAnimationFrame(() => {
      const context = canvas.getContext("2d", { alpha: false });
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.clip();
    });
  </script>`;
  await learner.page.route(site.address, (route) =>
    route.fulfill({ contentType: "text/html", body }),
  );
  await learner.visit(site);
  return { bare: await timeTaken(learner) };
}

/** The median of each figure. */
async function measure(site, density) {
  const results = [];
  while (results.length < visits) {
    results.push({
      ...(await inNewTab(site, density, visitFirstSheet)),
      ...(await inNewTab(site, density, visitBarePage)),
    });
  }
  const median = (name) => results.map((result) => result[name]).sort((a, b) => a - b)[visits >> 1];
  return Object.fromEntries(Object.keys(results[0]).map((name) => [name, median(name)]));
}

function moviesIn(path) {
  return readdirSync(folder + path, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory() ? moviesIn(`${path}/${entry.name}`) : `${path}/${entry.name}`,
    )
    .filter((file) => file.endsWith(".movie"));
}

function report(what, figure, unit, goal) {
  const verdict = goal ? `   goal ${goal}: ${figure <= goal ? "met" : "MISSED"}` : "";
  console.log(`  ${what.padEnd(52)}${figure.toFixed(0).padStart(5)} ${unit}${verdict}`);
}

const site = new Site();
let figures;
try {
  await site.open();
  for (const density of densities) {
    figures = await measure(site, density);
    console.log(`Drawn at density ${density}, ${slowdown} times slowed (median of ${visits}):`);
    report("the start screen", figures.start, "ms", 400);
    report("a page that only fills a canvas", figures.bare, "ms");
    report("a sheet, after a tap on its list entry", figures.entry, "ms", 50);
    report("a page turn", figures.turn, "ms", 50);
  }
} finally {
  await site.close();
}

const [largest] = moviesIn("assets").sort((a, b) => kilobytes(b) - kilobytes(a));
console.log("Gzipped:");
report("the start screen", figures.startSize, "KB", 200);
report("as far as the first sheet, recordings aside", figures.sheetSize, "KB", 450);
report(`the largest movie, ${largest}`, kilobytes(largest), "KB", 400);
