// The thirteen persona modes: seed messages (seeds/context-seeds.ts) set a role and lead every request.
import type { AIModelSettings, Mode } from "../../engine/records";

function persona(id: string, avatar: string, settings: AIModelSettings): Mode {
  return { id, avatar, lang: "cn", AIModelSettings: settings };
}

const withMemory = { historyMessageCount: 4, sendMemory: true };
const withoutMemory = { historyMessageCount: 4, sendMemory: false };

export function personaModes(): Mode[] {
  return [
    persona("文搜图", "1f5bc-fe0f", { historyMessageCount: 32, sendMemory: true }),
    persona("文案写手", "1f638", withMemory),
    persona("机器学习", "1f978", withMemory),
    persona("后勤工作", "1f69b", withMemory),
    persona("职业顾问", "1f469-200d-1f4bc", withMemory),
    persona("英专写手", "1f9d1-200d-1f3eb", withoutMemory),
    persona("语言检测器", "1f4da", withoutMemory),
    // Two messages: the topic being answered, and the post before it so a request to revise it works.
    persona("小红书写手", "1f4d5", { historyMessageCount: 2, sendMemory: false }),
    persona("简历写手", "1f4d1", withMemory),
    persona("心理医生", "1f469-200d-2695-fe0f", withMemory),
    persona("创业点子", "1f4b8", withoutMemory),
    persona("互联网写手", "270d-fe0f", withoutMemory),
    persona("心灵导师", "1f63e", withoutMemory),
  ];
}
