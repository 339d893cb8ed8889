import { Badge, Stack } from "@mantine/core";
import { useMemo } from "react";
import type { Message } from "../../engine/records";
import { wordCountText } from "./word-count";

export function MessageWordCount({ message }: { message: Message }) {
  const { content, streaming } = message;
  const text = useMemo(() => (streaming ? "" : wordCountText(content)), [content, streaming]);
  if (!text) return null;
  return (
    <Stack gap={2} align="center">
      <Badge>{text}</Badge>
    </Stack>
  );
}
