import { greetingMessage, type Mode } from "../../engine/records";
import { setMessages } from "../../engine/session/session-writes";

const greet = () => setMessages([greetingMessage()]);

/** The four general-purpose modes; each starts its conversation with a greeting. */
export function basicModes(): Mode[] {
  return [
    { id: "Fastest AI", onActivate: greet, AIModelSettings: { historyMessageCount: 4, sendMemory: false } },
    { id: "Fast AI (with memory)", onActivate: greet, AIModelSettings: { historyMessageCount: 4, sendMemory: true } },
    { id: "Powerful AI", onActivate: greet, AIModelSettings: { historyMessageCount: 4, sendMemory: true } },
    { id: "AI for long text", onActivate: greet, AIModelSettings: { historyMessageCount: 4, sendMemory: true } },
  ];
}
