import { getCalendarEventLinkBase } from "../../shared/config/build-settings";

/** The event modes' instruction, carrying the local time at which the mode was activated. */
export function eventInstruction(now: Date = new Date()): string {
  const link =
    `${getCalendarEventLinkBase()}text=Team+retrospective&dates=20240315T140000/20240315T160000` +
    "&details=Quarterly+retrospective+of+the+platform+team&location=Room+4B";
  return [
    "Parse the given event information into several markdown bullets and a Google Calendar event link.",
    `My local time is \`${now.toString()}\`.`,
    "Use it to infer the time zone and the date of the event.",
    "When the date or the time is not mentioned, assume the event lies after the current time and lasts 2 hours.",
    "Make sure a correct Google Calendar link ends the answer.",
    "",
    "Example answer:",
    "- **Date:** Friday, March 15, 2024",
    "- **Time:** 2:00 PM - 4:00 PM",
    "- **Location:** Room 4B",
    "- **Description:** Quarterly retrospective of the platform team",
    "",
    `[Add to Google Calendar](${link})`,
  ].join("\n");
}
