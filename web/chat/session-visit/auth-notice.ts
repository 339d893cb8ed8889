import { useEffect, useRef } from "react";
import { Locale } from "../../shared/locales/locale";
import { newMessage } from "../../engine/records";
import { getCurrentMessages } from "../../engine/session/session-reads";
import { setMessages } from "../../engine/session/session-writes";
import type { ChatAuthState } from "./auth-state";

export const SIGN_IN_NOTICE = "Please sign in with Corvinate account to continue.";

function isSignInNotice(content: string): boolean {
  return content.includes(Locale.Error.Unauthorized) || content.includes("Please sign in with Corvinate account");
}

/**
 * Puts a sign-in notice into the conversation while nobody is signed in, takes it out again
 * once somebody is, and greets an empty conversation.
 */
export function useAuthNotice(authState: ChatAuthState): void {
  const lastAuthState = useRef<ChatAuthState | "">("");
  const hasSetAuthMessageRef = useRef(false);

  useEffect(() => {
    console.log("💬 ChatSession useEffect:", {
      authState,
      lastAuthState: lastAuthState.current,
      hasSetAuthMessageRef: hasSetAuthMessageRef.current,
      currentMsgs: getCurrentMessages()?.length ?? 0,
    });
    if (authState === lastAuthState.current) return;
    lastAuthState.current = authState;
    if (authState === "loading") return;

    let fired = false;
    const timer = setTimeout(() => {
      fired = true;
      const list = getCurrentMessages();
      const last = list?.[list.length - 1];
      if (authState === "unauthenticated") {
        if (hasSetAuthMessageRef.current || last?.isError) return;
        const content = `${Locale.Error.Unauthorized}\n\n${SIGN_IN_NOTICE}`;
        setMessages([...(list ?? []), newMessage({ role: "assistant", isError: true, content })]);
        hasSetAuthMessageRef.current = true;
        return;
      }
      if (hasSetAuthMessageRef.current) {
        if (list && last?.isError && isSignInNotice(last.content)) setMessages(list.slice(0, -1));
        hasSetAuthMessageRef.current = false;
      }
      if (!list || list.length === 0) {
        setMessages([newMessage({ role: "assistant", content: Locale.Store.BotHello })]);
      }
    }, 0);
    return () => {
      clearTimeout(timer);
      // A cancelled step has not acted yet, so the next run must not take it as done.
      if (!fired) lastAuthState.current = "";
    };
  }, [authState]);
}
