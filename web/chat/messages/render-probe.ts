import { useEffect } from "react";

interface ProbeWindow {
  __chatBubbleRenders?: string[];
}

/**
 * Records each committed render of a bubble when a measuring script has asked for it by
 * setting `window.__chatBubbleRenders`; otherwise costs one property read.
 */
export function useRenderProbe(id: string): void {
  useEffect(() => {
    (window as ProbeWindow).__chatBubbleRenders?.push(id);
  });
}
