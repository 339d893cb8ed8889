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

export function EmojiPickerView({ onEmojiClick }: EmojiPickerViewProps) {
  return (
    <EmojiPicker
      lazyLoadEmojis
      theme={Theme.AUTO}
      getEmojiUrl={emojiImageUrl}
      onEmojiClick={(emoji) => onEmojiClick(emoji.unified)}
    />
  );
}
