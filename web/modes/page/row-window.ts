// Which rows of a long list of equal rows to draw for the part of it that is on screen.

/** Lists shorter than this are drawn whole: cheap, and every card stays in the page. */
export const WINDOW_FROM = 200;

/** Rows drawn beyond each edge of the screen, so a quick scroll does not show empty room. */
export const OVERSCAN = 6;

export interface RowWindow {
  start: number;
  end: number;
}

/** Rows start .. end - 1 cover the view from `top` (in list coordinates) over `height` pixels. */
export function rowWindow(count: number, rowHeight: number, top: number, height: number): RowWindow {
  const first = Math.floor(Math.max(0, top) / rowHeight);
  const last = Math.ceil(Math.max(0, top + height) / rowHeight);
  const start = Math.min(count, Math.max(0, first - OVERSCAN));
  const end = Math.min(count, Math.max(start, last + OVERSCAN));
  return { start, end };
}
