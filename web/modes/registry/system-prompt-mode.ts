import { newMessageTimedLazily, type Mode } from "../../engine/records";
import { setMessages } from "../../engine/session/session-writes";
import { askForReference } from "./ask-for-reference";

export type SystemPromptModeSpec = Partial<Mode> & { id: string; systemContent: string };

/**
 * A mode whose instruction leads every request and is also the conversation's first message,
 * followed by the question for reference text. The instruction is made once, so every activation
 * shows the same message with the same id and time. These modes are made while the page starts,
 * so the time's text waits until it is first read.
 */
export function makeSystemPromptMode({ systemContent, ...fields }: SystemPromptModeSpec): Mode {
  const instruction = newMessageTimedLazily({ role: "system", content: systemContent });
  return {
    context: [instruction],
    onActivate: () => {
      setMessages([instruction]);
      askForReference();
    },
    AIModelSettings: { historyMessageCount: 4, sendMemory: true },
    ...fields,
  };
}
