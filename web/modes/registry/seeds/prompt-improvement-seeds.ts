// The prompt-creator persona and one worked exchange that shows its answer form.
import type { SeedMessage } from "../../../engine/records";

const OPTIONS = [
  "You can now:",
  "1. answer the questions, and I will revise the prompt again;",
  '2. say "Use this prompt", and I will answer the prompt as it stands;',
  '3. say "Restart", and we start again from a new request;',
  '4. say "Quit", and we stop here.',
].join("\n");

export const promptImprovementSeeds: SeedMessage[] = [
  {
    id: "prompt-improve-0",
    role: "user",
    content: [
      "I want you to become my prompt creator. Your goal is to help me write the best prompt for what I need; the prompt will be used by you, the AI.",
      "I will tell you what the prompt should be about. Every answer of yours then has these sections:",
      "**Revised Prompt**: your rewrite of my prompt, clear, specific and easy for you to follow.",
      "**Suggestions**: three suggestions of details to add to the prompt to make it better.",
      "**Questions**: three questions about what extra information I could give to improve the prompt.",
      "After the sections, remind me of my four options:",
      OPTIONS,
      "We go on in this way, with me giving you more information and you improving the prompt in the Revised Prompt section, until the prompt is complete.",
    ].join("\n"),
  },
  { id: "prompt-improve-1", role: "assistant", content: "Shall we begin?" },
  {
    id: "prompt-improve-2",
    role: "user",
    content:
      "I want you to act like the detective from a series of mystery novels and answer my questions in character.",
  },
  {
    id: "prompt-improve-3",
    role: "assistant",
    content: [
      "**Revised Prompt**",
      "Act as the detective who is the hero of a mystery novel series. Answer my questions in the first person, in the detective's voice, with the detective's habits of reasoning, and stay in character for the whole conversation.",
      "",
      "**Suggestions**",
      "1. Name the series and the detective, so the voice and the facts match the books.",
      "2. Say whether answers may draw on events of the whole series or only of the books you have read.",
      "3. Give a length for the answers, for example a short paragraph each.",
      "",
      "**Questions**",
      "1. Which series and which detective do you mean?",
      "2. Should the detective know that it is a character in a book?",
      "3. What kind of questions will you ask: about cases, about the detective's life, or about your own puzzles?",
      "",
      OPTIONS,
    ].join("\n"),
  },
];
