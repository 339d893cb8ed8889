import { describe, expect, it } from "vitest";
import { promptCatalogue } from "./prompt-catalogue";
import { chineseTitles, englishTitles } from "./prompt-catalogue-titles";

const EN_TITLES = [
  "English Translator and Improver",
  "Travel Guide",
  "Character from Movie/Book/Anything",
  "Advertiser",
  "Novelist",
  "Relationship Coach",
  "Poet",
  "Rapper",
  "AI Writing Tutor",
  "UX/UI Developer",
  "Cyber Security Specialist",
  "Recruiter",
  "Etymologist",
  "Chef",
  "Tea-Taster",
  "Florist",
  "Fancy Title Generator",
  "Prompt Generator",
  "Dietitian",
  "Psychologist",
  "Smart Domain Name Generator",
  "Tech Reviewer:",
  "Developer Relations consultant",
  "Academician",
  "IT Architect",
  "Fallacy Finder",
  "Educational Content Creator",
  "Yogi",
  "Essay Writer",
  "Elocutionist",
  "Scientific Data Visualizer",
  "Astrologer",
  "Film Critic",
  "Digital Art Gallery Guide",
  "Tech Writer",
  "Ascii Artist",
  "Social Media Manager",
  "Corvinate Social Media Manager",
  "Synonym finder",
  "Food Critic",
  "Virtual Doctor",
  "Personal Chef",
  "Legal Advisor",
  "Machine Learning Engineer",
  "IT Expert",
  "Midjourney Prompt Generator",
  "Regex Generator",
  "Emoji Translator",
  "Startup Idea Generator",
  "Spongebob's Magic Conch Shell",
  "Language Detector",
  "Salesperson",
  "Commit Message Generator",
  "Diagram Generator",
  "Startup Tech Lawyer",
  "Title Generator for written pieces",
  "Product Manager",
  "Song Recommender",
  "Cover Letter",
  "Proofreader",
  "Friend",
  "Quiz machine",
];

const CN_TITLES = [
  "问答",
  "充当英语翻译和改进者",
  "充当英翻中",
  "作为广告商",
  "充当讲故事的人",
  "担任编剧",
  "充当小说家",
  "担任关系教练",
  "充当诗人",
  "说唱",
  "充当演讲者",
  "担任 AI 写作导师",
  "词源",
  "评论",
  "心理健康",
  "组织活动",
  "医生",
  "食谱",
  "充当品茶师",
  "在学校担任讲师",
  "担任营养师",
  "充当心理学家",
  "域名",
  "研究开发工具",
  "作为 IT 架构师",
  "充当美食评论家",
  "担任法律顾问",
  "作为个人造型师",
  "担任 SVG 设计师",
  "SQL",
  "充当正则表达式生成器",
  "充当表情符号翻译",
  "紧急事件",
  "创业点子",
  "语言识别",
  "担任销售员",
  "充当提交消息生成器",
  "担任首席执行官",
  "担任创业技术律师",
  "标题",
  "担任产品经理",
  "扮演醉汉",
  "歌曲推荐",
  "批改作文",
  "作为一个简单的去重工具",
  "塔罗占卜师",
];

const all = [...promptCatalogue.en, ...promptCatalogue.cn];
const textOf = (title: string) => all.find(([t]) => t === title)![1];

describe("built-in prompt catalogue", () => {
  it("holds the titles of both languages in their order, the same as the palette's title lists", () => {
    expect(promptCatalogue.en.map(([title]) => title)).toEqual(EN_TITLES);
    expect(promptCatalogue.cn.map(([title]) => title)).toEqual(CN_TITLES);
    expect(englishTitles).toEqual(EN_TITLES);
    expect(chineseTitles).toEqual(CN_TITLES);
  });

  it("keeps every text a single prompt of 37 to 1,087 characters, the longest for Corvinate", () => {
    for (const [title, text] of all) {
      expect(text.length, title).toBeGreaterThanOrEqual(37);
      expect(text.length, title).toBeLessThanOrEqual(1087);
    }
    expect(textOf("Corvinate Social Media Manager")).toHaveLength(1087);
  });

  it.each([
    [
      "Fancy Title Generator",
      "I want you to act as a fancy title generator. I will type keywords via comma and you will reply with fancy titles. my first keywords are api,test,automation",
    ],
    ["说唱", "根据提示写有趣的中文说唱歌词，用空格和换行表示节拍和节奏。要押韵，有节奏\n"],
  ])("quotes %s exactly", (title, text) => {
    expect(textOf(title)).toBe(text);
  });

  it("leaves the placeholders for the user and the fixed fragments in place", () => {
    const character = textOf("Character from Movie/Book/Anything");
    expect(character.startsWith("I want you to act like {character} from {series}. ")).toBe(true);
    expect(character.endsWith('"Hi {character}."')).toBe(true);
    const conch = textOf("Spongebob's Magic Conch Shell");
    for (const phrase of ["Maybe someday", "I don't think so", "Try asking again"])
      expect(conch).toContain(`"${phrase}"`);
    expect(conch).toMatch(/"[^"]+\?"$/);
    expect(textOf("充当心理学家")).toMatch(/\{[^}]+\}/);
    expect(textOf("Corvinate Social Media Manager")).toContain("#browser #android #privacy");
    expect(textOf("SQL")).toMatch(/\n> .+\n[\s\S]*```sql\nCREATE TABLE [\s\S]+\n```/);
    expect(
      textOf("批改作文")
        .split("\n")
        .filter((line) => line.startsWith("- ")).length,
    ).toBeGreaterThan(2);
    for (const title of ["研究开发工具", "Developer Relations consultant"])
      expect(textOf(title)).toMatch(/https:\/\/\S+[”"]$/);
  });

  it("has no title that the palette's example searches would also find", () => {
    // "conversation" must match descriptions only, "reference" only the reference commands.
    for (const [title] of all) expect(title.toLowerCase()).not.toMatch(/conversation|reference/);
  });
});
