// The catalogue's prompts as palette commands: English first, then Chinese, ids new at each load.
// The texts stay out of the entry chunk; the first chosen prompt loads them.
import { Locale } from "../../shared/locales/locale";
import { toast } from "../../shared/ui/toast";
import { sharedChunk } from "../../shared/utils/chunk-load";
import { newId, newMessage } from "../../engine/records";
import { defaultMode, useSessionStore } from "../../engine/session/session-state";
import { getCurrentSession } from "../../engine/session/session-reads";
import { appendMessage, setSessionMode } from "../../engine/session/session-writes";
import { promptsHiddenOnActivation } from "../../engine/session/session-lifecycle";
import { modeRegistry } from "../registry/mode-registry";
import type { Command, CommandGroup } from "./command";
import { chineseTitles, englishTitles } from "./prompt-catalogue-titles";

const PROMPT_MODE_ID = "Fastest AI";

type Language = "en" | "cn";

/**
 * Sets the basic mode without activating it, so the conversation stays, and appends the prompt;
 * nothing is sent. The option and number prompts are hidden as activation would, since the
 * mode that asked them no longer answers.
 */
export function putPrompt(text: string): void {
  const mode = modeRegistry.get(PROMPT_MODE_ID) ?? defaultMode;
  useSessionStore.setState(promptsHiddenOnActivation(getCurrentSession()?.id));
  setSessionMode({ ...mode });
  appendMessage(newMessage({ role: "user", content: text }));
}

// Tried again before the user is told, and loaded afresh by the next prompt chosen after a failure.
const loadCatalogue = sharedChunk(() => import("./prompt-catalogue"));

export async function promptText(language: Language, index: number): Promise<string> {
  const { promptCatalogue } = await loadCatalogue();
  return promptCatalogue[language][index][1];
}

/** Resolves once the prompt is in the conversation, or the user has been told it could not be had. */
export function choosePrompt(language: Language, index: number): Promise<void> {
  return promptText(language, index).then(putPrompt, (error: unknown) => {
    console.error("[Prompts] The prompt catalogue failed to load:", error);
    toast(Locale.Notices.ChunkFailed);
  });
}

export function promptCommands(): CommandGroup {
  const commandsOf = (language: Language, titles: readonly string[]): Command[] =>
    titles.map((title, index) => ({ id: newId(), label: title, func: () => void choosePrompt(language, index) }));
  return { group: "#Chat", commands: [...commandsOf("en", englishTitles), ...commandsOf("cn", chineseTitles)] };
}
