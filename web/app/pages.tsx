// The routed pages that load their module on first use; the content area stays empty meanwhile.
import { lazyComponent } from "../shared/frame/lazy-component";
import { MarkdownView } from "../chat/markdown/markdown-view";

const empty = () => null;

// The chat page comes in with its Markdown view, so its bubbles draw their text in its first frame.
export const ChatPage = lazyComponent(
  async () => (await Promise.all([import("../chat/Chat"), MarkdownView.preload()]))[0],
  { loading: empty },
);
export const SettingsPage = lazyComponent(() => import("../settings/Settings"), { loading: empty });
export const ModesRoute = lazyComponent(() => import("../modes/ModesPage"), { loading: empty });
export const DebugPage = lazyComponent(() => import("../accounts/DebugAuth"), { loading: empty });
