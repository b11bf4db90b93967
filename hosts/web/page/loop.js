/** A stage that changes sooner than this is followed at the display's own rate. */
const displayRateMs = 12;

/** Gives the player its time and has it draw. While the stage is at rest, nothing is scheduled. */
export class Loop {
  #player;
  #clock;
  #timer;
  #frame = null;

  constructor(player, clock) {
    this.#player = player;
    this.#clock = clock;
  }

  /** Advances the stage to a time of the page's clock, and runs `action` there. */
  turn(pageTimeMs, action = () => {}) {
    this.#player.advance(this.#clock.stepTo(pageTimeMs));
    action();
    this.#player.advance(0); // Lets the stage take the answers that `action` has brought.
    this.#schedule();
  }

  // A hidden tab gets no animation frames, so it is the timer that keeps the stage going.
  #schedule() {
    const waitMs = this.#player.timeToNextTurn() * 1000;
    clearTimeout(this.#timer);
    if (waitMs < Infinity) {
      this.#timer = setTimeout(() => this.turn(performance.now()), Math.ceil(waitMs));
    }
    if (this.#player.needsDrawing() || waitMs < displayRateMs) {
      this.#frame ??= requestAnimationFrame((pageTimeMs) => this.#draw(pageTimeMs));
    }
  }

  #draw(pageTimeMs) {
    this.#frame = null;
    this.turn(pageTimeMs, () => {
      if (this.#player.needsDrawing()) {
        this.#player.draw();
      }
    });
  }
}
