import { useEffect } from "react";

interface ProbeWindow {
  __chatBubbleRenders?: string[];
}

/**
 * Records each committed render of a bubble when a measuring script has asked for it by
 * setting `window.__chatBubbleRenders`; otherwise costs one property read.
 */
function useRecordedRender(id: string): void {
  useEffect(() => {
    (window as ProbeWindow).__chatBubbleRenders?.push(id);
  });
}

function useNoProbe(_id: string): void {}

// Only builds made for browser tests and benchmarks carry the probe; the release build drops it.
export const useRenderProbe: (id: string) => void =
  import.meta.env.VITE_BROWSER_TEST_HOOKS === "1" ? useRecordedRender : useNoProbe;
