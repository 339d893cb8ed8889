// What the engine benchmark drives; bundled for node by engine-request.mjs (not a benchmark itself).
export { useSessionStore, defaultMode } from "../engine/session/session-state.ts";
export { createEmptySession } from "../engine/session/session-lifecycle.ts";
export { requestMessagesFor } from "../engine/reply/request-window.ts";
export { summaryRange } from "../engine/reply/summarize.ts";
export { requestBotReply } from "../engine/reply/request-bot-reply.ts";
export { serviceClient } from "../engine/service/client.ts";
export { newMessage } from "../engine/records.ts";
export { flushPendingWrites } from "../engine/stored/write-pace.ts";
