import { Button, Group, Stack, Text } from "@mantine/core";
import { useState } from "react";
import { useHotkey } from "../../app/utils/hotkeys";
import { useSessionStore } from "../../engine/session/session-store";
import { useIsAskingSessionActive } from "./prompt-session";
import { isTypingInAField } from "./typing-focus";

const DIGITS = ["Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"];

/** The option buttons an interactive mode asks for; digits choose by number, Space the last. */
export function OptionControl() {
  const shown = useSessionStore((s) => s.showOptionControl);
  const config = useSessionStore((s) => s.optionConfig);
  const [confirming, setConfirming] = useState(-1);
  const visible = useIsAskingSessionActive(config?.sessionId) && shown && Boolean(config);

  const choose = async (i: number) => {
    if (!visible || !config || i >= config.options.length || i < 0) return;
    setConfirming(i);
    if (!config.onConfirm) return;
    await config.onConfirm({ index: i, option: config.options[i] });
    setConfirming(-1);
  };

  useHotkey(
    DIGITS,
    (key) => {
      if (isTypingInAField()) return;
      const n = Number.parseInt(key, 10);
      if (Number.isInteger(n)) void choose(n - 1);
    },
    false,
  );
  useHotkey(
    "Space",
    () => {
      if (!isTypingInAField()) void choose((config?.options.length ?? 0) - 1);
    },
    false,
  );

  return (
    <Stack mt={10} align="flex-end" style={visible ? undefined : { display: "none" }}>
      <Text>{config?.prompt}</Text>
      <Group justify="flex-end">
        {config?.options.map((option, i) => (
          <Button
            key={option.id}
            size="compact-md"
            variant={option.emphasize ? "filled" : "outline"}
            color={i === confirming ? "red" : "blue"}
            onClick={() => void choose(i)}
          >
            {option.display}
          </Button>
        ))}
      </Group>
    </Stack>
  );
}
