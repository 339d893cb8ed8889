import { newMessage, type Message } from "../../engine/records";

/** The question a tool mode puts after its instruction, not yet appended. */
export function askForInput(word: string): Message {
  return newMessage({ role: "assistant", content: `What's the ${word}?` });
}
