import type { Message, Session } from "../../engine/records";

interface SessionsState {
  sessions: Session[];
  activeSessionIndex: number;
}

export function activeMessages(s: SessionsState): Message[] | undefined {
  return s.sessions[s.activeSessionIndex]?.messages;
}

/** The message at a position of the active session, checked against its id. */
export function messageAt(s: SessionsState, index: number, id: string): Message | undefined {
  const list = activeMessages(s);
  const m = list?.[index];
  if (m?.id === id) return m;
  return list?.find((x) => x.id === id);
}

/** The ids of the drawn slice as one text, so a subscriber re-renders only when the rows change. */
export function sliceKey(s: SessionsState, start: number, end: number): string {
  const list = activeMessages(s);
  if (!list) return "";
  let key = "";
  for (let i = start; i < Math.min(end, list.length); i++) key += `${list[i].id}\n`;
  return key;
}
