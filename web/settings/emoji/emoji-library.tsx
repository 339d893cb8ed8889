// Everything that needs the emoji library and its data; loaded on first use so the entry chunk stays small.
import EmojiPicker, { Emoji, EmojiStyle, Theme } from "emoji-picker-react";
import { emojiImageUrl } from "./emoji-image-url";

export interface EmojiViewProps {
  unified: string;
  size: number;
}

/** One emoji by its unified code; draws nothing for a code the library does not know. */
export function EmojiView({ unified, size }: EmojiViewProps) {
  return <Emoji unified={unified} size={size} emojiStyle={EmojiStyle.APPLE} getEmojiUrl={emojiImageUrl} />;
}

export interface EmojiPickerViewProps {
  onEmojiClick: (unified: string) => void;
}

// The library's own size, made smaller where the window is: the picker always fits inside it.
const PICKER_HEIGHT = "min(450px, calc(100vh - 16px))";
const PICKER_WIDTH = "min(350px, calc(100vw - 16px))";

export function EmojiPickerView({ onEmojiClick }: EmojiPickerViewProps) {
  return (
    <EmojiPicker
      height={PICKER_HEIGHT}
      width={PICKER_WIDTH}
      lazyLoadEmojis
      theme={Theme.AUTO}
      getEmojiUrl={emojiImageUrl}
      onEmojiClick={(emoji) => onEmojiClick(emoji.unified)}
    />
  );
}
