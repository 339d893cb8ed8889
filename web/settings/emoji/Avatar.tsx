// The 30 × 30 avatar box and the emoji image inside it, and the picker that chooses one.
import { lazy, Suspense } from "react";

const EmojiView = lazy(async () => ({ default: (await import("./emoji-library")).EmojiView }));
const EmojiPickerView = lazy(async () => ({ default: (await import("./emoji-library")).EmojiPickerView }));

export interface EmojiAvatarProps {
  avatar: string;
  size?: number;
}

export function EmojiAvatar({ avatar, size = 18 }: EmojiAvatarProps) {
  return (
    <Suspense fallback={null}>
      <EmojiView unified={avatar} size={size} />
    </Suspense>
  );
}

/** An empty box for no avatar; a code that names no emoji also leaves the box empty. */
export function Avatar({ avatar }: { avatar: string | null | undefined }) {
  if (typeof avatar === "string" && avatar.length > 0) {
    return (
      <div className="user-avatar">
        <EmojiAvatar avatar={avatar} />
      </div>
    );
  }
  return <div className="no-dark user-avatar" />;
}

/** The emoji picker; hands the picked emoji's unified code to its caller. */
export function AvatarPicker({ onEmojiClick }: { onEmojiClick: (unified: string) => void }) {
  return (
    <Suspense fallback={null}>
      <EmojiPickerView onEmojiClick={onEmojiClick} />
    </Suspense>
  );
}
