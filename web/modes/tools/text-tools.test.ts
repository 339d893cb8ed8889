import { describe, expect, it } from "vitest";
import { getFeedServiceBase, getRedirectServiceBase } from "../../shared/config/build-settings";
import { textTools } from "./text-tool-list";

async function run(label: string, text: string): Promise<string> {
  const tool = textTools.find((t) => t.label === label);
  if (!tool) throw new Error(`no tool ${label}`);
  return tool.func(text);
}

const LABELS = [
  "🔢 Break into bullet points",
  "Multi-line",
  "Single line",
  "🎼 Get list with CSS selector",
  "CSS selector -> combined-text",
  "💬 Chat logs",
  "To normal case",
  "⬇️ To lower case",
  "⬆️ To upper case",
  "Combine words with ,",
  "Shuffle letters",
  "Create constants",
  "🚰 Extract filter for uBlock Origin",
  "Order JSON",
  "🀄️ Remove Unicode",
  "Wechat redirect",
  "📰 URL ➡️ web feed",
  "To generic windows path",
  "Extract 1st HTML content in XML",
  "Fix markdown",
  "Process PDF Copy",
  "📝 Markdown to nested array",
  "To escaped path",
  "Format git patch",
];

describe("textTools", () => {
  it("lists the 24 tools in menu order", () => {
    expect(textTools.map((t) => t.label)).toEqual(LABELS);
  });

  const feeds = getFeedServiceBase();
  const redirect = getRedirectServiceBase();

  // label, input, expected output
  it.each<[string, string, string]>([
    ["🔢 Break into bullet points", "apples; pears; 2. plums.", "- Apples\n- Pears\n- Plums"],
    ["🔢 Break into bullet points", "🍎apple🍌banana", "\n- 🍎apple\n- 🍌banana"],
    ["🔢 Break into bullet points", "first line\n1.2. second。\n3、 and third", "- First line\n- Second\n- Third"],
    ["🔢 Break into bullet points", "苹果。香蕉。", "- 苹果\n- 香蕉\n"],
    ["🔢 Break into bullet points", "", ""],
    ["Multi-line", "第一句。\n第二句。  第三句", "第一句\n第二句\n第三句"],
    ["Multi-line", "• point [12] one{3} (a) two\u3000“q” ‘s’ ＡＢＣ！", "point  one two \"q\" 's' ABC!"],
    ["Multi-line", "hyphen-\nated", "hyphenated"],
    ["Single line", "a\n\nb", "a b"],
    ["Single line", "中 文 字\n英文", "中文 字英文"],
    ["Single line", "ｆｕｌｌ　ｗｉｄｔｈ", "full width"],
    ["To normal case", "HELLO. WORLD!\nNEW LINE", "Hello. World!\nNew line"],
    ["To normal case", "  ÉCOLE? oui", "  École? Oui"],
    ["To normal case", "wait.. what?! \r\nyes", "Wait.. What?! \r\nYes"],
    ["⬇️ To lower case", "ÀB İ Ｃ", "àb i̇ ｃ"],
    ["⬆️ To upper case", "straße ｃ 中", "STRASSE Ｃ 中"],
    ["Combine words with ,", "apples pears plums", "apples, pears, plums"],
    ["Combine words with ,", "apples, pears and plums", "apples, pears, plums"],
    ["Combine words with ,", "a,,b ;  c_1", "a, b, c_1"],
    ["Combine words with ,", "中文", ""],
    ["🚰 Extract filter for uBlock Origin", "##.ad-banner__top.x", '##[class^="ad-banner"]'],
    ["🚰 Extract filter for uBlock Origin", "###main_side-ad", '##[id^="main"]'],
    ["🚰 Extract filter for uBlock Origin", "##.plain.words", ""],
    ["Order JSON", '{"b":1,"a":{"d":2,"c":3}}', '{"a":{"c":3,"d":2},"b":1}'],
    ["Order JSON", '// settings\n{"b": [ {"y":1,"x":2} ], "a": null}', '{"a":null,"b":[{"x":2,"y":1}]}'],
    [
      "Order JSON",
      '{\n  "b": "https://b.example/x",\n  "a": "http://a.example"\n}',
      '{"a":"http://a.example","b":"https://b.example/x"}',
    ],
    ["Order JSON", "{b: 'x', a: 1, // trailing\n}", '{"a":1,"b":"x"}'],
    ["Order JSON", '{"b":1,"10":2,"2":3,"a":4}', '{"2":3,"10":2,"a":4,"b":1}'],
    ["Order JSON", '{"__proto__":{"z":1,"y":2}}', '{"__proto__":{"y":2,"z":1}}'],
    ["Order JSON", "not json at all", "Error"],
    ["Order JSON", "", "Error"],
    ["Order JSON", "[".repeat(100_000) + "]".repeat(100_000), "[".repeat(100_000) + "]".repeat(100_000)],
    ["🀄️ Remove Unicode", "Hello 你好, ひらがな 𠀀!", "Hello , ひらがな !"],
    [
      "Wechat redirect",
      "https://mp.example/s?a=1&b=2#x",
      `${redirect}/wechat?url=https%3A%2F%2Fmp.example%2Fs%3Fa%3D1%26b%3D2%23x`,
    ],
    ["📰 URL ➡️ web feed", "https://github.com/owner/repo", "https://github.com/owner/repo/commits.atom"],
    ["📰 URL ➡️ web feed", "https://github.com/owner/repo/", "https://github.com/owner/repo/commits.atom"],
    [
      "📰 URL ➡️ web feed",
      "https://www.github.com/owner/repo/tree/main",
      "https://www.github.com/owner/repo/commits.atom",
    ],
    ["📰 URL ➡️ web feed", "https://www.youtube.com/channel/UC123", `${feeds}/youtube/channel/UC123`],
    [
      "📰 URL ➡️ web feed",
      "https://space.bilibili.com/42",
      `${feeds}/bilibili/user/dynamic/42/directLink=1&disableEmbed=1`,
    ],
    ["📰 URL ➡️ web feed", "https://twitter.com/someone", `${feeds}/nitter/someone/rss`],
    ["📰 URL ➡️ web feed", "http://localhost:1200/route", `${feeds}/route`],
    ["📰 URL ➡️ web feed", "https://t.me", `${feeds}/telegram/channel/`],
    ["📰 URL ➡️ web feed", "https://unknown.example/x", "Domain not supported!"],
    ["📰 URL ➡️ web feed", "no address", "Domain not supported!"],
    ["To generic windows path", "C:\\Users\\bob\\AppData\\Local\\Temp", "%LOCALAPPDATA%\\Temp"],
    ["To generic windows path", "C:\\Users\\bob\\AppData\\LocalLow\\X", "%USERPROFILE%\\AppData\\LocalLow\\X"],
    ["To generic windows path", "C:\\Users\\bob\\AppData\\Roaming\\Code", "%APPDATA%\\Code"],
    ["To generic windows path", "C:\\Users\\bob\\Documents\\x.txt", "%USERPROFILE%\\Documents\\x.txt"],
    ["To generic windows path", "C:\\Users\\a\\x C:\\Users\\b\\AppData\\Local\\y", "C:\\Users\\a\\x %LOCALAPPDATA%\\y"],
    ["To generic windows path", "D:\\data", "D:\\data"],
    [
      "Extract 1st HTML content in XML",
      '<feed><entry><content type="html">&lt;p&gt;Hi&lt;/p&gt;</content></entry><content type="html">2</content></feed>',
      "<p>Hi</p>",
    ],
    ["Extract 1st HTML content in XML", '<feed><content type="text">plain</content></feed>', "No HTML content found!"],
    ["Extract 1st HTML content in XML", '<feed><content type="html"></content></feed>', "No HTML content found!"],
    ["Extract 1st HTML content in XML", "<feed><content type='html'>x</feed>", "No HTML content found!"],
    ["Extract 1st HTML content in XML", "", "No HTML content found!"],
    ["Fix markdown", "### A\ntext\n#### B", "# A\ntext\n## B"],
    ["Fix markdown", "no headings\nat all", "no headings\nat all"],
    ["Process PDF Copy", "the end.3 Next", "the end.Next"],
    ["Process PDF Copy", "2023年.12 月", "2023年.12 月"],
    ["Process PDF Copy", "line one\n12 footnote text\nline two", "line one line two"],
    ["Process PDF Copy", "说完了。」12 然后", "说完了。」然后"],
    [
      "📝 Markdown to nested array",
      "- a\n  - b\n- c\nnot a bullet",
      '[{"indentLevel":0,"text":"a"},{"indentLevel":1,"text":"b"},{"indentLevel":0,"text":"c"}]',
    ],
    [
      "📝 Markdown to nested array",
      "    - deep\n  - less\n- top",
      '[{"indentLevel":0,"text":"deep"},{"indentLevel":0,"text":"less"},{"indentLevel":0,"text":"top"}]',
    ],
    ["📝 Markdown to nested array", "", "[]"],
    ["To escaped path", "C:\\a\\b", "C:/a/b"],
    ["Format git patch", "+added\n-removed\n context\n++x", "added\nremoved\n context\n+x"],
  ])("%s: %j", async (label, input, expected) => {
    expect(await run(label, input)).toBe(expected);
  });

  const inputs = [
    "",
    "中文。日本語、한국어",
    "ＡＢＣ　１２３！",
    "word. ".repeat(175_000),
    // Runs that a pattern could retry from each of their characters.
    "@".repeat(20_000),
    "to".repeat(40_000),
    "1".repeat(100_000),
    " ".repeat(100_000) + "x",
    '"'.repeat(100_001),
    // Deeper than any recursion can follow.
    "[".repeat(300_000) + "]".repeat(300_000),
  ];
  // A generous limit: the machine that runs the suite may be busy, and a megabyte takes a while in jsdom.
  it.each(LABELS)(
    "%s answers empty, CJK, full-width, long-run, 1 MB and deeply nested inputs with a text",
    async (label) => {
      for (const input of inputs) {
        await expect(run(label, input), `${input.length} chars`).resolves.toEqual(expect.any(String));
      }
    },
    120_000,
  );
});
