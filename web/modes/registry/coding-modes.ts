import type { Mode } from "../../engine/records";

// Seeds come from seeds/context-seeds.ts once registered.
export function codingModes(): Mode[] {
  return [
    {
      id: "GitHub Copilot",
      avatar: "1f47e",
      lang: "en",
      AIModelSettings: { historyMessageCount: 4, sendMemory: true },
    },
    { id: "Expert coder", avatar: "2328-fe0f" },
    { id: "Python script writer" },
  ];
}
