// All times are in seconds.

/** The time constant of the fades that keep starts and stops from clicking. */
const fade = 0.0015;

/** Sound that starts in the past would begin late, and with its fade already over. */
const notice = 0.01;

/** The picture waits for a sound that is this far behind. One further behind skips ahead. */
const longestWait = 0.3;

/** One playing of a recording, whose first sample belongs to the stage's time `beginning`. */
export class Voice {
  #context;
  #stageTime;
  #beginning;
  #loop;
  #sound = null; // Its nodes, and how far the stage's time was from the device's when it started.

  constructor(context, stageTime, beginning, loop) {
    this.#context = context;
    this.#stageTime = stageTime;
    this.#beginning = beginning;
    this.#loop = loop;
  }

  /** Starts at the place to which the clip has come. */
  play(buffer) {
    const context = this.#context;
    const loop = this.#loop && { loop: true, loopStart: this.#loop.start, loopEnd: this.#loop.end };
    const source = new AudioBufferSourceNode(context, { buffer, ...loop });
    const volume = new GainNode(context, { gain: 0 });
    source.connect(volume).connect(context.destination);
    source.addEventListener("ended", () => volume.disconnect());

    const now = this.#stageTime();
    const when = this.#soon();
    volume.gain.setTargetAtTime(1, when, fade);
    source.start(when, this.#placeAt(now));
    this.#sound = { source, volume, stageAhead: now - when };
  }

  fadeOut() {
    const when = this.#soon();
    this.#sound?.volume.gain.setTargetAtTime(0, when, fade);
    this.#sound?.source.stop(when + 10 * fade);
  }

  /** For when the device has stood still. */
  catchUp() {
    if (this.#sound && this.#stageTime() - this.#stageTimeSent() > longestWait) {
      this.fadeOut();
      this.play(this.#sound.source.buffer);
    }
  }

  /** Null until the recording has arrived. */
  stageTimeHeard() {
    return this.#sound && this.#stageTimeSent() - (this.#context.outputLatency ?? 0);
  }

  #stageTimeSent() {
    return this.#context.currentTime + this.#sound.stageAhead;
  }

  #placeAt(stageTime) {
    const place = Math.max(0, stageTime - this.#beginning);
    const { start, end } = this.#loop ?? { end: Infinity };
    return this.#onSample(place < end ? place : start + ((place - start) % (end - start)));
  }

  #soon() {
    return this.#onSample(this.#context.currentTime + notice);
  }

  /** Between two samples the browser would interpolate, and dull the sound. */
  #onSample(time) {
    return Math.round(time * this.#context.sampleRate) / this.#context.sampleRate;
  }
}
