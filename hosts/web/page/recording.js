import { download } from "./download.js";
import { decode } from "./speaker.js";

/** One clip's hold on a recording. It is fetched at once, and is silence while it is missing. */
export class Recording {
  #address;
  #speaker;
  #transfer = null; // While the file is on its way.
  #buffer = null;
  #voice = null; // While the clip wants it heard.

  constructor(address, speaker) {
    this.#address = address;
    this.#speaker = speaker;
    this.#fetch();
  }

  /** `beginning` is the stage's time at the first sample; `loop` is `{start, end}`, or null. */
  play(beginning, loop) {
    this.stop();
    this.#voice = this.#speaker.addVoice(beginning, loop);
    if (this.#buffer) {
      this.#voice.play(this.#buffer);
    } else if (!this.#transfer) {
      this.#fetch();
    }
  }

  stop() {
    if (this.#voice) {
      this.#speaker.removeVoice(this.#voice);
      this.#voice = null;
    }
  }

  close() {
    this.stop();
    this.#transfer?.abort();
  }

  async #fetch() {
    this.#transfer = new AbortController();
    this.#buffer = await download(this.#address, this.#transfer)
      .then(decode)
      .catch(() => null);
    this.#transfer = null;
    if (this.#buffer) {
      this.#voice?.play(this.#buffer);
    }
  }
}
