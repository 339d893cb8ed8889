// Screen flags: 600 px itself is neither narrow nor wide. They follow the window as it is resized,
// so a page loaded narrow keeps its content when the window grows. Readers outside React read the
// exported bindings, which are kept current; components subscribe through useScreenFlags.
import { useSyncExternalStore } from "react";

export const MobileBreakpoint = 600;

export interface ScreenFlags {
  mobile: boolean;
  desktop: boolean;
}

export function screenFlags(width: number | undefined): ScreenFlags {
  if (width === undefined) return { mobile: false, desktop: false };
  return { mobile: width < MobileBreakpoint, desktop: width > MobileBreakpoint };
}

const currentWidth = () => (typeof window !== "undefined" ? window.innerWidth : undefined);

let flags: ScreenFlags = screenFlags(currentWidth());

export let isMobileScreen: boolean = flags.mobile;
export let isDesktopScreen: boolean = flags.desktop;

const listeners = new Set<() => void>();

/** Reads the window's width again; tells subscribers only when a flag changed. */
export function refreshScreenFlags(): void {
  const next = screenFlags(currentWidth());
  if (next.mobile === flags.mobile && next.desktop === flags.desktop) return;
  flags = next;
  isMobileScreen = next.mobile;
  isDesktopScreen = next.desktop;
  for (const listener of listeners) listener();
}

if (typeof window !== "undefined") window.addEventListener("resize", refreshScreenFlags);

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** The screen flags, re-rendering the caller when the window crosses the breakpoint. */
export function useScreenFlags(): ScreenFlags {
  return useSyncExternalStore(
    subscribe,
    () => flags,
    () => flags,
  );
}
