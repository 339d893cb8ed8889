import { useEffect } from "react";
import { defaultMode } from "../../engine/session/session-state";
import { getCurrentMode } from "../../engine/session/session-reads";
import { setSessionMode } from "../../engine/session/session-writes";

/** Gives a session without a mode the default mode, without activating it. */
export function useDefaultMode(): void {
  useEffect(() => {
    if (getCurrentMode()) return;
    console.log("💬 ChatSession: No mode found, setting default mode");
    setSessionMode(defaultMode);
  }, []);
}
