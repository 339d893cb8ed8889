// The avatar of a session's mode in its row; a code that names no emoji shows an empty box.
import { Avatar } from "../../settings/emoji/Avatar";

export function ModeAvatar({ avatar }: { avatar: string | undefined }) {
  return <Avatar avatar={avatar} />;
}
