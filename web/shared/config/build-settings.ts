// Settings fixed when the page is built (VITE_* variables of the build's environment).

export type BuildSettingValue = string | boolean | undefined;
export type BuildSettingKey =
  | "VITE_SUPABASE_URL"
  | "VITE_SUPABASE_ANON_KEY"
  | "VITE_CHAT_ENDPOINT"
  | "VITE_RUNTIME_ENV"
  | "VITE_BUILD_MODE"
  | "VITE_FONT_BASE"
  | "VITE_ROOT_EMAILS"
  | "VITE_IMAGE_GEN_BASE"
  | "VITE_CALENDAR_BASE"
  | "VITE_FEED_BASE"
  | "VITE_REDIRECT_BASE"
  | "VITE_EMOJI_BASE";

type SettingRecord = Partial<Record<BuildSettingKey, BuildSettingValue>>;

// Vite replaces each import.meta.env.VITE_* at build time; only named keys reach the bundle.
const mainRecord: SettingRecord = {
  VITE_SUPABASE_URL: import.meta.env.VITE_SUPABASE_URL,
  VITE_SUPABASE_ANON_KEY: import.meta.env.VITE_SUPABASE_ANON_KEY,
  VITE_CHAT_ENDPOINT: import.meta.env.VITE_CHAT_ENDPOINT,
  VITE_RUNTIME_ENV: import.meta.env.VITE_RUNTIME_ENV,
  VITE_BUILD_MODE: import.meta.env.VITE_BUILD_MODE,
  VITE_FONT_BASE: import.meta.env.VITE_FONT_BASE,
  VITE_ROOT_EMAILS: import.meta.env.VITE_ROOT_EMAILS,
  VITE_IMAGE_GEN_BASE: import.meta.env.VITE_IMAGE_GEN_BASE,
  VITE_CALENDAR_BASE: import.meta.env.VITE_CALENDAR_BASE,
  VITE_FEED_BASE: import.meta.env.VITE_FEED_BASE,
  VITE_REDIRECT_BASE: import.meta.env.VITE_REDIRECT_BASE,
  VITE_EMOJI_BASE: import.meta.env.VITE_EMOJI_BASE,
};

const fallbackRecord: SettingRecord = {
  VITE_RUNTIME_ENV: "production",
  VITE_BUILD_MODE: "export",
  VITE_FONT_BASE: "https://fonts.googleapis.com",
  VITE_IMAGE_GEN_BASE: "https://image.pollinations.ai",
  VITE_CALENDAR_BASE: "https://calendar.google.com",
  VITE_FEED_BASE: "https://rsshub.app",
  VITE_REDIRECT_BASE: "https://redirect.tallowmere.app",
  VITE_EMOJI_BASE: "https://cdn.jsdelivr.net/npm",
};

function present(value: BuildSettingValue): value is string | true {
  return value !== undefined && value !== "" && value !== false;
}

/** Main record's value when present and not empty, else the fallback's, else nothing. */
export function readBuildSetting(
  key: BuildSettingKey,
  records: { main: SettingRecord; fallback: SettingRecord } = { main: mainRecord, fallback: fallbackRecord },
): BuildSettingValue {
  const main = records.main[key];
  if (present(main)) return main;
  const fallback = records.fallback[key];
  if (present(fallback)) return fallback;
  return undefined;
}

function text(key: BuildSettingKey): string {
  const value = readBuildSetting(key);
  return typeof value === "string" ? value : "";
}

export interface BackendConfig {
  url: string;
  anonKey: string;
}

const URL_KEY = "VITE_SUPABASE_URL";
const ANON_KEY = "VITE_SUPABASE_ANON_KEY";

/** The hosted backend's address and anonymous key; throws, listing what is missing, when either is absent. */
export function getBackendConfig(read: (key: BuildSettingKey) => BuildSettingValue = readBuildSetting): BackendConfig {
  const urlValue = read(URL_KEY);
  const keyValue = read(ANON_KEY);
  const url = typeof urlValue === "string" ? urlValue : "";
  const anonKey = typeof keyValue === "string" ? keyValue : "";
  const state = (v: string) => (v ? "set" : "missing");
  console.log("Supabase config debug:", { url: state(url), anonKey: state(anonKey) });
  if (!url || !anonKey) {
    console.error("Missing Supabase environment variables:", { url: Boolean(url), anonKey: Boolean(anonKey) });
    throw new Error(
      "Missing Supabase environment variables. Please check your CloudFlare Pages environment settings.\n" +
        `- ${URL_KEY}: ${state(url)}\n` +
        `- ${ANON_KEY}: ${state(anonKey)}\n`,
    );
  }
  return { url, anonKey };
}

/** The AI chat endpoint (".../api/chat"). */
export function getChatEndpoint(): string {
  return text("VITE_CHAT_ENDPOINT");
}

/** E-mail addresses (comma-separated, compared exactly) whose users rank as ROOT; empty unless configured. */
export function getRootEmails(): string[] {
  return text("VITE_ROOT_EMAILS")
    .split(",")
    .map((e) => e.trim())
    .filter((e) => e.length > 0);
}

/** Base address of the web-font stylesheet service. */
export function getWebFontBase(): string {
  return text("VITE_FONT_BASE").replace(/\/+$/, "");
}

/** "development", "test" or "production" (the fallback). */
export function getRuntimeEnvironment(): string {
  return text("VITE_RUNTIME_ENV");
}

function baseAddress(key: BuildSettingKey): string {
  return text(key).replace(/\/+$/, "");
}

/** Image-generation service; a picture's address is this, "/prompt/" and the description. */
export function getImageGenBase(): string {
  return baseAddress("VITE_IMAGE_GEN_BASE");
}

/** The calendar's event-edit page, ready for its query fields. */
export function getCalendarEventLinkBase(): string {
  return `${baseAddress("VITE_CALENDAR_BASE")}/calendar/u/0/r/eventedit?`;
}

/** Web-feed conversion service of the URL-to-feed tool. */
export function getFeedServiceBase(): string {
  return baseAddress("VITE_FEED_BASE");
}

/** Redirect service of the "Wechat redirect" tool (its path "/wechat" is added by the tool). */
export function getRedirectServiceBase(): string {
  return baseAddress("VITE_REDIRECT_BASE");
}

/** Emoji image service; image paths are added by the avatar module. */
export function getEmojiImageBase(): string {
  return baseAddress("VITE_EMOJI_BASE");
}
