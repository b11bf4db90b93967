import { Voice } from "./voice.js";

/** That of the recordings. At any other, a loop would begin and end between two samples. */
const sampleRate = 44_100;

/** The device is let go after this much silence; not sooner, for waking it takes a moment. */
const lingerMs = 1000;

/** Needs no audio device, and so no tap. */
export function decode(file) {
  return new OfflineAudioContext(1, 1, sampleRate).decodeAudioData(file);
}

/** The audio device, which runs only while it has a voice. */
export class Speaker {
  #stageTime;
  #context = null;
  #voices = new Set();
  #sleepTimer;

  constructor(stageTime) {
    this.#stageTime = stageTime;

    // iOS takes the device away for a call or a hidden tab, and may want a tap to give it back.
    for (const type of ["touchend", "visibilitychange"]) {
      document.addEventListener(type, () => this.#voices.size > 0 && this.#wake());
    }
  }

  /** The first call must come from within a tap, or the browser will not let it sound. */
  addVoice(beginning, loop) {
    this.#wake();
    const voice = new Voice(this.#context, this.#stageTime, beginning, loop);
    this.#voices.add(voice);
    return voice;
  }

  removeVoice(voice) {
    voice.fadeOut();
    this.#voices.delete(voice);
    if (this.#voices.size === 0) {
      this.#sleepTimer = setTimeout(() => this.#context.suspend(), lingerMs);
    }
  }

  /** The stage's time that belongs to what is being heard; null if nothing is. */
  stageTimeHeard() {
    const [voice] = this.#voices;
    return voice && this.#context.state === "running" ? voice.stageTimeHeard() : null;
  }

  #wake() {
    clearTimeout(this.#sleepTimer);
    this.#context ??= this.#open();
    this.#context.resume().catch(() => {}); // Refused, it is tried again at the next tap.
  }

  #open() {
    if (navigator.audioSession) {
      navigator.audioSession.type = "playback"; // Heard in spite of an iPhone's mute switch.
    }
    const context = new AudioContext({ sampleRate });
    context.addEventListener("statechange", () => {
      if (context.state === "running") {
        this.#voices.forEach((voice) => voice.catchUp());
      }
    });
    return context;
  }
}
