import { useEffect, useRef, type PointerEvent as ReactPointerEvent } from "react";
import { useConfigStore } from "../../engine/stores/config-store";
import { SidebarSize } from "../../shared/constants";
import { useScreenFlags } from "../../shared/utils/screen";
import {
  draggedWidth,
  RESIZE_PACE_MS,
  shouldNarrowSidebar,
  sidebarCssWidth,
  toggledWidth,
  TOGGLE_PRESS_MS,
} from "./sidebar-width";

function storeWidth(width: number) {
  useConfigStore.getState().update((config) => {
    config.sidebarWidth = width;
  });
}

export function useSidebarResize() {
  const sidebarWidth = useConfigStore((s) => s.sidebarWidth);
  const lastMove = useRef(0);
  const { mobile } = useScreenFlags();
  const shouldNarrow = shouldNarrowSidebar(mobile, sidebarWidth);

  useEffect(() => {
    lastMove.current = Date.now();
  }, []);

  useEffect(() => {
    document.documentElement.style.setProperty("--sidebar-width", sidebarCssWidth(mobile, sidebarWidth));
  }, [mobile, sidebarWidth]);

  const onDragStart = (event: ReactPointerEvent | PointerEvent) => {
    const startX = event.clientX;
    const handle = event.currentTarget;
    const rtl = handle instanceof Element && getComputedStyle(handle).direction === "rtl";
    const startWidth = useConfigStore.getState().sidebarWidth ?? SidebarSize.Default;
    const pressedAt = Date.now();

    // Where the pointer last was, also when the pace dropped that move; null before it moved.
    let lastX: number | null = null;

    const onMove = (e: PointerEvent) => {
      lastX = e.clientX;
      const now = Date.now();
      if (now - lastMove.current < RESIZE_PACE_MS) return;
      lastMove.current = now;
      storeWidth(draggedWidth(startWidth, startX, e.clientX, rtl));
    };
    // A cancelled press (a touch drag the browser took over) ends the gesture like a release, where
    // the pointer last moved: a cancel carries no position of its own.
    const onUp = (e: PointerEvent) => {
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onUp);
      window.removeEventListener("pointercancel", onUp);
      const stored = useConfigStore.getState().sidebarWidth ?? SidebarSize.Default;
      if (Date.now() - pressedAt < TOGGLE_PRESS_MS) {
        storeWidth(toggledWidth(stored));
        return;
      }
      // The pace drops moves, never the end: the width is where the pointer let go.
      const endX = e.type === "pointerup" ? e.clientX : lastX;
      if (endX === null || (lastX === null && endX === startX)) return;
      const width = draggedWidth(startWidth, startX, endX, rtl);
      if (width !== stored) storeWidth(width);
    };
    window.addEventListener("pointermove", onMove);
    window.addEventListener("pointerup", onUp);
    window.addEventListener("pointercancel", onUp);
  };

  return { onDragStart, shouldNarrow };
}
