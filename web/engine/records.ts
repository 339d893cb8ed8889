// The records every part of the page shares, their constructors, the token estimate and the
// clamps of the model settings.
import { nanoid } from "nanoid";
import { Locale } from "../shared/locales/locale";

export type Role = "user" | "assistant" | "system";

export interface Message {
  id: string;
  time: string;
  role: Role;
  content: string;
  streaming?: boolean;
  isError?: boolean;
  mode?: string;
  deleted?: boolean;
}

/** A seed message of a mode: at least role and content; built-in seeds carry a fixed id. */
export type SeedMessage = Partial<Message> & Pick<Message, "role" | "content">;

export interface StatusItem {
  text: string;
  style?: Record<string, string | number>;
}

export interface AIModelSettings {
  historyMessageCount?: number;
  sendMemory?: boolean;
  max_tokens?: number;
  model?: string;
  temperature?: number;
  top_p?: number;
  presence_penalty?: number;
  frequency_penalty?: number;
  compressMessageLengthThreshold?: number;
}

export interface Mode {
  id: string;
  name?: string;
  avatar?: string;
  context?: SeedMessage[];
  AIModelSettings?: AIModelSettings;
  /** A mode may return a promise that settles once it has started. */
  onActivate?: () => unknown;
  onNewMessage?: (args: { message: Message }) => unknown;
  /** Stored with the session: the mode answers on the page, and its texts never go to the AI service. */
  answersLocally?: boolean;
  contributes?: { commands: unknown[] };
  lang?: string;
  builtin?: boolean;
  useGlobalConfig?: boolean;
}

/**
 * A local text transform offered as a mode. Its code loads on first use, or ahead of it through
 * `load`; once loaded the function answers at once, without waiting.
 */
export interface TextTool {
  label: string;
  func: (text: string) => string | Promise<string>;
  load?: () => Promise<unknown>;
}

export interface SessionStats {
  tokenCount: number;
  wordCount: number;
  charCount: number;
  price?: number;
}

export interface Session {
  id: string;
  topic: string;
  memory: string;
  messages: Message[];
  stats: SessionStats;
  hasUserScrolled: boolean;
  lastUpdate: number;
  summarizedUntil: number;
  status: StatusItem[];
  references: string;
  mode: Mode;
  store: Record<string, unknown>;
  contextStart?: number;
}

export interface ModelInfo {
  name: string;
  available: boolean;
}

export const SendKey = {
  Enter: "Enter",
  CtrlEnter: "Ctrl + Enter",
  ShiftEnter: "Shift + Enter",
  AltEnter: "Alt + Enter",
  MetaEnter: "Meta + Enter",
} as const;
export type SendKey = (typeof SendKey)[keyof typeof SendKey];

export const Theme = {
  Auto: "auto",
  Dark: "dark",
  Light: "light",
} as const;
export type Theme = (typeof Theme)[keyof typeof Theme];

export interface AppConfig {
  lastUpdate: number;
  inputHandler: null;
  submitKey: SendKey;
  avatar: string | null;
  fontSize: number;
  theme: Theme;
  tightBorder: boolean;
  sendPreviewBubble: boolean;
  enableAutoGenerateTitle: boolean;
  sidebarWidth: number;
  disablePromptHint: boolean;
  showAvatar: boolean;
  hideBuiltinModes: boolean;
  customModels: string;
  models: ModelInfo[];
  AIModelSettings: AIModelSettings;
}

/** The font sizes, in pixels, that the settings slider offers. */
export const FontSizeRange = { min: 12, max: 40 } as const;

export interface AccessControl {
  APIToken: string;
  aiServiceUrl: string;
}

export interface UsageInfo {
  used: number;
  subscription: number;
  lastUpdateUsage: number;
}

export interface OptionChoice {
  id: string;
  display: string;
  emphasize?: boolean;
}

export interface OptionConfig {
  /** The session that asked: the prompt shows and answers only there. */
  sessionId?: string;
  prompt?: string;
  options: OptionChoice[];
  onConfirm: (choice: { index: number; option: OptionChoice }) => Promise<unknown>;
}

export interface NumberConfig {
  /** The session that asked: the prompt shows and answers only there. */
  sessionId?: string;
  prompt: string;
  onConfirmNumber: (n: number) => void;
}

/** Tag of reference turns: the user's next message becomes the reference text. */
export const REFERENCE_TAG = "Reference";

/** Tag of a message that only shows the reference text: kept out of requests, asks for nothing. */
export const REFERENCE_VIEW_TAG = "Reference view";

export const DEFAULT_TOPIC_FALLBACK = "New Conversation";

export const GREETING_TEXT = "Hello! HMR is working perfectly! How can I assist you today?";

/** A 21-character URL-safe random id. */
export function newId(): string {
  return nanoid();
}

/** A message's time: the date and time as locale text. */
export function messageTime(date: Date = new Date()): string {
  return date.toLocaleString();
}

export function newMessage(overrides: Partial<Message> = {}): Message {
  return {
    id: newId(),
    time: messageTime(),
    role: "user",
    content: "",
    ...overrides,
  };
}

/**
 * A message made now whose time text is written when first read. The first date a page formats
 * loads the locale's calendar data, which takes tens of milliseconds: a message made while the
 * page starts would add them to the start. The text is the one formatting at once would give.
 */
export function newMessageTimedLazily(overrides: Partial<Omit<Message, "time">> = {}): Message {
  const made = new Date();
  let text: string | undefined;
  const message = { id: newId() } as Message;
  Object.defineProperty(message, "time", { enumerable: true, get: () => (text ??= messageTime(made)) });
  return Object.assign(message, { role: "user", content: "", ...overrides });
}

export function greetingMessage(): Message {
  return newMessage({ role: "assistant", content: GREETING_TEXT });
}

export function getDefaultTopic(): string {
  const topic = (Locale as { Store?: { DefaultTopic?: unknown } }).Store?.DefaultTopic;
  return typeof topic === "string" && topic ? topic : DEFAULT_TOPIC_FALLBACK;
}

/** One pass over the UTF-16 code units; the sum stays fractional. */
export function estimateTokens(text: string): number {
  let total = 0;
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    if (code >= 65 && code <= 122) total += 0.25;
    else if (code < 128) total += 0.5;
    else total += 1.5;
  }
  return total;
}

export function estimateMessagesTokens(messages: ReadonlyArray<{ content?: unknown }>): number {
  let total = 0;
  for (const m of messages) if (typeof m.content === "string") total += estimateTokens(m.content);
  return total;
}

/** A copy through JSON text: functions and undefined members are dropped. */
export function deepClone<T>(value: T): T {
  return JSON.parse(JSON.stringify(value)) as T;
}

function clamp(min: number, max: number, fallback: number) {
  return (value: number): number => {
    if (Number.isNaN(value)) return fallback;
    return Math.min(max, Math.max(min, value));
  };
}

const whole =
  (inner: (value: number) => number) =>
  (value: number): number =>
    Math.round(inner(value));

/** The value to store for each member the settings form edits. */
export const modelSettingsValidator = {
  model: (value: string): string => value,
  max_tokens: whole(clamp(0, 100_000, 2000)),
  // Not a number (an emptied field) stays so: no threshold, written as null.
  compressMessageLengthThreshold: whole((value) => value),
  presence_penalty: clamp(-2, 2, 0),
  frequency_penalty: clamp(-2, 2, 0),
  temperature: clamp(0, 1, 1),
  top_p: clamp(0, 1, 1),
};
