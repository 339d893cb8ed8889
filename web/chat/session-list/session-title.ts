import { Locale } from "../../shared/locales/locale";
import { oneLine, stripTrailingPunctuation } from "../../shared/utils/text";
import { estimateMessagesTokens, getDefaultTopic, newMessage, type Session } from "../../engine/records";
import { serviceClient } from "../../engine/service/client";
import { getSessionById, updateSessionById } from "../../engine/session/session-writes";
import { titleSourceMessages } from "./title-rules";

// One title request at a time for the whole list.
let titleInFlight = false;
// Rows that found a request in flight, by session id: each tries again once it has ended, so a
// row whose session no longer changes is not left without a title.
const waiting = new Map<string, () => void>();

function requestEnded(): void {
  titleInFlight = false;
  const retries = [...waiting.values()];
  waiting.clear();
  for (const retry of retries) retry();
}

/**
 * Asks the AI service once for a short title of a fresh, untitled session. `asked` is the
 * row's own mark: a row asks at most once while it is mounted, whatever the outcome.
 */
export function generateSessionTitle(session: Session, asked: { current: boolean }): void {
  if (asked.current) return;
  if (titleInFlight) {
    waiting.set(session.id, () => {
      const latest = getSessionById(session.id);
      if (latest) generateSessionTitle(latest, asked);
    });
    return;
  }
  const source = titleSourceMessages(session, getDefaultTopic(), estimateMessagesTokens, Date.now());
  if (!source) return;
  asked.current = true;
  titleInFlight = true;
  void serviceClient.llm.send({
    messages: [...source, newMessage({ role: "user", content: Locale.Store.Prompt.Topic })],
    config: { stream: false },
    onFinish: (text) => {
      // A title is shown on one line and names the export files: it is stored as one.
      const title = stripTrailingPunctuation(oneLine(text)) || getDefaultTopic();
      // The title belongs to the session that asked, active or not.
      updateSessionById(session.id, (s) => {
        s.topic = title;
      });
      requestEnded();
    },
    onError: (error) => {
      console.error("[Session Title Generation]", error);
      requestEnded();
    },
  });
}
