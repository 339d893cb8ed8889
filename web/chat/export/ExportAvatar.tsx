// The avatar beside each message of the export previews and the PNG card.
import { Avatar } from "../../settings/emoji/Avatar";

export function ExportAvatar({ avatar }: { avatar: string | null | undefined }) {
  return <Avatar avatar={avatar} />;
}
