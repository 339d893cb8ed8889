import { useEffect } from "react";
import { defaultMode, getCurrentMode, setSessionMode } from "../../engine/session/session-store";

/** Gives a session without a mode the default mode, without activating it. */
export function useDefaultMode(): void {
  useEffect(() => {
    if (getCurrentMode()) return;
    console.log("💬 ChatSession: No mode found, setting default mode");
    setSessionMode(defaultMode);
  }, []);
}
