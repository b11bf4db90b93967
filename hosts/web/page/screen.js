/** Gives `canvas` one pixel for each of the screen's, and calls `draw` whenever it was wiped. */
export function keepSharp(canvas, draw) {
  const fit = () => {
    const { width, height } = canvas.getBoundingClientRect();
    canvas.width = Math.max(1, Math.round(width * devicePixelRatio));
    canvas.height = Math.max(1, Math.round(height * devicePixelRatio));
    draw();
  };

  // A window that moves to another screen keeps its size, but not its density.
  const watchDensity = () => {
    const density = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    density.addEventListener("change", fit, { once: true });
    density.addEventListener("change", watchDensity, { once: true });
  };

  watchDensity();
  new ResizeObserver(fit).observe(canvas);
  canvas.addEventListener("contextrestored", draw);
}
