import type { Mode } from "../../engine/records";

// Seeds come from seeds/context-seeds.ts once registered.
export function promptEngineeringModes(): Mode[] {
  const withMemory = { historyMessageCount: 4, sendMemory: true };
  return [
    { id: "Prompt Engineer", avatar: "1f60e", lang: "en", AIModelSettings: { ...withMemory } },
    { id: "Prompt Improvement", avatar: "1f916", lang: "en", AIModelSettings: { ...withMemory } },
  ];
}
