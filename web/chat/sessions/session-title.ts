import { Locale } from "../../app/locales/locale";
import { stripTrailingPunctuation } from "../../app/utils/text";
import { estimateMessagesTokens, getDefaultTopic, newMessage, type Session } from "../../engine/records";
import { serviceClient } from "../../engine/service/client";
import { getCurrentSession, updateCurrentSession } from "../../engine/session/session-store";
import { titleSourceMessages } from "./title-rules";

// One title request at a time for the whole list.
let titleInFlight = false;

/**
 * Asks the AI service once for a short title of a fresh, untitled session. `asked` is the
 * row's own mark: a row asks at most once while it is mounted, whatever the outcome.
 */
export function generateSessionTitle(session: Session, asked: { current: boolean }): void {
  if (titleInFlight || asked.current) return;
  const source = titleSourceMessages(session, getDefaultTopic(), estimateMessagesTokens, Date.now());
  if (!source) return;
  asked.current = true;
  titleInFlight = true;
  void serviceClient.llm.send({
    messages: [...source, newMessage({ role: "user", content: Locale.Store.Prompt.Topic })],
    config: { stream: false },
    onFinish: (text) => {
      titleInFlight = false;
      const title = text ? stripTrailingPunctuation(text) : getDefaultTopic();
      // A reply that arrives after another session became active is dropped.
      if (getCurrentSession()?.id !== session.id) return;
      updateCurrentSession((s) => {
        s.topic = title;
      });
    },
    onError: (error) => {
      titleInFlight = false;
      console.error("[Session Title Generation]", error);
    },
  });
}

/** For tests: forget a request that a test left running. */
export function resetTitleRequests(): void {
  titleInFlight = false;
}
