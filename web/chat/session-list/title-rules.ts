/** Sessions are titled automatically only while they are fresh. */
export const TITLE_FRESHNESS_MS = 5 * 60 * 1000;
const MIN_TITLE_TOKENS = 50;
const TITLE_WORDS = 5;

/** The row's title: at most five words, then "...". */
export function shortenTitle(topic: string): string {
  const words = topic.trim().split(/\s+/);
  if (words.length <= TITLE_WORDS) return topic;
  return `${words.slice(0, TITLE_WORDS).join(" ")}...`;
}

interface TitleMessage {
  content: unknown;
}

export interface TitleCandidate<M extends TitleMessage> {
  topic: string;
  messages: M[];
  lastUpdate: number;
}

/**
 * The messages to summarise into a title, or null when the session does not qualify:
 * it still has the default topic, holds two messages or more worth enough tokens, and is fresh.
 */
export function titleSourceMessages<M extends TitleMessage>(
  session: TitleCandidate<M>,
  defaultTopic: string,
  estimateTokens: (messages: M[]) => number,
  now: number,
): M[] | null {
  if (session.topic !== defaultTopic) return null;
  if (session.messages.length < 2) return null;
  // Freshness first: most stored sessions are old, and the estimate reads every message.
  if (!(session.lastUpdate > now - TITLE_FRESHNESS_MS)) return null;
  if (estimateTokens(session.messages) < MIN_TITLE_TOKENS) return null;
  const kept = session.messages.slice(0, 4).filter((m) => typeof m.content === "string" && m.content.trim() !== "");
  return kept.length > 0 ? kept : null;
}
