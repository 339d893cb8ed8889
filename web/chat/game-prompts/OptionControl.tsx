import { Button, Group, Stack, Text } from "@mantine/core";
import { useState } from "react";
import { useHotkey } from "../../shared/utils/hotkeys";
import { useSessionStore } from "../../engine/session/session-state";
import { useIsAskingSessionActive } from "./prompt-session";
import { isTypingInAField } from "./typing-focus";

const DIGITS = ["Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"];

/** The option buttons an interactive mode asks for; digits choose by number, Space the last. */
export function OptionControl() {
  const shown = useSessionStore((s) => s.showOptionControl);
  const config = useSessionStore((s) => s.optionConfig);
  const [confirming, setConfirming] = useState(-1);
  const visible = useIsAskingSessionActive(config?.sessionId) && shown && Boolean(config);

  /** Chooses the option at that position; false when there is none to choose. */
  const choose = (i: number): boolean => {
    if (!visible || !config || i >= config.options.length || i < 0) return false;
    setConfirming(i);
    if (config.onConfirm) void config.onConfirm({ index: i, option: config.options[i] }).then(() => setConfirming(-1));
    return true;
  };
  // A press that chose is cancelled, so the prompt that the choice opens does not take it too.
  const chooseByKey = (i: number, event: KeyboardEvent) => {
    if (!isTypingInAField() && choose(i)) event.preventDefault();
  };

  useHotkey(DIGITS, (key, event) => chooseByKey(Number.parseInt(key, 10) - 1, event), false, { unlessTaken: true });
  useHotkey("Space", (_key, event) => chooseByKey((config?.options.length ?? 0) - 1, event), false, {
    unlessTaken: true,
  });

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
