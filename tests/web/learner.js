import assert from "node:assert/strict";
import { mkdir, writeFile } from "node:fs/promises";
import { setTimeout as pause } from "node:timers/promises";

import { difference, installSpy } from "./in_page.js";
import { build, inPage, patienceMs } from "./site.js";
import { Walk } from "./walk.js";

/** Two renderers stay well below this `difference`, and two screens are well above it. */
const likeness = 60;

/** Comfortably more than the app takes for a double tap, which spares a second control. */
const doubleTap = { distance: 32, timeMs: 500 };

/** Someone who uses the site by touch, while the native app takes the same taps for comparison. */
export class Learner {
  walk = new Walk();
  complaints = []; // What reached the console.
  requests = [];
  holdMs = 0; // How long a finger stays down.
  page;
  session;
  #lastTap;

  /** One who is on the start screen, and stays until the end of `test`. */
  static async arrive(test, site, device) {
    const learner = new Learner();
    test.after(() => learner.leave());
    await learner.prepare(site, device);
    await learner.visit(site);
    return learner;
  }

  /** Opens a blank tab. */
  async prepare(site, device) {
    const page = (this.page = await site.newPage(device));
    page.on("console", (message) => this.complaints.push(message.text()));
    page.on("pageerror", (error) => this.complaints.push(error.message));
    page.on("request", (request) => this.requests.push(request.url()));
    await page.addInitScript(installSpy);
    this.session = await page.context().newCDPSession(page);
  }

  async visit(site) {
    await this.page.goto(site.address);
    await this.rest();
  }

  async leave() {
    this.walk.close();
    await this.page?.context().close();
  }

  /** Waits for a function of the page to give something truthy, and returns that. */
  async until(condition, argument) {
    // Playwright's own waiting would need the very timers and frames that the spy is watching.
    for (const deadline = Date.now() + patienceMs; Date.now() < deadline; await pause(20)) {
      const result = await this.page.evaluate(condition, argument);
      if (result) {
        return result;
      }
    }
    assert.fail(`It never came true that ${condition}`);
  }

  /** Waits until nothing at all is loading, scheduled or sounding. */
  rest() {
    return this.until(() => spy.isAtRest());
  }

  async tap(name) {
    const [x, y] = await this.walk.tap(name);
    const last = this.#lastTap;
    if (last && last.name !== name && Math.hypot(x - last.x, y - last.y) < doubleTap.distance) {
      await pause(doubleTap.timeMs);
    }
    this.#lastTap = { name, x, y };
    await this.touch([x, y]);
  }

  /** Puts a finger on the first of these points of the stage, and draws it through the others. */
  async touch(first, ...others) {
    const send = (type, ...points) =>
      this.session.send("Input.dispatchTouchEvent", {
        type,
        touchPoints: points.map((point) => inPage(this.page, ...point)),
      });
    const touches = await this.page.evaluate(() => spy.touches);
    await send("touchStart", first);
    for (const point of others) {
      await send("touchMove", point);
    }
    await pause(this.holdMs);
    await send("touchEnd");
    await this.until((before) => spy.touches > before, touches);
  }

  /** Taps each control in turn, and lets the app come to rest. */
  async go(...names) {
    for (const name of names) {
      await this.tap(name);
      await this.rest();
    }
  }

  openMenu(consent = "consent_decline") {
    return this.go("button_1", "button_a", consent);
  }

  /** The part of the screen on which the stage ought to be. */
  picture() {
    const [corner, opposite] = [inPage(this.page, 0, 0), inPage(this.page, 360, 640)];
    const size = { width: opposite.x - corner.x, height: opposite.y - corner.y };
    return this.page.screenshot({ clip: { ...corner, ...size } });
  }

  async areAlike(...pictures) {
    const encoded = pictures.map((picture) => picture.toString("base64"));
    return (await this.page.evaluate(difference, encoded)) < likeness;
  }

  /** Fails unless the screen shows what the native app does. */
  async expectScreen(name) {
    const [seen, expected] = [await this.picture(), await this.walk.picture()];
    if (!(await this.areAlike(seen, expected))) {
      const folder = `${build}web/failures`;
      await mkdir(folder, { recursive: true });
      await writeFile(`${folder}/${name}, seen.png`, seen);
      await writeFile(`${folder}/${name}, expected.png`, expected);
      assert.fail(`This is not the ${name}: see ${folder}`);
    }
  }

  /** The sound that was started last, as the spy has noted it. */
  lastSound() {
    return this.until(() => spy.sounds.at(-1));
  }

  hear() {
    return this.until(() => spy.hearsSound());
  }
}
