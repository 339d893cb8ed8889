import { useCallback, useEffect, useRef } from "react";
import { useConfigStore } from "../../engine/stores/config-store";
import { shouldSubmitKey, type SubmitKeyEvent } from "../../engine/submit/should-submit";

/** The submit key setting and a test for key presses; tracks input-method composition while mounted. */
export function useSubmitKey() {
  const submitKey = useConfigStore((s) => s.submitKey);
  const composing = useRef(false);

  useEffect(() => {
    const start = () => (composing.current = true);
    const end = () => (composing.current = false);
    window.addEventListener("compositionstart", start);
    window.addEventListener("compositionend", end);
    return () => {
      window.removeEventListener("compositionstart", start);
      window.removeEventListener("compositionend", end);
    };
  }, []);

  const shouldSubmit = useCallback(
    (e: SubmitKeyEvent) => shouldSubmitKey(e, submitKey, composing.current),
    [submitKey],
  );
  return { submitKey, shouldSubmit };
}
