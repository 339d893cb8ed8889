import { ActionIcon, Group } from "@mantine/core";
import {
  IconAdjustments,
  IconBookmark,
  IconCameraPlus,
  IconListSearch,
  IconMessagePlus,
  IconMicrophone,
  IconPhotoPlus,
  IconPlayerStop,
  IconSend,
  type Icon,
} from "@tabler/icons-react";
import { palette } from "../../shared/utils/palette-state";
import { isSubmittingAtom, useAtomValue } from "../../engine/atoms";
import { defaultMode } from "../../engine/session/session-state";
import { newSession } from "../../engine/session/session-lifecycle";
import { StreamingControllers } from "../../engine/session/reply-controllers";

interface BarButton {
  title: string;
  icon: Icon;
  onClick?: () => void;
}

const BUTTONS: BarButton[] = [
  { title: "New Chat", icon: IconMessagePlus, onClick: () => newSession(defaultMode) },
  { title: "Bookmark", icon: IconBookmark },
  { title: "Adjustments", icon: IconAdjustments },
  { title: "Action Search", icon: IconListSearch, onClick: () => palette.open() },
  { title: "Add Image", icon: IconPhotoPlus },
  { title: "Camera", icon: IconCameraPlus },
  { title: "Microphone", icon: IconMicrophone },
];

const SQUARE = { width: 32, height: 32, minWidth: 32, minHeight: 32 };

export interface ChatInputBarProps {
  canSend: boolean;
  onSend: () => void;
}

/** The button row under the chat input; its last button is Send, or Stop while a reply runs. */
export function ChatInputBar({ canSend, onSend }: ChatInputBarProps) {
  const submitting = useAtomValue(isSubmittingAtom);
  return (
    <Group justify="center" gap={8} w="100%">
      {BUTTONS.map(({ title, icon: ButtonIcon, onClick }) => (
        <ActionIcon
          key={title}
          title={title}
          aria-label={title}
          variant="subtle"
          radius={8}
          style={SQUARE}
          onClick={onClick}
        >
          <ButtonIcon size={22} stroke={1.5} />
        </ActionIcon>
      ))}
      {submitting ? (
        <ActionIcon
          title="Stop"
          aria-label="Stop"
          variant="filled"
          color="red"
          radius={8}
          style={{ ...SQUARE, width: 40, minWidth: 40 }}
          onClick={() => StreamingControllers.stopAll()}
        >
          <IconPlayerStop size={22} stroke={1.5} />
        </ActionIcon>
      ) : (
        <ActionIcon
          title="Send"
          aria-label="Send"
          variant={canSend ? "filled" : "default"}
          color={canSend ? "blue" : undefined}
          disabled={!canSend}
          radius={8}
          style={{ ...SQUARE, width: 40, minWidth: 40 }}
          onClick={onSend}
        >
          <IconSend size={22} stroke={1.5} />
        </ActionIcon>
      )}
    </Group>
  );
}
