// The routed pages that load their module on first use; the content area stays empty meanwhile.
import { lazyComponent } from "./frame/lazy-component";

const empty = () => null;

export const ChatPage = lazyComponent(() => import("../chat/Chat"), { loading: empty });
export const SettingsPage = lazyComponent(() => import("../settings/Settings"), { loading: empty });
export const ModesRoute = lazyComponent(() => import("../modes/ModesPage"), { loading: empty });
export const DebugPage = lazyComponent(() => import("../accounts/DebugAuth"), { loading: empty });
