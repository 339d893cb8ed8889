import { describe, expect, it } from "vitest";
import { chatLogs, cleanChatLine } from "./chat-logs";

describe("chat logs", () => {
  it.each([
    ["a Slack time", "10:42 hello there", " hello there"],
    ["a Telegram header line", "Alice, [3/4/2024 10:42 AM]", ""],
    ["a reply count", "3 replies", ""],
    ["an emoji name", ":tada: done", " done"],
    ["a plain line", "hello", "hello"],
    ["WhatsApp prefixes", "[10:42 AM, 3/4/2024] +1 555 123 45 67: hi", "hi"],
  ])("cleanChatLine removes %s", (_case, line, expected) => expect(cleanChatLine(line)).toBe(expected));

  it.each([
    ["sentences get a capital and a full stop", "hello there\nhow are you?", "Hello there. How are you? "],
    ["a line and its copy go, a third copy stays", "same\nsame\nsame\nend", "Same. End. "],
    ["a pair at the very end stays", "a\nlast\nlast", "A. Last. Last. "],
    [
      "mentions, edits and reactions go",
      "@bob thanks (edited)\nthumbsup\nAlso sent to the channel ok",
      "Thanks .  ok. ",
    ],
    ["an @ at the end of the text stays", "mail me @", "Mail me @. "],
    ["mentions before the last space go, one after it stays", "ping @ann @@bob then @carl", "Ping then @carl. "],
    ["a mention ends at a line break", "@ann\nhello", "Hello. "],
    ["empty text", "", ""],
    ["CJK lines", "你好\n谢谢！", "你好. 谢谢! "],
  ])("%s", (_case, log, expected) => expect(chatLogs(log)).toBe(expected));
});
