// Work that can wait until what the user just did is on screen.

// A page that draws no frame (hidden, or without a view) still gets on with the work soon.
const NO_FRAME_MS = 100;

/** Resolves once the frame the page is about to draw has been drawn, or soon when it draws none. */
export function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => {
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      clearTimeout(fallback);
      resolve();
    };
    const fallback = setTimeout(finish, NO_FRAME_MS);
    // The frame callback runs just before the frame is drawn; a task queued from it runs after.
    if (typeof requestAnimationFrame === "function") requestAnimationFrame(() => setTimeout(finish, 0));
  });
}
