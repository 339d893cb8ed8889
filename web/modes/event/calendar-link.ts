// The calendar's "new event" link, pre-filled with the event's title, text and times.
import { format } from "date-fns";
import { getCalendarEventLinkBase } from "../../shared/config/build-settings";

/** URI-component encoding that also encodes ! ' ( ) *, so the address can stand in a Markdown link. */
export function encodeLinkField(text: string): string {
  return encodeURIComponent(text).replace(/[!'()*]/g, (ch) => "%" + ch.charCodeAt(0).toString(16).toUpperCase());
}

const LINK_TIME = "yyyyMMdd'T'HHmm00";

export function calendarEventLink(title: string, details: string, start: Date, end: Date): string {
  const fields = [
    `text=${encodeLinkField(title)}`,
    `details=${encodeLinkField(details)}`,
    "location=",
    `dates=${format(start, LINK_TIME)}/${format(end, LINK_TIME)}`,
  ];
  return getCalendarEventLinkBase() + fields.join("&");
}
