// The text tools in menu order. Only the labels load at start-up; each tool's code loads on its first use.
import { sharedChunk } from "../../shared/utils/chunk-load";
import type { TextTool } from "../../engine/records";

type Transform = (text: string) => string;

// A load that fails is tried again, here and at the tool's next use; the mode tells the user
// when it still fails. Once loaded, the tool answers in the same task that asked, so its answer
// can be copied inside the key press that sent the text (WebKit refuses a copy after a load).
function tool(label: string, load: () => Promise<Transform>): TextTool {
  const loaded = sharedChunk(load);
  let transform: Transform | undefined;
  const ready = () =>
    loaded().then((t) => {
      transform = t;
      return t;
    });
  return { label, func: (text) => (transform ? transform(text) : ready().then((t) => t(text))), load: ready };
}

export const textTools: TextTool[] = [
  tool("🔢 Break into bullet points", async () => (await import("./bullet-points")).breakIntoBulletPoints),
  tool("Multi-line", async () => (await import("./line-tools")).multiLine),
  tool("Single line", async () => (await import("./line-tools")).singleLine),
  tool("🎼 Get list with CSS selector", async () => (await import("./console-scripts")).selectorToList),
  tool("CSS selector -> combined-text", async () => (await import("./console-scripts")).selectorToCombinedText),
  tool("💬 Chat logs", async () => (await import("./chat-logs")).chatLogs),
  tool("To normal case", async () => (await import("./case-tools")).toNormalCase),
  tool("⬇️ To lower case", async () => (await import("./case-tools")).toLowerCase),
  tool("⬆️ To upper case", async () => (await import("./case-tools")).toUpperCase),
  tool("Combine words with ,", async () => (await import("./word-tools")).combineWords),
  tool("Shuffle letters", async () => (await import("./word-tools")).shuffleLetters),
  tool("Create constants", async () => (await import("./create-constants")).createConstants),
  tool("🚰 Extract filter for uBlock Origin", async () => (await import("./ublock-filter")).extractUblockFilter),
  tool("Order JSON", async () => (await import("./order-json")).orderJson),
  tool("🀄️ Remove Unicode", async () => (await import("./case-tools")).removeCjk),
  tool("Wechat redirect", async () => (await import("./address-tools")).wechatRedirect),
  tool("📰 URL ➡️ web feed", async () => (await import("./address-tools")).urlToWebFeed),
  tool("To generic windows path", async () => (await import("./address-tools")).toGenericWindowsPath),
  tool("Extract 1st HTML content in XML", async () => (await import("./structure-tools")).extractHtmlContent),
  tool("Fix markdown", async () => (await import("./line-tools")).fixMarkdown),
  tool("Process PDF Copy", async () => (await import("./line-tools")).processPdfCopy),
  tool("📝 Markdown to nested array", async () => (await import("./structure-tools")).markdownToNestedArray),
  tool("To escaped path", async () => (await import("./line-tools")).toEscapedPath),
  tool("Format git patch", async () => (await import("./line-tools")).formatGitPatch),
];
