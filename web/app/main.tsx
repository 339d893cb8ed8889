// The entry module. Imports are evaluated top to bottom, so their order is the start-up order.
import "@mantine/core/styles.css";
import "github-markdown-css/github-markdown.css";
import "../shared/styles/theme.css";
import "../shared/styles/base.css";
import "../shared/styles/markdown.css";

// 1. Hosted-backend client, then the authentication service.
import "./startup/backend";
// 2-3. Access, settings and usage stores, then the AI service client.
import { useAccessControlStore } from "../engine/stores/access-store";
import { useConfigStore } from "../engine/stores/config-store";
import { useUsageStore } from "../engine/stores/usage-store";
import { serviceClient } from "../engine/service/client";
// 4. Locale tables and the merged Locale: the chosen language's table is on its way from here.
import { Locale, localeReady } from "../shared/locales/locale";
// 5. Shared atoms.
import { atomStore } from "../engine/atoms";
// 6. Session store.
import { useSessionStore } from "../engine/session/session-state";
import { setRefusedTokenHandler, setTokenSource } from "../engine/service/token-source";
import { getCurrentToken } from "../accounts/token-cache";
import { endRefusedSignIn } from "../accounts/refused-sign-in";
import { configureLogger } from "../shared/utils/logger";
import { routeFromHash } from "./startup/hash-route";
import { registerBuiltinModes } from "../modes/registry/mode-registry";
import { provideLocalModes } from "../modes/registry/local-mode-source";
import { buildCommandGroups } from "../modes/palette/command-groups";
import { showDownloadReports } from "../shared/ui/download-notices";
import { followSessionEvents } from "../chat/session-follow";
import { holdRestart } from "../shared/utils/restart-page";
import { repliesEnded } from "./startup/replies-ended";
import { applyThemeClass } from "./frame/frame-effects";

import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";

// Everything above is created while its module loads; these references keep the order explicit.
void [useAccessControlStore, useConfigStore, useUsageStore, serviceClient, Locale, atomStore, useSessionStore];

// The AI client takes the signed-in user's token from the accounts' cache, and a refused one ends the sign-in.
setTokenSource(getCurrentToken);
setRefusedTokenHandler(endRefusedSignIn);

// Starting a newer build on its own, the page first lets the replies under way end.
holdRestart(repliesEnded);

// 7. The debug logger speaks only in development and test builds.
configureLogger();

// In-app links in messages are written "/#/<path>"; the router routes by path.
routeFromHash(window.location, window.history);

// The stored theme's palette from the first paint on.
applyThemeClass(useConfigStore.getState().theme);

// What follows reads the locale's texts, so it waits for the chosen table (English is merged already).
void localeReady.then(start);

function start() {
  // 8. Built-in modes in the registry, then the palette's commands, whose labels read the locale.
  registerBuiltinModes();
  // Conversations that answered on the page get their handlers back from the registry by mode id.
  provideLocalModes();
  buildCommandGroups();

  // 9. The lazy pages are declared in pages.tsx.

  // In the desktop window the shell reports how each download ended; the page says it in a toast.
  showDownloadReports();

  // What the page shows after a session operation: focus, the list following, undo toasts.
  followSessionEvents();

  // Builds made for the browser tests carry a way to start modes; other builds leave it out.
  if (import.meta.env.VITE_BROWSER_TEST_HOOKS === "1") void import("../modes/registry/browser-test-hooks");

  // 10. Mount.
  const root = document.getElementById("root");
  if (!root) throw new Error("Root element not found");
  createRoot(root).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
}
