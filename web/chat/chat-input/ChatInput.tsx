import { Box } from "@mantine/core";
import type { KeyboardEvent } from "react";
import { LAST_INPUT_KEY } from "../../shared/constants";
import { Locale } from "../../shared/locales/locale";
import { useHotkey } from "../../shared/utils/hotkeys";
import { isMobileScreen } from "../../shared/utils/screen";
import { atomStore, userInputAtom, useAtom } from "../../engine/atoms";
import { useConfigStore } from "../../engine/stores/config-store";
import { useSessionStore } from "../../engine/session/session-state";
import { deleteSession } from "../../engine/session/session-lifecycle";
import { ChatInputBar } from "./ChatInputBar";
import { focusChatInput } from "./focus";
import { isBlankText } from "../../engine/submit/submit";
import { submitFromInput } from "./submit-from-input";
import { useSubmitKey } from "./use-submit-key";
import { ChatTextArea } from "./ChatTextArea";

const CONTAINER_STYLE = {
  width: "100%",
  // The theme's tokens: the light values are the bar's own, the dark set darkens both.
  background: "var(--input-bar-background)",
  borderTopLeftRadius: 24,
  borderTopRightRadius: 24,
  display: "flex",
  flexDirection: "column",
  alignItems: "center",
  justifyContent: "flex-end",
  minHeight: 0,
  padding: 12,
  boxShadow: "0 -2px 12px rgba(0,0,0,0.04)",
  boxSizing: "border-box",
} as const;

function clearAndFocus(): void {
  atomStore.set(userInputAtom, "");
  focusChatInput();
}

function readLastInput(): string {
  try {
    return localStorage.getItem(LAST_INPUT_KEY) ?? "";
  } catch {
    return "";
  }
}

/** The text box at the foot of the chat page and its button row. */
export function ChatInput() {
  const [text, setText] = useAtom(userInputAtom);
  const { submitKey, shouldSubmit } = useSubmitKey();
  const fontSize = useConfigStore((s) => s.fontSize);
  const hasMode = useSessionStore((s) => Boolean(s.sessions[s.activeSessionIndex]?.mode));

  // Only an Escape that closes or cancels nothing else deletes the conversation.
  useHotkey(
    "Escape",
    () => {
      deleteSession();
      clearAndFocus();
    },
    true,
    { unlessTaken: true },
  );
  useHotkey("Ctrl+Slash", clearAndFocus);

  if (!hasMode) return null;

  const onKeyDown = (e: KeyboardEvent<HTMLTextAreaElement>) => {
    if (e.key === "ArrowUp" && text === "" && !e.metaKey && !e.altKey && !e.ctrlKey) {
      setText(readLastInput());
      e.preventDefault();
      return;
    }
    if (
      shouldSubmit({
        key: e.key,
        altKey: e.altKey,
        ctrlKey: e.ctrlKey,
        shiftKey: e.shiftKey,
        metaKey: e.metaKey,
        isComposing: e.nativeEvent.isComposing,
        keyCode: e.nativeEvent.keyCode,
      })
    ) {
      e.preventDefault();
      // A held submit key sends once.
      if (!e.repeat) submitFromInput(text, true);
    }
  };

  const canSend = !isBlankText(text);
  return (
    <div style={CONTAINER_STYLE}>
      <ChatTextArea
        text={text}
        onText={setText}
        onKeyDown={onKeyDown}
        placeholder={isMobileScreen ? "" : Locale.Chat.Input(submitKey)}
        autoFocus={!isMobileScreen}
        fontSize={fontSize}
      />
      <Box w="100%" mt={8}>
        <ChatInputBar
          canSend={canSend}
          onSend={() => {
            // The button hands the text on but leaves the submitting flag and the focus alone.
            if (submitFromInput(text, false)) setText("");
          }}
        />
      </Box>
    </div>
  );
}
