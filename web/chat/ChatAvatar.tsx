// The avatar in the chat's own places: beside a session row (its mode's) and beside each message of
// the export previews and the PNG card. A code that names no emoji shows an empty box.
import { Avatar } from "../settings/emoji/Avatar";

export function ChatAvatar({ avatar }: { avatar: string | null | undefined }) {
  return <Avatar avatar={avatar} />;
}
