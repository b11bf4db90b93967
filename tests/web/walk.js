import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { createInterface } from "node:readline";

import { build } from "./site.js";

/** The native app, by way of `walk`. It knows where the controls are and what should be seen. */
export class Walk {
  #process = spawn(`${build}native/walk`, { stdio: ["pipe", "pipe", "inherit"] });
  #answers = createInterface(this.#process.stdout)[Symbol.asyncIterator]();

  async command(line) {
    this.#process.stdin.write(`${line}\n`);
    const answer = JSON.parse((await this.#answers.next()).value);
    assert.ok(answer.ok, `walk cannot ${line}`);
    return answer;
  }

  /** Taps a control, lets a closing sequence run out, and returns the middle of the control. */
  async tap(name) {
    const { controls } = await this.command("wait 0");
    await this.command(`tap ${name}`);
    await this.command("wait 1");
    const [x, y, width, height] = controls.findLast((control) => control.name === name).box;
    return [x + width / 2, y + height / 2];
  }

  async picture() {
    const folder = await mkdtemp(`${tmpdir()}/woodshed-`);
    try {
      await this.command(`shot ${folder}/stage.png`);
      return await readFile(`${folder}/stage.png`);
    } finally {
      await rm(folder, { recursive: true });
    }
  }

  close() {
    this.#process.stdin.end();
  }
}
