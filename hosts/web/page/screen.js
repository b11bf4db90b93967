/**
 * Keeps `canvas` on that part of its parent which the stage takes, with one pixel for each of the
 * screen's. Has the player draw whenever the canvas is blank, and so at once.
 */
export function keepSharp(canvas, player) {
  const fit = () => {
    const screen = canvas.parentElement.getBoundingClientRect();
    const inPixels = (length) => Math.max(1, Math.round(length * devicePixelRatio));

    const { x, y, width, height } = player.stageOn({
      x: inPixels(screen.width),
      y: inPixels(screen.height),
    });
    // A size in CSS pixels may be rounded, which would blur the picture; a transform is exact.
    canvas.style.transform = `scale(${1 / devicePixelRatio}) translate(${x}px, ${y}px)`;
    if (width !== canvas.width || height !== canvas.height) {
      Object.assign(canvas, { width, height });
      player.draw();
    }
  };

  // A window that moves to another screen keeps its size, but not its density.
  const watchDensity = () => {
    const density = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    density.addEventListener("change", watchDensity, { once: true });
    fit();
  };

  watchDensity();
  new ResizeObserver(fit).observe(canvas.parentElement);
  canvas.addEventListener("contextrestored", () => player.draw());
}
