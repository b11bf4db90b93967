import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { Learner } from "./learner.js";
import { phone, Site } from "./site.js";

/** Lets `seconds` pass in the page. It is the least that passes, so only lower bounds follow. */
async function letPass(learner, seconds) {
  const start = await learner.until(() => performance.now());
  await learner.until((end) => performance.now() > end, start + seconds * 1000);
}

describe("sound in a browser", () => {
  const site = new Site();
  before(() => site.open());
  after(() => site.close());

  async function openTips(test) {
    const learner = await Learner.arrive(test, site, phone);
    await learner.openMenu();
    await learner.go("btn_tips1");
    return learner;
  }

  it("joins the clip where it has come to, when it is late or was interrupted", async (test) => {
    const learner = await openTips(test);
    let release;
    const released = new Promise((resolve) => (release = resolve));
    await learner.page.route("**/*.mp3", (route) => released.then(() => route.continue()));
    await learner.tap("btn_lista_2");
    await learner.tap("btn_next");
    await letPass(learner, 2);
    release();
    const late = await learner.lastSound();
    assert.ok(late.offset > 1, `It began at ${late.offset} s.`);

    await learner.hear();
    const count = await learner.page.evaluate(() =>
      spy.audio.suspend().then(() => spy.sounds.length),
    );
    await letPass(learner, 2);
    await learner.page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
    await learner.until((before) => spy.sounds.length > before, count);
    const [broken, resumed] = await learner.page.evaluate(() => spy.sounds.slice(-2));
    const skipped = resumed.offset - (broken.offset + broken.stoppedAfter);
    assert.ok(skipped > 1, `It skipped ${skipped} s.`);
  });

  it("holds the picture to the sound's clock, in a hidden tab too", async (test) => {
    const learner = await openTips(test);
    await learner.go("btn_lista_1");
    await learner.tap("btn_next");
    await learner.hear();
    await learner.page.evaluate(() => (spy.hidden = true));

    await learner.tap("btn_next");
    await learner.page.evaluate(() => (spy.audioClockSetBack = 2));
    let length = 1; // Of the ending, of which the tap has let a second pass.
    while ((await learner.walk.command("wait 0.05")).sounds > 0) {
      length += 0.05;
    }

    // The clip stops its ending when it comes to its last frame.
    const heard = await learner.until(() => spy.sounds.at(-1).stoppedAfter);
    assert.ok(heard > length - 0.5, `${heard} s of ${length} s were heard.`);
  });
});
