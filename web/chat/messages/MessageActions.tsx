import { Stack } from "@mantine/core";
import { Locale } from "../../shared/locales/locale";
import { CopyIcon, DeleteIcon } from "../../shared/ui/icons";
import { IconButton } from "../../shared/ui/IconButton";
import { copyOrSayFailed } from "../../shared/ui/copy-notice";
import type { Message } from "../../engine/records";
import { updateMessage } from "../../engine/session/session-writes";
import { StreamingControllers } from "../../engine/session/reply-controllers";

const BUTTON_STYLE = { height: "2.5rem", width: 90 };

function StopIcon() {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" fill="none" stroke="red" strokeWidth="1.5" aria-hidden="true">
      <circle cx="8" cy="8" r="6.5" />
      <path d="M6.5 5.5v5M9.5 5.5v5" strokeLinecap="round" />
    </svg>
  );
}

export function MessageActions({ index, message }: { index: number; message: Message | undefined }) {
  if (!message) return null;
  return (
    <Stack gap={4} miw={100} mih={50} justify="center" align="center">
      {message.streaming ? (
        <IconButton
          bordered
          style={BUTTON_STYLE}
          icon={<StopIcon />}
          text={Locale.Chat.Actions.Stop}
          onClick={() => {
            updateMessage({ index, update: { streaming: false } });
            StreamingControllers.stop(message.id);
          }}
        />
      ) : (
        <>
          {typeof message.content === "string" && (
            <IconButton
              bordered
              style={BUTTON_STYLE}
              icon={<CopyIcon />}
              text={Locale.Chat.Actions.Copy}
              onClick={() => void copyOrSayFailed(message.content)}
            />
          )}
          <IconButton
            bordered
            style={BUTTON_STYLE}
            icon={<DeleteIcon />}
            text={Locale.Chat.Actions.Delete}
            onClick={() => updateMessage({ index, update: { deleted: true } })}
          />
        </>
      )}
    </Stack>
  );
}
