// Where a popover's box goes so that it lies inside the window: below its anchor when it fits
// there, else above it, else as low as the window allows; right-aligned with the anchor, moved
// sideways as far as the window needs.

export interface Box {
  top: number;
  right: number;
  bottom: number;
  left: number;
}

export interface Size {
  width: number;
  height: number;
}

const GAP = 10;
const MARGIN = 8;

export function placeInWindow(anchor: Box, size: Size, window: Size): { top: number; left: number } {
  const below = anchor.bottom + GAP;
  const above = anchor.top - GAP - size.height;
  let top: number;
  if (below + size.height <= window.height - MARGIN) top = below;
  else if (above >= MARGIN) top = above;
  else top = Math.max(MARGIN, window.height - MARGIN - size.height);
  const left = Math.max(MARGIN, Math.min(anchor.right - size.width, window.width - MARGIN - size.width));
  return { top, left };
}
