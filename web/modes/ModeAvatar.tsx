// The avatar of the active session's mode; nothing while the active session has no mode.
import { useSessionStore } from "../engine/session/session-store";
import { Avatar } from "../settings/emoji/Avatar";

export function ModeAvatar() {
  const mode = useSessionStore((s) => s.sessions[s.activeSessionIndex]?.mode);
  if (!mode) return null;
  return <Avatar avatar={mode.avatar} />;
}
