// The thirteen persona modes: seed messages that set a role and lead every request.
import type { AIModelSettings, Mode, SeedMessage } from "../../engine/records";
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
} from "./seeds/persona-seeds";
import { textToPictureSeeds } from "./seeds/text-to-picture-seeds";

function persona(id: string, avatar: string, context: SeedMessage[], settings: AIModelSettings): Mode {
  return { id, avatar, lang: "cn", context, AIModelSettings: settings };
}

const withMemory = { historyMessageCount: 4, sendMemory: true };
const withoutMemory = { historyMessageCount: 4, sendMemory: false };

export function personaModes(): Mode[] {
  return [
    persona("文搜图", "1f5bc-fe0f", textToPictureSeeds(), { historyMessageCount: 32, sendMemory: true }),
    persona("文案写手", "1f638", copywriterSeeds, withMemory),
    persona("机器学习", "1f978", machineLearningSeeds, withMemory),
    persona("后勤工作", "1f69b", logisticsSeeds, withMemory),
    persona("职业顾问", "1f469-200d-1f4bc", careerCounsellorSeeds, withMemory),
    persona("英专写手", "1f9d1-200d-1f3eb", englishWriterSeeds, withoutMemory),
    persona("语言检测器", "1f4da", languageDetectorSeeds, withoutMemory),
    // Two messages: the topic being answered, and the post before it so a request to revise it works.
    persona("小红书写手", "1f4d5", redBookWriterSeeds, { historyMessageCount: 2, sendMemory: false }),
    persona("简历写手", "1f4d1", cvWriterSeeds, withMemory),
    persona("心理医生", "1f469-200d-2695-fe0f", counsellorSeeds, withMemory),
    persona("创业点子", "1f4b8", startupIdeaSeeds, withoutMemory),
    persona("互联网写手", "270d-fe0f", internetWriterSeeds, withoutMemory),
    persona("心灵导师", "1f63e", mentorSeeds, withoutMemory),
  ];
}
