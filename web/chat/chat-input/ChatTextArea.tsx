import { Textarea } from "@mantine/core";
import { type KeyboardEvent, useRef } from "react";
import { USER_INPUT_ID } from "./focus";
import { pasteLargeText } from "./large-paste";
import { useTextAreaSize } from "./use-text-area-size";

const MIN_ROWS = 2;
const MAX_ROWS = 4;

interface ChatTextAreaProps {
  text: string;
  onText: (text: string) => void;
  onKeyDown: (e: KeyboardEvent<HTMLTextAreaElement>) => void;
  placeholder: string;
  autoFocus: boolean;
  fontSize: number | undefined;
}

/** The chat input's text area: it grows with its text from two to four rows. */
export function ChatTextArea({ text, onText, onKeyDown, placeholder, autoFocus, fontSize }: ChatTextAreaProps) {
  const field = useRef<HTMLTextAreaElement>(null);
  useTextAreaSize(field, text, fontSize, MIN_ROWS, MAX_ROWS);
  // WebKit lays a text out several times slower while its tab stops have a size (a megabyte: about
  // a second, against a tenth without), measuring each word where it falls on its line. A text
  // without a tab looks the same whatever their size, so only a text that holds one gets them.
  const tabSize = text.includes("\t") ? undefined : 0;
  return (
    <Textarea
      ref={field}
      id={USER_INPUT_ID}
      rows={MIN_ROWS}
      w="100%"
      value={text}
      onChange={(e) => onText(e.currentTarget.value)}
      onPaste={(e) => pasteLargeText(e, onText)}
      onKeyDown={onKeyDown}
      placeholder={placeholder}
      autoFocus={autoFocus}
      styles={{
        root: { width: "100%" },
        wrapper: { background: "transparent" },
        input: {
          background: "transparent",
          border: "none",
          boxShadow: "none",
          outline: "none",
          resize: "none",
          fontSize,
          tabSize,
          color: "var(--input-bar-text)",
          padding: "12px 16px",
        },
      }}
    />
  );
}
