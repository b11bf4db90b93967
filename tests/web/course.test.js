import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { Learner } from "./learner.js";
import { phone, Site, tablet } from "./site.js";

async function readPrivacyPolicy(learner, site) {
  const [tab] = await Promise.all([
    learner.page.context().waitForEvent("page"),
    learner.tap("button_URL"),
  ]);
  await tab.waitForURL(`${site.address}assets/privacy.html`);
  assert.match(await tab.title(), /privacy/);
  await tab.close();
  assert.equal(await learner.page.evaluate(() => spy.tabOpenedIn), "pointerup");
}

async function studySheet(learner) {
  await learner.go("btn_lec1_blues");
  await learner.expectScreen("list of lesson 1");
  await learner.go("btn_lista_1");
  await learner.expectScreen("first page");
  await learner.go("btn_next");
  await learner.expectScreen("second page");

  await learner.tap("btn_audio");
  await learner.hear();
  assert.equal((await learner.lastSound()).loop, false);
  await learner.go("btn_cerrar");
  assert.ok((await learner.lastSound()).stoppedAfter >= 0);
}

async function followTip(learner) {
  await learner.go("btn_tips1", "btn_lista_1_copy");
  await learner.expectScreen("intro of a tip");
  await learner.tap("btn_next");
  await learner.hear();
  const { loop, loopStart, loopEnd, duration } = await learner.lastSound();
  assert.ok(loop && 0 < loopStart && loopStart < loopEnd && loopEnd < duration);
}

describe("the course in a browser", () => {
  const site = new Site();
  before(() => site.open());
  after(() => site.close());

  for (const [name, device] of Object.entries({ phone, tablet })) {
    it(`leads a ${name} to a sheet, a tip and the ad`, async (test) => {
      const learner = await Learner.arrive(test, site, device);
      await learner.expectScreen("start screen");
      const fetched = learner.requests.filter((address) => address.includes("/assets/"));
      assert.deepEqual(fetched, [`${site.address}assets/start.movie`]);
      await readPrivacyPolicy(learner, site);

      await learner.openMenu("consent_agree");
      await learner.expectScreen("course menu");
      await studySheet(learner);
      await learner.go("btn_lec1_blues");
      await learner.expectScreen("ad");
      await learner.go("ad_close");

      await followTip(learner);
      await learner.go("btn_tips1");
      await learner.expectScreen("screen after the tip");

      assert.deepEqual(learner.complaints, []);
      assert.deepEqual(
        learner.requests.filter((address) => !address.startsWith(site.address)),
        [],
      );
      assert.deepEqual(await learner.page.context().storageState(), { cookies: [], origins: [] });
    });
  }

  it("stays sharp and takes taps when the device is turned", async (test) => {
    const learner = await Learner.arrive(test, site, { ...phone, deviceScaleFactor: 2.5 });
    for (const [width, height, pixels, control] of [
      [844, 384, [540, 960], "button_1"],
      [360, 844, [900, 1600], "button_b"],
    ]) {
      await learner.page.setViewportSize({ width, height });
      await learner.until((size) => {
        const { width, height } = document.querySelector("canvas");
        return width === size[0] && height === size[1];
      }, pixels);
      await learner.expectScreen("turned screen");
      await learner.go(control);
      await learner.expectScreen("screen after a turned tap");
    }
  });

  it("scrolls a list under the finger, and never the page", async (test) => {
    const learner = await Learner.arrive(test, site, phone);
    await learner.openMenu();
    await learner.go("btn_tips1");
    const top = await learner.picture();

    await learner.touch([100, 500], [100, 450], [100, 400]);
    await learner.rest();
    assert.ok(!(await learner.areAlike(top, await learner.picture())));

    await learner.touch([100, 250], [100, 440], [100, 630]);
    await learner.rest();
    await learner.expectScreen("top of the list");
    assert.equal(await learner.page.evaluate(() => visualViewport.pageTop), 0);
  });
});
