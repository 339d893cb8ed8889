import { Button, Group, NumberInput, Stack, Text } from "@mantine/core";
import { useState } from "react";
import { useHotkey } from "../../app/utils/hotkeys";
import { useSessionStore } from "../../engine/session/session-store";
import { useIsAskingSessionActive } from "./prompt-session";
import { isTypingInAField, NUMBER_INPUT_ID } from "./typing-focus";

/** The number prompt an interactive mode asks for; the button or Space confirms it. */
export function NumberControl() {
  const shown = useSessionStore((s) => s.showNumberControl);
  const config = useSessionStore((s) => s.numberConfig);
  const [value, setValue] = useState(0);
  const visible = useIsAskingSessionActive(config?.sessionId) && shown && Boolean(config);

  const confirm = () => {
    if (!visible || !config?.onConfirmNumber) return;
    const v = value;
    setValue(0);
    config.onConfirmNumber(v);
    useSessionStore.setState({ showNumberControl: false });
  };
  useHotkey(
    "Space",
    () => {
      if (!isTypingInAField()) confirm();
    },
    false,
  );

  return (
    <Stack mt={10} align="flex-end" style={visible ? undefined : { display: "none" }}>
      <Text>{config?.prompt}</Text>
      <Group justify="flex-end" mt={10}>
        <NumberInput
          id={NUMBER_INPUT_ID}
          maw={100}
          size="md"
          allowDecimal={false}
          value={value}
          onChange={(v) => setValue(typeof v === "number" ? v : Number.parseInt(v, 10) || 0)}
        />
        <Button onClick={confirm}>确认</Button>
      </Group>
    </Stack>
  );
}
