// The PNG card: product name, logo, topic, header bar and one bubble per message.
import { Group, Stack, Text } from "@mantine/core";
import { useRef } from "react";
import { AccountControl } from "../../accounts/account-menu";
import { ProductName } from "../../shared/constants";
import { HeaderBar } from "../../shared/frame/HeaderBar";
import { isMobileScreen } from "../../shared/utils/screen";
import { useSessionStore } from "../../engine/session/session-state";
import { useConfigStore } from "../../engine/stores/config-store";
import { Markdown } from "../markdown/Markdown";
import { ExportActions } from "./ExportActions";
import { ChatAvatar } from "../ChatAvatar";
import type { ExportPreviewProps } from "./MarkdownExportPreview";
import { agreesToCardScale, cardFits, copyImageCard, downloadImageCard } from "./image-card";
import styles from "./exporter.module.css";

export function ImageExportPreview({ messages, topic }: ExportPreviewProps) {
  const bodyRef = useRef<HTMLDivElement>(null);
  const userAvatar = useConfigStore((s) => s.avatar);
  const fontSize = useConfigStore((s) => s.fontSize);
  const modeAvatar = useSessionStore((s) => s.sessions[s.activeSessionIndex]?.mode?.avatar);

  // No await before a copy that needs no question: the window's engine would refuse it.
  const copy = async () => {
    const card = bodyRef.current;
    if (!card) return;
    if (cardFits(card)) await copyImageCard(card);
    else if (await agreesToCardScale(card)) await copyImageCard(card);
  };
  const download = async () => {
    const card = bodyRef.current;
    if (card && (await agreesToCardScale(card))) await downloadImageCard(card, `${topic}.png`);
  };

  return (
    <div className={styles["image-previewer"]}>
      <ExportActions
        messages={messages}
        showCopy={!isMobileScreen}
        copy={() => void copy()}
        download={() => void download()}
      />
      <div className={styles["preview-body"]} ref={bodyRef}>
        <Stack gap={1} maw={600} mb={16}>
          <Group gap={2} align="center" mb={8}>
            <Stack align="center">
              <Text fw={900}>{ProductName}</Text>
              <img src="/favicon.ico" alt="logo" width={80} height={80} />
            </Stack>
            <Stack align="center">
              <Text lineClamp={4}>{topic}</Text>
            </Stack>
          </Group>
          <HeaderBar account={<AccountControl />} />
        </Stack>
        {messages.map((m) =>
          typeof m.content === "string" ? (
            <div key={m.id} className={`${styles.message} ${styles[`message-${m.role}`] ?? ""} message-${m.role}`}>
              <div className={styles.avatar}>
                <ChatAvatar avatar={m.role === "user" ? userAvatar : modeAvatar} />
              </div>
              <div className={styles.body}>
                <Markdown content={m.content} fontSize={fontSize} whole />
              </div>
            </div>
          ) : null,
        )}
      </div>
    </div>
  );
}
