// Tools that work word by word: joining words into a list and shuffling their letters.
import { shuffle } from "../../shared/utils/text";
import { cleanText } from "./clean-text";

/** Commas in the text count as separators too, so words are never joined by a doubled comma. */
export function combineWords(text: string): string {
  const words = cleanText(text)
    .replace(/ and /g, " ")
    .match(/[A-Za-z0-9_]+/g);
  return words ? words.join(", ") : "";
}

const WORD_SEPARATOR = /([ ,.，。\r\n])/;

export function shuffleLetters(text: string): string {
  return text
    .split(WORD_SEPARATOR)
    .map((part, i) => {
      if (i % 2 === 1) return part;
      const chars = Array.from(part);
      return chars.length <= 2 ? part : shuffle(chars).join("");
    })
    .join("");
}
