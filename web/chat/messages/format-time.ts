import { format, isValid, parse, parseISO } from "date-fns";

const DATE_TIME_RUN = /\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}/;
const TIME_RUN = /\d{2}:\d{2}:\d{2}/;

function valid(date: Date): Date | null {
  return isValid(date) ? date : null;
}

// Message times are stored as the browser's locale text, so several readings are tried in turn.
function readTime(text: string): Date | null {
  const now = new Date();
  return (
    valid(parseISO(text)) ??
    (DATE_TIME_RUN.test(text) ? valid(parse(text, "yyyy-MM-dd HH:mm:ss", now)) : null) ??
    (TIME_RUN.test(text) ? valid(parse(text, "HH:mm:ss", now)) : null) ??
    valid(new Date(text))
  );
}

/** The clock time of a message's time text, as "1:31pm", or "" when it cannot be read. */
export function formatMessageTime(text: string | undefined): string {
  if (!text) return "";
  // Stored messages are not checked field by field, and date-fns throws on a time that is not text.
  try {
    const date = readTime(text);
    if (!date) return "";
    return format(date, "h:mmaaa");
  } catch {
    return "";
  }
}
