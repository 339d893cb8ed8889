// The sidebar's width rules, apart from the DOM so they can be checked on their own.
import { SidebarSize } from "../../shared/constants";

export const RESIZE_PACE_MS = 20;
export const TOGGLE_PRESS_MS = 300;

export function shouldNarrowSidebar(mobile: boolean, stored: number | undefined): boolean {
  return !mobile && (stored ?? SidebarSize.Default) < SidebarSize.NarrowBelow;
}

/** The value written to --sidebar-width. */
export function sidebarCssWidth(mobile: boolean, stored: number | undefined): string {
  if (mobile) return "100vw";
  if (shouldNarrowSidebar(mobile, stored)) return `${SidebarSize.Narrow}px`;
  return `${Math.min(SidebarSize.Max, stored || SidebarSize.Default)}px`;
}

/**
 * The width a drag stores: at most Max, and Narrow below NarrowBelow. Moving toward the content
 * widens the sidebar; right to left, the content lies to the sidebar's left.
 */
export function draggedWidth(startWidth: number, startX: number, x: number, rtl = false): number {
  const moved = rtl ? startX - x : x - startX;
  const width = Math.min(SidebarSize.Max, startWidth + moved);
  return width < SidebarSize.NarrowBelow ? SidebarSize.Narrow : width;
}

/** The width a short press stores: toggles between Default and Narrow. */
export function toggledWidth(stored: number): number {
  return stored < SidebarSize.NarrowBelow ? SidebarSize.Default : SidebarSize.Narrow;
}
