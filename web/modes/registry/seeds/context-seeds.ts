// The seed messages of the seeding built-in modes, by mode id. They are most of the registry's
// text, so they load in a chunk of their own right after start-up instead of with the page.
import type { SeedMessage } from "../../../engine/records";
import { copilotRules } from "./copilot-seed";
import { expertCoderPersona } from "./expert-coder-seed";
import {
  careerCounsellorSeeds,
  copywriterSeeds,
  counsellorSeeds,
  cvWriterSeeds,
  englishWriterSeeds,
  internetWriterSeeds,
  languageDetectorSeeds,
  logisticsSeeds,
  machineLearningSeeds,
  mentorSeeds,
  redBookWriterSeeds,
  startupIdeaSeeds,
} from "./persona-seeds";
import { promptEngineerProcedure } from "./prompt-engineer-seed";
import { promptImprovementSeeds } from "./prompt-improvement-seeds";
import { textToPictureSeeds } from "./text-to-picture-seeds";

export function contextSeeds(): Record<string, SeedMessage[]> {
  return {
    文搜图: textToPictureSeeds(),
    文案写手: copywriterSeeds,
    机器学习: machineLearningSeeds,
    后勤工作: logisticsSeeds,
    职业顾问: careerCounsellorSeeds,
    英专写手: englishWriterSeeds,
    语言检测器: languageDetectorSeeds,
    小红书写手: redBookWriterSeeds,
    简历写手: cvWriterSeeds,
    心理医生: counsellorSeeds,
    创业点子: startupIdeaSeeds,
    互联网写手: internetWriterSeeds,
    心灵导师: mentorSeeds,
    "GitHub Copilot": [{ id: "Copilot-0", role: "system", content: copilotRules }],
    "Expert coder": [{ id: "can-0", role: "user", content: expertCoderPersona }],
    "Python script writer": [
      { id: "script-0", role: "system", content: "Write correct and concise Python script for the given task." },
    ],
    "Prompt Engineer": [
      { id: "expert-0", role: "user", content: promptEngineerProcedure },
      { id: "expert-1", role: "assistant", content: "How may I help you today, User?" },
    ],
    "Prompt Improvement": promptImprovementSeeds,
  };
}
