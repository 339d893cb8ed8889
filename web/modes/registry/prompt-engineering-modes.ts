import type { Mode } from "../../engine/records";
import { promptEngineerProcedure } from "./seeds/prompt-engineer-seed";
import { promptImprovementSeeds } from "./seeds/prompt-improvement-seeds";

const withMemory = { historyMessageCount: 4, sendMemory: true };

export function promptEngineeringModes(): Mode[] {
  return [
    {
      id: "Prompt Engineer",
      avatar: "1f60e",
      lang: "en",
      context: [
        { id: "expert-0", role: "user", content: promptEngineerProcedure },
        { id: "expert-1", role: "assistant", content: "How may I help you today, User?" },
      ],
      AIModelSettings: { ...withMemory },
    },
    {
      id: "Prompt Improvement",
      avatar: "1f916",
      lang: "en",
      context: promptImprovementSeeds,
      AIModelSettings: { ...withMemory },
    },
  ];
}
