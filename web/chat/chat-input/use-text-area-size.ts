import { type RefObject, useLayoutEffect } from "react";
import { textAreaHeight } from "./text-area-size";

/**
 * Sizes the text area to its text, from `minRows` to `maxRows` rows: when the text or the font
 * size changes, and when the field's width or the page's fonts do.
 */
export function useTextAreaSize(
  ref: RefObject<HTMLTextAreaElement | null>,
  text: string,
  fontSize: number | undefined,
  minRows: number,
  maxRows: number,
): void {
  useLayoutEffect(() => {
    const field = ref.current;
    if (field) field.style.height = `${textAreaHeight(field, text, minRows, maxRows)}px`;
  }, [ref, text, fontSize, minRows, maxRows]);

  useLayoutEffect(() => {
    const field = ref.current;
    if (!field) return;
    let width = field.clientWidth;
    const resize = () => {
      field.style.height = `${textAreaHeight(field, field.value, minRows, maxRows)}px`;
    };
    const widthChanged = () => {
      if (field.clientWidth === width) return;
      width = field.clientWidth;
      resize();
    };
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(widthChanged);
    observer?.observe(field);
    document.fonts?.addEventListener("loadingdone", resize);
    return () => {
      observer?.disconnect();
      document.fonts?.removeEventListener("loadingdone", resize);
    };
  }, [ref, minRows, maxRows]);
}
