// The modes that frame one task: an instruction, then a question for the input.
import { Locale } from "../../shared/locales/locale";
import { sharedChunk } from "../../shared/utils/chunk-load";
import { newMessage, type Mode } from "../../engine/records";
import { getCurrentSession } from "../../engine/session/session-reads";
import { appendMessage, setMessages, updateSessionById } from "../../engine/session/session-writes";
import { askForInput } from "./ask-for-input";
import { eventInstruction } from "./event-instruction";
import { makeSystemPromptMode } from "./system-prompt-mode";
import { citationInstruction } from "./seeds/citation-seed";

export const EVENT_PARSE_ERROR = "Error parsing event";

const loadEventParser = sharedChunk(() => import("../event/parse-event"));

function asks(instruction: () => string, word: string): () => void {
  return () => setMessages([newMessage({ role: "system", content: instruction() }), askForInput(word)]);
}

/** Answers each message on the page with the rule-based event summary, in the session that asked. */
async function answerWithParsedEvent({ message }: { message: { content: string } }): Promise<void> {
  const sessionId = getCurrentSession()?.id;
  if (!sessionId) return;
  let content: string;
  try {
    const { parseEvent } = await loadEventParser();
    try {
      content = parseEvent(message.content);
    } catch {
      content = EVENT_PARSE_ERROR;
    }
  } catch (error) {
    console.error("[Modes] The event parser failed to load:", error);
    content = Locale.Notices.ChunkFailed;
  }
  const answer = newMessage({ role: "assistant", content });
  // In the session on screen the answer is appended as a reply is, which scrolls to it.
  if (getCurrentSession()?.id === sessionId) {
    appendMessage(answer);
    return;
  }
  updateSessionById(sessionId, (s) => {
    s.messages.push(answer);
  });
}

export function toolModes(): Mode[] {
  const memory = { historyMessageCount: 4, sendMemory: true };
  return [
    {
      id: "Find action items",
      onActivate: asks(() => "Find action items from the text and list them in bullet points.", "text"),
    },
    {
      id: "Brainstorm",
      onActivate: asks(
        () =>
          "You are a good listener and experienced in many things. Discuss anything with me. Feel free to send follow-up messages unprompted. Please admit it if you don't know something.",
        "up",
      ),
      AIModelSettings: { ...memory },
    },
    {
      id: "Info organizer",
      onActivate: asks(
        () =>
          [
            "You are good at organizing information.",
            "You will be given random pieces of information. First suggest different ways to categorize them, then rephrase into more succinct points, finally present in markdown bullets.",
            "You can rearrange the information as you see fit but make sure there is no missing information.",
            "Answer in the original language",
          ].join("\n"),
        "text",
      ),
      AIModelSettings: { ...memory },
    },
    {
      id: "Data processor",
      onActivate: asks(
        () =>
          "You are good at following instructions operate on data. Don't output anything extra like metadata or your thoughts.\n",
        "instructions",
      ),
    },
    makeSystemPromptMode({ id: "Citation", systemContent: citationInstruction }),
    {
      id: "Array to table",
      onActivate: asks(() => "Parse the following array of table rows into a table:\n", "array"),
    },
    {
      id: "Parse event (AI)",
      onActivate: asks(() => eventInstruction(), "event"),
      AIModelSettings: { historyMessageCount: 10, sendMemory: false },
    },
    {
      id: "Parse event (rule based)",
      onActivate: asks(() => eventInstruction(), "event"),
      onNewMessage: answerWithParsedEvent,
    },
  ];
}

const WRITER_INSTRUCTION = [
  "You are good at writing.",
  "Fix grammar mistakes of the original text and output the improved version. Be accurate and don't change any meaning. Don't output extra information.",
].join("\n");

/**
 * Each text is corrected on its own, so the window holds only the latest message; the
 * instruction therefore also leads every request as a seed, or it would never reach the service.
 */
export function writerMode(): Mode {
  return {
    id: "Writer",
    avatar: "1f47e",
    lang: "en",
    context: [{ id: "writer-instruction", role: "system", content: WRITER_INSTRUCTION }],
    onActivate: () =>
      setMessages([
        newMessage({ role: "system", content: WRITER_INSTRUCTION }),
        newMessage({ role: "assistant", content: "What's the text?" }),
      ]),
    AIModelSettings: { historyMessageCount: 1, sendMemory: true },
  };
}
