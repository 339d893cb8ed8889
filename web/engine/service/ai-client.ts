// Client of the AI chat service: one POST of the messages with a bearer token; the reply is a
// stream of "0:" lines or one JSON document, taken up to a bound. Every failure, aborts included,
// reaches onError.
import { getChatEndpoint } from "../../shared/config/build-settings";
import { logger } from "../../shared/utils/logger";
import type { Message, ModelInfo } from "../records";
import { getRequestHeaders, type RequestHeaders } from "./request-headers";
import { replyTextOf } from "./reply-text";
import { LineDecoder, parseStreamLine } from "./stream-lines";
import { reportRefusedToken } from "./token-source";

export const NO_TOKEN_MESSAGE = "No authentication token available. Please login first.";
export const RESPONSE_HEADERS_LIMIT_MS = 60_000;
/**
 * The longest reply taken, in UTF-16 code units: twice what the page's local storage holds for
 * everything it keeps (5 242 880), so no reply that could be kept comes near it. Past it the reply
 * is stopped, holding what came up to it, rather than grow until the page runs out of memory.
 */
export const MAX_REPLY_LENGTH = 10_485_760;
export const REPLY_TOO_LONG_MESSAGE = `The request was aborted: the reply was too long (more than ${MAX_REPLY_LENGTH} characters)`;
export const REPLY_CUT_MESSAGE = "The connection closed before the reply was complete";

export type ChatMessage = Pick<Message, "role"> & { content?: string };

export interface ChatRequestOptions {
  messages: ReadonlyArray<ChatMessage>;
  /** The caller's wish; the client neither reads nor sends it. */
  config: { stream: boolean };
  onUpdate?: (fullText: string, piece: string) => void;
  onFinish: (text: string) => void;
  onError?: (error: Error) => void;
  onController?: (controller: AbortController) => void;
}

export interface AIServiceClient {
  getEndpoint: () => string;
  send: (options: ChatRequestOptions) => Promise<void>;
  usage: () => Promise<{ used: number; total: number }>;
  models: () => Promise<ModelInfo[]>;
}

export interface AIServiceClientOptions {
  getEndpoint?: () => string;
  getHeaders?: () => Promise<RequestHeaders>;
  /** How long to wait for the response's status and headers; reading the body has no limit. */
  headersLimitMs?: number;
}

/** The service refused the sign-in's token and the page has signed out: the user must sign in again. */
export class SignInEndedError extends Error {
  constructor(message: string) {
    super(message);
    this.name = "SignInEndedError";
  }
}

/**
 * The reply grew past MAX_REPLY_LENGTH and was stopped. Its message says "aborted", so it ends
 * as a stop does; `keptText` is the reply as far as it came within the bound (none for a reply
 * that came as one JSON document).
 */
export class ReplyTooLongError extends Error {
  constructor(readonly keptText?: string) {
    super(REPLY_TOO_LONG_MESSAGE);
    this.name = "ReplyTooLongError";
  }
}

/**
 * The stream opened a step and its body ended before the step was closed. Some engines end a
 * body whose connection was cut as if it had ended (WebKitGTK), so that end is no finish.
 */
export class ReplyCutError extends Error {
  constructor() {
    super(REPLY_CUT_MESSAGE);
    this.name = "ReplyCutError";
  }
}

const bearerOf = (headers: RequestHeaders) => /^Bearer\s+(\S+)$/.exec(headers.Authorization ?? "")?.[1] ?? null;

function toError(error: unknown): Error {
  return error instanceof Error ? error : new Error(String(error));
}

function abortError(cause: unknown, timedOut: boolean, limitMs: number): Error {
  const own = cause instanceof Error ? cause.message : "";
  const message = timedOut
    ? `The request was aborted: no response within ${limitMs} ms`
    : own.includes("aborted")
      ? own
      : "The request was aborted";
  const error = new Error(message);
  error.name = "AbortError";
  return error;
}

// The reply within the bound; a surrogate pair is never cut in two.
function withinBound(text: string): string {
  if (text.length <= MAX_REPLY_LENGTH) return text;
  const last = text.charCodeAt(MAX_REPLY_LENGTH - 1);
  return text.slice(0, last >= 0xd800 && last <= 0xdbff ? MAX_REPLY_LENGTH - 1 : MAX_REPLY_LENGTH);
}

/** Reads a streamed reply to its end; resolves with its whole text. */
async function readStream(
  body: ReadableStream<Uint8Array>,
  onUpdate: (running: string, piece: string) => void,
): Promise<string> {
  const reader = body.getReader();
  const lines = new LineDecoder();
  let running = "";
  let stepOpen = false;
  const handle = (line: string) => {
    const parsed = parseStreamLine(line);
    if (parsed.kind === "piece") {
      if (running.length + parsed.text.length > MAX_REPLY_LENGTH)
        throw new ReplyTooLongError(withinBound(running + parsed.text));
      running += parsed.text;
      onUpdate(running, parsed.text);
    } else if (parsed.kind === "bad") console.warn("Failed to parse streaming line:", line);
    else if (parsed.kind === "step-opened") stepOpen = true;
    else if (parsed.kind === "step-closed") stepOpen = false;
  };
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      for (const line of lines.push(value)) handle(line);
      // A line that never ends is a reply that never ends.
      if (lines.pending > MAX_REPLY_LENGTH) throw new ReplyTooLongError(running);
    }
    for (const line of lines.end()) handle(line);
  } catch (error) {
    // A failure while applying a piece leaves the body unread: release it.
    reader.cancel().catch(() => {});
    throw error;
  }
  if (stepOpen) throw new ReplyCutError();
  return running;
}

