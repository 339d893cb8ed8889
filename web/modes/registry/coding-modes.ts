import type { Mode } from "../../engine/records";
import { copilotRules } from "./seeds/copilot-seed";
import { expertCoderPersona } from "./seeds/expert-coder-seed";

export function codingModes(): Mode[] {
  return [
    {
      id: "GitHub Copilot",
      avatar: "1f47e",
      lang: "en",
      context: [{ id: "Copilot-0", role: "system", content: copilotRules }],
      AIModelSettings: { historyMessageCount: 4, sendMemory: true },
    },
    {
      id: "Expert coder",
      avatar: "2328-fe0f",
      context: [{ id: "can-0", role: "user", content: expertCoderPersona }],
    },
    {
      id: "Python script writer",
      context: [{ id: "script-0", role: "system", content: "Write correct and concise Python script for the given task." }],
    },
  ];
}
