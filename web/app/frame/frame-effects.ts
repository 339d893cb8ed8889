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

/**
 * Body class "light" or "dark" for a fixed theme, neither for "auto": then the stylesheet's
 * colour-scheme media query decides. The browser frame colour follows.
 */
export function applyThemeClass(theme: string): void {
  document.body.classList.remove("light", "dark");
  if (theme === "dark" || theme === "light") document.body.classList.add(theme);
  if (theme === "auto") {
    const dark = window.matchMedia?.("(prefers-color-scheme: dark)").matches;
    setThemeColor(dark ? "#151515" : "#fafafa");
  } else {
    setThemeColor(readCssVariable("--theme-color"));
  }
}

export function useThemeClass(): void {
  const theme = useConfigStore((s) => s.theme);
  useEffect(() => applyThemeClass(theme), [theme]);
}
