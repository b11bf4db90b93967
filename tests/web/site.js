import { execSync, spawn } from "node:child_process";
import { once } from "node:events";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

export const build = fileURLToPath(new URL("../../build/", import.meta.url));

/** How long anything may take. It is reached only by a failure, however busy the machine is. */
export const patienceMs = 120_000;

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 };
export const tablet = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 };

/** The built site in a sub-folder of a plain web server, and a browser with which to visit it. */
export class Site {
  #server;
  browser;
  address;

  async open() {
    const serve = "-u -m http.server --bind 127.0.0.1 0".split(" ");
    this.#server = spawn("python3", serve, {
      cwd: `${build}web`,
      stdio: ["ignore", "pipe", "ignore"],
    });
    const [greeting] = await once(this.#server.stdout, "data");
    this.address = `http://127.0.0.1:${/port (\d+)/.exec(greeting)[1]}/site/`;
    this.browser = await chromium.launch({
      executablePath: execSync("command -v chromium", { encoding: "utf8" }).trim(),
      timeout: patienceMs,
    });
  }

  async close() {
    this.#server.kill();
    await this.browser?.close();
  }

  /** A tab with nothing cached, on a device with a touch screen. */
  async newPage(device) {
    const context = await this.browser.newContext({ isMobile: true, hasTouch: true, ...device });
    context.setDefaultTimeout(patienceMs);
    return context.newPage();
  }
}

/** Where a point of the stage ought to be in the page, which the stage fits and is centred in. */
export function inPage(page, x, y) {
  const { width, height } = page.viewportSize();
  const scale = Math.min(width / 360, height / 640);
  return { x: width / 2 + (x - 180) * scale, y: height / 2 + (y - 320) * scale };
}
