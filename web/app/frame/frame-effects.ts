// The three effects of the frame: model merge, document language and direction, theme class.
import { useEffect, useLayoutEffect } from "react";
import { serviceClient } from "../../engine/service/client";
import { useConfigStore } from "../../engine/stores/config-store";
import { documentDirection, documentLanguageTag } from "../../shared/locales/language";
import { readCssVariable } from "../../shared/utils/css";

export function useModelMerge(): void {
  useEffect(() => {
    serviceClient.llm
      .models()
      .then((list) => useConfigStore.getState().mergeModels(list))
      .catch((error: unknown) => console.error("[Models] merge failed:", error));
  }, []);
}

/** The html element's lang and dir: dialogs, toasts and the palette lie outside the app's container. */
export function applyDocumentLanguage(): void {
  const html = document.documentElement;
  const tag = documentLanguageTag();
  if (html.lang !== tag) html.lang = tag;
  const dir = documentDirection();
  if (html.dir !== dir) html.dir = dir;
}

// Before the first paint of the frame, so nothing is drawn in the wrong direction first.
export function useDocumentLanguage(): void {
  useLayoutEffect(applyDocumentLanguage, []);
}

function setThemeColor(color: string) {
  const meta = document.querySelector<HTMLMetaElement>('meta[name="theme-color"]');
  if (meta && color) meta.content = color;
}

const SYSTEM_DARK = "(prefers-color-scheme: dark)";

/**
 * Body class "light" or "dark": the fixed theme, or for "auto" the system's, so the palette is
 * written once, for the class. The browser frame colour follows.
 */
export function applyThemeClass(theme: string): void {
  const dark = theme === "dark" || (theme !== "light" && (window.matchMedia?.(SYSTEM_DARK).matches ?? false));
  document.body.classList.toggle("dark", dark);
  document.body.classList.toggle("light", !dark);
  if (theme === "auto") setThemeColor(dark ? "#151515" : "#fafafa");
  else setThemeColor(readCssVariable("--theme-color"));
}

/** Keeps the body class on the theme, and on "auto" with the system as it changes. */
export function useThemeClass(): void {
  const theme = useConfigStore((s) => s.theme);
  useEffect(() => {
    applyThemeClass(theme);
    if (theme !== "auto") return;
    const system = window.matchMedia?.(SYSTEM_DARK);
    const follow = () => applyThemeClass(theme);
    system?.addEventListener("change", follow);
    return () => system?.removeEventListener("change", follow);
  }, [theme]);
}
