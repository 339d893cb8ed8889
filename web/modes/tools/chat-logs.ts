// "Chat logs": a pasted chat log (Slack, Telegram, WhatsApp) as one line of sentences.
import { cleanText } from "./clean-text";

export const chatLogPatterns: ReadonlyArray<{ name: string; pattern: RegExp }> = [
  { name: "telegramDash", pattern: /^(.+, \[\d+-\d+-\d+ \d+:\d+ (AM|PM)\]|\[[\w ]*\])$/ },
  { name: "telegramSlash", pattern: /^(.+, \[\d+\/\d+\/\d+ \d+:\d+ (AM|PM)\]|\[[\w ]*\])$/ },
  { name: "slack", pattern: /^\d+:\d+/ },
  { name: "reply", pattern: /^Reply/ },
  { name: "replies", pattern: /^\d+ replies/ },
  { name: "timestamp", pattern: /^\d+ \w* ago/ },
  { name: "emoji", pattern: /^:\w+:/ },
  { name: "emojiCount", pattern: /^\d+$/ },
  { name: "new", pattern: /^New/ },
  { name: "whatsapp", pattern: /^\[\d+:\d+ (AM|PM), \d+\/\d+\/\d+\] \+\d+ \d+ \d+ \d+ \d+: /gm },
];

export function cleanChatLine(line: string): string {
  return chatLogPatterns.reduce((text, { pattern }) => text.replace(pattern, ""), line);
}

/** Drops each line that is followed by a copy of itself, with the copy; a pair at the very end stays. */
function dropRepeatedPairs(text: string): string {
  const lines = text.split("\n");
  const kept: string[] = [];
  for (let i = 0; i < lines.length; i++) {
    // The copy must end with a line break, so it cannot be the last piece.
    if (i + 1 < lines.length - 1 && lines[i] === lines[i + 1]) i++;
    else kept.push(lines[i]);
  }
  return kept.join("\n");
}

const REACTIONS = new Set(["ok_hand", "thumbsup", "joy"]);

/**
 * Removes every mention: an "@" with the name after it up to the first space or line break, that
 * character included. After the last space or line break no mention can end, so that tail is left
 * as it is instead of being searched from each of its "@"s to the end.
 */
export function removeMentions(text: string): string {
  const tail = Math.max(text.lastIndexOf(" "), text.lastIndexOf("\n")) + 1;
  return text.slice(0, tail).replace(/@[^ \n]*[ \n]/g, "") + text.slice(tail);
}

export function chatLogs(text: string): string {
  const body = removeMentions(dropRepeatedPairs(cleanText(text)))
    .replace(/\(edited\)/g, "")
    .replace(/Also sent to the channel/g, "");
  const out: string[] = [];
  for (const line of body.split("\n")) {
    if (REACTIONS.has(line)) continue;
    const cleaned = cleanChatLine(line);
    if (!cleaned) continue;
    const first = String.fromCodePoint(cleaned.codePointAt(0) ?? 0);
    const end = /[.!?]$/.test(line) ? "" : ".";
    out.push(first.toUpperCase() + cleaned.slice(first.length) + end + " ");
  }
  return out.join("");
}
