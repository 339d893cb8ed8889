// What the text-tools benchmark drives; bundled for node by text-tools.mjs (not a benchmark itself).
export { textTools } from "../modes/tools/text-tool-list.ts";
export { parseEvent } from "../modes/event/parse-event.ts";
