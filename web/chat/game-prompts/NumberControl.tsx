import { Button, Group, NumberInput, Stack, Text } from "@mantine/core";
import { useEffect, useRef, useState } from "react";
import { useHotkey } from "../../shared/utils/hotkeys";
import type { NumberConfig } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { useIsAskingSessionActive } from "./prompt-session";
import { isTypingInAField, NUMBER_INPUT_ID } from "./typing-focus";

const NOT_WHOLE = "请输入整数";

/** The typed text as a whole number that a number holds exactly, or null. */
export function wholeNumber(text: string): number | null {
  if (!/^\s*-?\d+\s*$/.test(text)) return null;
  const n = Number(text);
  return Number.isSafeInteger(n) ? n : null;
}

/**
 * The number prompt an interactive mode asks for; the button, Enter or Space confirms it. Every
 * question starts at 0, and only a whole number is confirmed: the field keeps what was typed
 * ("2.5", twenty 9s) and says so rather than changing it into another number.
 */
export function NumberControl() {
  const shown = useSessionStore((s) => s.showNumberControl);
  const config = useSessionStore((s) => s.numberConfig);
  // What was typed belongs to the question it was typed for.
  const [typed, setTyped] = useState<{ config: NumberConfig | null; text: string }>({ config: null, text: "0" });
  const text = typed.config === config ? typed.text : "0";
  const value = wholeNumber(text);
  const visible = useIsAskingSessionActive(config?.sessionId) && shown && Boolean(config);
  const input = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (!visible) return;
    input.current?.focus();
    input.current?.select();
  }, [visible, config]);

  /** Confirms the typed number; false when nothing was confirmed. */
  const confirm = (): boolean => {
    if (!visible || !config?.onConfirmNumber || value === null) return false;
    setTyped({ config: null, text: "0" });
    config.onConfirmNumber(value);
    useSessionStore.setState({ showNumberControl: false });
    return true;
  };
  // A press that confirmed is cancelled, so the prompt that the answer opens does not take it too.
  useHotkey(
    "Space",
    (_key, event) => {
      if (!isTypingInAField() && visible) {
        event.preventDefault();
        confirm();
      }
    },
    false,
    { unlessTaken: true },
  );

  return (
    <Stack mt={10} align="flex-end" style={visible ? undefined : { display: "none" }}>
      <Text>{config?.prompt}</Text>
      <Group justify="flex-end" mt={10} align="flex-start">
        <NumberInput
          ref={input}
          id={NUMBER_INPUT_ID}
          maw={160}
          size="md"
          value={text}
          error={value === null ? NOT_WHOLE : undefined}
          onChange={(v) => setTyped({ config, text: String(v) })}
          onKeyDown={(event) => {
            if (event.key !== "Enter" || event.nativeEvent.isComposing) return;
            event.preventDefault();
            confirm();
          }}
        />
        <Button onClick={confirm}>确认</Button>
      </Group>
    </Stack>
  );
}
