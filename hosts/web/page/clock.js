/** In seconds. Long enough to smooth over the audio clock, which ticks in whole buffers. */
const settlingTime = 0.25;

/**
 * The stage's time, in seconds. It runs with the page's clock, and while something sounds it leans
 * towards what is being heard, so that neither drift nor a stalled device parts picture and sound.
 */
export class Clock {
  #speaker;
  #pageTimeMs = performance.now();
  #now = 0;

  constructor(speaker) {
    this.#speaker = speaker;
  }

  get now() {
    return this.#now;
  }

  /** Moves on to a time of the page's clock, and returns the step. It never goes back. */
  stepTo(pageTimeMs) {
    const elapsed = Math.max(0, pageTimeMs - this.#pageTimeMs) / 1000;
    this.#pageTimeMs += elapsed * 1000;

    const heard = this.#speaker.stageTimeHeard();
    const sinceThen = (performance.now() - this.#pageTimeMs) / 1000;
    const lead = heard === null ? 0 : this.#now + elapsed + sinceThen - heard;
    const step = Math.max(0, elapsed - lead * Math.min(1, elapsed / settlingTime));
    this.#now += step;
    return step;
  }
}
