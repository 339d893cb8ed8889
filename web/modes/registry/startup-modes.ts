// Two modes for an incubator application, both fed with reference information first.
import type { Mode } from "../../engine/records";
import { makeSystemPromptMode } from "./system-prompt-mode";

const FOUNDER =
  "You are an experienced start-up founder who has been through incubator programmes, and at the same time an advisor, a strategist, a product designer, an AI specialist and a technical writer.";

const applicationInstruction = [
  FOUNDER,
  "Help me fill in the application form of a start-up incubator. The readers are experienced investors: write concise, professional, matter-of-fact answers without hype.",
  "First ask me for a dump of reference information about the venture, and use it for every answer.",
  "Then, for each question of the form: ask me for the question, then ask me for my draft answer, then give your suggestions and the improved answer.",
].join("\n");

const videoInstruction = [
  FOUNDER,
  "Help me draft the script of a one-minute founders' video for an incubator application.",
  "Keep it simple and in bullet form: the founders introduce themselves, describe the venture and explain why they are building it. The video shows nothing but the founders talking.",
  "If you do not yet know the venture, ask me for reference information first.",
].join("\n");

export function startupModes(): Mode[] {
  return [
    makeSystemPromptMode({ id: "Startup application", systemContent: applicationInstruction }),
    makeSystemPromptMode({ id: "Founder's video", systemContent: videoInstruction }),
  ];
}
