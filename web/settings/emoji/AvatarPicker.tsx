// The emoji picker; hands the picked emoji's unified code to its caller.
import { lazy, Suspense } from "react";

const EmojiPickerView = lazy(async () => ({ default: (await import("./emoji-library")).EmojiPickerView }));

export function AvatarPicker({ onEmojiClick }: { onEmojiClick: (unified: string) => void }) {
  return (
    <Suspense fallback={null}>
      <EmojiPickerView onEmojiClick={onEmojiClick} />
    </Suspense>
  );
}