/** The body of a reply that came as one JSON document, read within the bound (its text is shorter). */
async function readJson(res: Response): Promise<unknown> {
  if (!res.body) return res.json();
  const reader = res.body.getReader();
  const decoder = new TextDecoder("utf-8");
  const parts: string[] = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    const text = decoder.decode(value, { stream: true });
    length += text.length;
    if (length > MAX_REPLY_LENGTH) {
      reader.cancel().catch(() => {});
      throw new ReplyTooLongError();
    }
    parts.push(text);
  }
  parts.push(decoder.decode());
  return JSON.parse(parts.join("")) as unknown;
}

// Settles with the promise, or rejects as soon as the signal aborts (Stop while a token is looked up).
function untilAborted<T>(promise: Promise<T>, signal: AbortSignal): Promise<T> {
  if (signal.aborted) return Promise.reject(new Error("aborted"));
  return new Promise<T>((resolve, reject) => {
    const onAbort = () => reject(new Error("aborted"));
    signal.addEventListener("abort", onAbort, { once: true });
    promise.then(
      (value) => {
        signal.removeEventListener("abort", onAbort);
        resolve(value);
      },
      (error: unknown) => {
        signal.removeEventListener("abort", onAbort);
        reject(toError(error));
      },
    );
  });
}

// A throwing callback must not turn into a second outcome or a rejected send.
function guard(call: () => void): void {
  try {
    call();
  } catch (error) {
    console.error("[Request] callback failed", error);
  }
}

export function createAIServiceClient(options: AIServiceClientOptions = {}): AIServiceClient {
  const getEndpoint = options.getEndpoint ?? getChatEndpoint;
  const getHeaders = options.getHeaders ?? getRequestHeaders;
  const limitMs = options.headersLimitMs ?? RESPONSE_HEADERS_LIMIT_MS;

  async function request(body: string, controller: AbortController, opts: ChatRequestOptions): Promise<string> {
    // The limit covers the token lookup as well as the wait for the response's headers.
    let timedOut = false;
    const timer = setTimeout(() => {
      timedOut = true;
      controller.abort();
    }, limitMs);
    try {
      const endpoint = getEndpoint();
      let res: Response;
      let headers: RequestHeaders;
      try {
        headers = await untilAborted(getHeaders(), controller.signal);
        logger.debug("[Request] Using headers:", Object.keys(headers));
        logger.debug("[Request] Endpoint:", endpoint);
        if (!headers.Authorization) throw new Error(NO_TOKEN_MESSAGE);
        res = await fetch(endpoint, { method: "POST", headers, body, signal: controller.signal });
      } finally {
        clearTimeout(timer);
      }
      if (res.status < 200 || res.status > 299) {
        const text = await res.text();
        console.error("[AI Service] Request failed:", res.status, text);
        const message = `AI Service error (${res.status}): ${text}`;
        const bearer = res.status === 401 ? bearerOf(headers) : null;
        if (bearer && (await reportRefusedToken(bearer))) throw new SignInEndedError(message);
        throw new Error(message);
      }
      if ((res.headers.get("Content-Type") ?? "").includes("text/plain")) {
        if (!res.body) return "";
        return await readStream(res.body, (running, piece) => opts.onUpdate?.(running, piece));
      }
      const reply = await readJson(res);
      logger.debug("[AI Service] Response:", typeof reply === "object" && reply ? Object.keys(reply) : typeof reply);
      return replyTextOf(reply);
    } catch (error) {
      if (controller.signal.aborted) throw abortError(error, timedOut, limitMs);
      // Whatever failed, the request ends here: nothing may keep reading it or hold it open.
      controller.abort();
      throw error;
    }
  }

  return {
    getEndpoint,
    async send(opts) {
      const payload = { messages: opts.messages.map((m) => ({ role: m.role, content: m.content })) };
      logger.debug("[Request] AI service payload: ", {
        messages: payload.messages.length,
        roles: payload.messages.map((m) => m.role),
      });
      const controller = new AbortController();
      opts.onController?.(controller);
      let text: string;
      try {
        text = await request(JSON.stringify(payload), controller, opts);
      } catch (error) {
        const failure = toError(error);
        console.error("[Request] failed to make a chat request", failure.name, failure.message);
        guard(() => opts.onError?.(failure));
        return;
      }
      guard(() => opts.onFinish(text));
    },
    usage: async () => ({ used: 0, total: 0 }),
    models: async () => [],
  };
}
