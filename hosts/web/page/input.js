/** In CSS pixels, for a wheel that counts in lines. */
const lineHeight = 20;

/** Reports the first finger, or the mouse, to the player, each event at the time it happened. */
export function listenForInput(canvas, player, loop) {
  const screen = canvas.parentElement;
  let held = null; // The identifier of the pointer that is down.

  const place = (event) => {
    const { left, top } = canvas.getBoundingClientRect();
    return {
      x: (event.clientX - left) * devicePixelRatio,
      y: (event.clientY - top) * devicePixelRatio,
    };
  };
  const on = (type, concernsUs, report) => {
    const listener = (event) =>
      concernsUs(event) && loop.turn(event.timeStamp, () => report(event));
    screen.addEventListener(type, listener, { passive: true });
  };
  const isFirst = (event) => event.isPrimary && event.button === 0;
  const isHeld = (event) => event.pointerId === held;
  const isNoZoom = (event) => !event.ctrlKey;

  on("pointerdown", isFirst, (event) => {
    held = event.pointerId;
    screen.setPointerCapture(held);
    player.press(place(event));
  });
  on("pointermove", isHeld, (event) => player.move(place(event)));
  on("pointerup", isHeld, (event) => {
    held = null;
    player.release(place(event));
  });
  on("pointercancel", isHeld, () => {
    held = null;
    player.cancel();
  });
  on("wheel", isNoZoom, (event) => {
    const unit = [1, lineHeight, screen.clientHeight][event.deltaMode];
    player.wheel(place(event), event.deltaY * unit * devicePixelRatio);
  });

  // Or iOS takes two quick taps for a wish to zoom, and a long one for a wish to select.
  screen.addEventListener("touchstart", (event) => event.preventDefault(), { passive: false });
  screen.addEventListener("contextmenu", (event) => event.preventDefault());
}
