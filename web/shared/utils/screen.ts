// Screen flags, fixed when the page loads: 600 px itself is neither narrow nor wide.
export const MobileBreakpoint = 600;

export function screenFlags(width: number | undefined): { mobile: boolean; desktop: boolean } {
  if (width === undefined) return { mobile: false, desktop: false };
  return { mobile: width < MobileBreakpoint, desktop: width > MobileBreakpoint };
}

const flags = screenFlags(typeof window !== "undefined" ? window.innerWidth : undefined);

export const isMobileScreen: boolean = flags.mobile;
export const isDesktopScreen: boolean = flags.desktop;
