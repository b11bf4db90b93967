import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { Learner } from "./learner.js";
import { phone, Site } from "./site.js";

const mishaps = {
  fails: (route) => route.abort(),
  "is not found": (route) => route.fulfill({ status: 404 }),
  "brings rubbish": (route) => route.fulfill({ body: "<h1>Welcome to the hotel's network</h1>" }),
};

describe("trouble in a browser", () => {
  const site = new Site();
  before(() => site.open());
  after(() => site.close());

  it("tries a movie again after a fetch that went wrong or stalled", async (test) => {
    const learner = await Learner.arrive(test, site, phone);
    await learner.openMenu();
    const menu = await learner.picture();
    const lesson = await learner.walk.tap("btn_lec1_blues");
    const list = await learner.walk.picture();
    const back = await learner.walk.tap("btn_lec1_blues");

    for (const [name, mishap] of Object.entries({ ...mishaps, stalls: () => {} })) {
      await learner.page.route("**/a1.movie", mishap, { times: 1 });
      await learner.touch(lesson);
      await learner.rest();
      assert.ok(!(await learner.areAlike(list, await learner.picture())), name);
      await learner.touch(back);
      await learner.rest();
      assert.ok(await learner.areAlike(menu, await learner.picture()), name);
    }
    await learner.go("btn_lec1_blues");
    await learner.expectScreen("list of lesson 1");
  });

  for (const [name, mishap] of Object.entries(mishaps)) {
    it(`fetches a recording again at the next tap if it ${name}`, async (test) => {
      const learner = await Learner.arrive(test, site, phone);
      await learner.openMenu();
      await learner.page.route("**/*.mp3", mishap);
      await learner.go("btn_lec1_blues", "btn_lista_1");
      await learner.expectScreen("first page");

      await learner.page.unroute("**/*.mp3");
      await learner.tap("btn_audio");
      await learner.hear();
    });
  }

  const obstacles = {
    "scripts are disabled": { device: { javaScriptEnabled: false } },
    "WebAssembly is disabled": { script: "delete window.WebAssembly" },
    "the script is missing": { file: "main.js", mishap: mishaps["is not found"] },
    "the program is rubbish": { file: "woodshed.wasm", mishap: mishaps["brings rubbish"] },
    "the start movie is rubbish": { file: "start.movie", mishap: mishaps["brings rubbish"] },
  };
  for (const [name, { device, script, file, mishap }] of Object.entries(obstacles)) {
    it(`says that it cannot start if ${name}`, async (test) => {
      const page = await site.newPage({ ...phone, ...device });
      test.after(() => page.context().close());
      await (script && page.addInitScript(script));
      await (file && page.route(`**/${file}`, mishap));
      await page.goto(site.address);

      await page.getByText("could not start").waitFor();
      assert.equal(await page.locator("p[lang]:visible").count(), 5);
      assert.ok(await page.locator("#screen").isHidden());
    });
  }
});
