import { useEffect, useRef, type PointerEvent as ReactPointerEvent } from "react";
import { useConfigStore } from "../../engine/stores/config-store";
import { SidebarSize } from "../constants";
import { isMobileScreen } from "../utils/screen";
import { draggedWidth, RESIZE_PACE_MS, shouldNarrowSidebar, sidebarCssWidth, toggledWidth, TOGGLE_PRESS_MS } from "./sidebar-width";

function storeWidth(width: number) {
  useConfigStore.getState().update((config) => {
    config.sidebarWidth = width;
  });
}

export function useSidebarResize() {
  const sidebarWidth = useConfigStore((s) => s.sidebarWidth);
  const lastMove = useRef(0);
  const shouldNarrow = shouldNarrowSidebar(isMobileScreen, sidebarWidth);

  useEffect(() => {
    lastMove.current = Date.now();
  }, []);

  useEffect(() => {
    document.documentElement.style.setProperty("--sidebar-width", sidebarCssWidth(isMobileScreen, sidebarWidth));
  }, [sidebarWidth]);

  const onDragStart = (event: ReactPointerEvent | PointerEvent) => {
    const startX = event.clientX;
    const handle = event.currentTarget;
    const rtl = handle instanceof Element && getComputedStyle(handle).direction === "rtl";
    const startWidth = useConfigStore.getState().sidebarWidth ?? SidebarSize.Default;
    const pressedAt = Date.now();

    const onMove = (e: PointerEvent) => {
      const now = Date.now();
      if (now - lastMove.current < RESIZE_PACE_MS) return;
      lastMove.current = now;
      storeWidth(draggedWidth(startWidth, startX, e.clientX, rtl));
    };
    // A cancelled press (a touch drag the browser took over) ends the gesture like a release.
    const onUp = () => {
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onUp);
      window.removeEventListener("pointercancel", onUp);
      if (Date.now() - pressedAt < TOGGLE_PRESS_MS) {
        storeWidth(toggledWidth(useConfigStore.getState().sidebarWidth ?? SidebarSize.Default));
      }
    };
    window.addEventListener("pointermove", onMove);
    window.addEventListener("pointerup", onUp);
    window.addEventListener("pointercancel", onUp);
  };

  return { onDragStart, shouldNarrow };
}
