import { HoverCard, Stack } from "@mantine/core";
import { memo, useCallback, type MouseEvent } from "react";
import { LazyMarkdown } from "../markdown/lazy-markdown";
import { Locale } from "../../shared/locales/locale";
import { copyUnlessSelecting } from "../../shared/ui/copy-notice";
import { isMobileScreen } from "../../shared/utils/screen";
import { atomStore, userInputAtom } from "../../engine/atoms";
import { useConfigStore } from "../../engine/stores/config-store";
import { useSessionStore } from "../../engine/session/session-state";
import styles from "../chat.module.css";
import { MessageActions } from "./MessageActions";
import { MessageFooter } from "./MessageFooter";
import { MessageWordCount } from "./MessageWordCount";
import { useRenderProbe } from "./render-probe";
import { messageAt } from "./select-message";

export interface MessageBubbleProps {
  id: string;
  index: number;
  isContext: boolean;
}

const CONTEXT_BORDER = { border: "2px solid rgb(29, 88, 171)" };
const DROPDOWN_STYLE = { border: "none", background: "transparent" };

/**
 * One message. It subscribes to its own message only, so a streamed update re-renders this
 * bubble and no other; memo keeps the list's re-renders from reaching it.
 */
export const MessageBubble = memo(function MessageBubble({ id, index, isContext }: MessageBubbleProps) {
  const message = useSessionStore((s) => messageAt(s, index, id));
  const fontSize = useConfigStore((s) => s.fontSize);
  useRenderProbe(id);
  const content = message?.content ?? "";
  // Stable handlers, so a bubble re-rendered for its border or footer keeps its parsed Markdown.
  const onContextMenu = useCallback(
    (e: MouseEvent<HTMLDivElement>) => {
      if (!copyUnlessSelecting(e.currentTarget, content)) return;
      e.preventDefault();
      if (atomStore.get(userInputAtom) === "") atomStore.set(userInputAtom, content);
    },
    [content],
  );
  const onDoubleClickCapture = useCallback(() => {
    if (isMobileScreen) atomStore.set(userInputAtom, content);
  }, [content]);
  if (!message || message.deleted) return null;

  return (
    <div
      className={message.role === "user" ? styles["chat-message-user"] : styles["chat-message"]}
      data-message-id={id}
    >
      <div className={styles["chat-message-container"]}>
        {message.streaming && <div className={styles["chat-message-status"]}>{Locale.Chat.Typing}</div>}
        <HoverCard position="bottom" withArrow>
          <HoverCard.Target>
            <div className={styles["chat-message-item"]} style={isContext ? CONTEXT_BORDER : undefined}>
              <LazyMarkdown
                content={content}
                fontSize={fontSize}
                loading={Boolean(message.streaming) && content === "" && message.role !== "user"}
                onContextMenu={onContextMenu}
                onDoubleClickCapture={onDoubleClickCapture}
              />
            </div>
          </HoverCard.Target>
          <HoverCard.Dropdown style={DROPDOWN_STYLE}>
            <Stack gap={10}>
              <MessageActions index={index} message={message} />
              <MessageWordCount message={message} />
            </Stack>
          </HoverCard.Dropdown>
        </HoverCard>
        <MessageFooter message={message} />
      </div>
    </div>
  );
});
