// What the page does after a session operation: the input takes the focus when a mode starts, the
// chat list follows new messages unless the user scrolled away, and an undo is offered in a toast.
import { onSessionEvent, type SessionEvent } from "../engine/session/session-events";
import { useSessionStore } from "../engine/session/session-state";
import { Locale } from "../shared/locales/locale";
import { toast } from "../shared/ui/toast";
import { focusChatInput } from "./chat-input/focus";

export const CHAT_SCROLL_ID = "chat-scroll";

/** Brings the chat list's end into view on the next frame, unless the user has scrolled up. */
export function scrollChatToEnd(): void {
  if (typeof requestAnimationFrame === "undefined" || typeof document === "undefined") return;
  requestAnimationFrame(() => {
    const el = document.getElementById(CHAT_SCROLL_ID);
    if (!el) return;
    const { sessions, activeSessionIndex } = useSessionStore.getState();
    if (sessions[activeSessionIndex]?.hasUserScrolled) return;
    el.scrollTop = el.scrollHeight;
  });
}

const undoText = (what: "delete" | "reset") => (what === "delete" ? Locale.Home.DeleteToast : Locale.Memory.Reset);

function follow(event: SessionEvent): void {
  switch (event.kind) {
    case "mode-started":
      focusChatInput();
      return;
    case "newest-added":
      scrollChatToEnd();
      return;
    case "undo-offered":
      toast(undoText(event.what), { text: Locale.Home.Revert, onClick: event.undo }, event.forMs);
      return;
  }
}

/** Follows every session operation from now on; returns the way to stop. */
export function followSessionEvents(): () => void {
  return onSessionEvent(follow);
}
