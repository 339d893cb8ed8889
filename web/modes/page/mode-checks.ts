// Checks of modes that come from outside the page's own code: imported files and the stored
// "mode-store" document. Each field is kept only when well formed; nothing executable, no
// built-in mark and no inherited member survives.
import { LanguageCodes } from "../../shared/locales/language";
import {
  modelSettingsValidator,
  newId,
  REFERENCE_TAG,
  type AIModelSettings,
  type Mode,
  type Role,
  type SeedMessage,
} from "../../engine/records";

export const MAX_NAME_LENGTH = 200;
export const MAX_SEED_LENGTH = 100_000;
export const MAX_SEEDS = 500;
export const MAX_MODEL_NAME_LENGTH = 200;
// The form's slider range of the attached-message count.
const MAX_HISTORY_COUNT = 64;

const DEFAULT_AVATAR = "gpt-bot";
const AVATAR_CODE = /^[0-9a-f]{1,6}(-[0-9a-f]{1,6}){0,15}$/;
const SEED_ID = /^[A-Za-z0-9_-]{1,64}$/;
const ROLES: readonly Role[] = ["user", "assistant", "system"];

type Fields = Record<string, unknown>;

export function isFields(value: unknown): value is Fields {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function own(fields: Fields, key: string): unknown {
  return Object.hasOwn(fields, key) ? fields[key] : undefined;
}

/** The name cut to its bound, by code points; nothing when it is not text. */
export function checkName(value: unknown): string | undefined {
  if (typeof value !== "string") return undefined;
  const points = Array.from(value);
  return points.length > MAX_NAME_LENGTH ? points.slice(0, MAX_NAME_LENGTH).join("") : value;
}

/** An emoji's unified code whose every part names a code point, or the default bot picture. */
export function checkAvatar(value: unknown): string | undefined {
  if (value === DEFAULT_AVATAR) return value;
  if (typeof value !== "string" || !AVATAR_CODE.test(value)) return undefined;
  const fits = value.split("-").every((part) => Number.parseInt(part, 16) <= 0x10ffff);
  return fits ? value : undefined;
}

export function checkLang(value: unknown): string | undefined {
  return typeof value === "string" && (LanguageCodes as readonly string[]).includes(value) ? value : undefined;
}

/**
 * Seed messages: role and text content of each well-formed entry. `keepIds` keeps an id that is
 * a plain, unrepeated id text (the stored document's own seeds); imported seeds always get new ids.
 */
export function checkContext(value: unknown, keepIds: boolean): SeedMessage[] | undefined {
  if (!Array.isArray(value)) return undefined;
  const seen = new Set<string>();
  const seeds: SeedMessage[] = [];
  for (const entry of value.slice(0, MAX_SEEDS)) {
    if (!isFields(entry)) continue;
    const role = own(entry, "role");
    const content = own(entry, "content");
    if (!ROLES.includes(role as Role) || typeof content !== "string" || content.length > MAX_SEED_LENGTH) continue;
    const id = own(entry, "id");
    const keep = keepIds && typeof id === "string" && SEED_ID.test(id) && !seen.has(id);
    const seed: SeedMessage = { id: keep ? id : newId(), role: role as Role, content };
    seen.add(seed.id!);
    // The reference question of a cloned mode keeps its tag, so the next message is taken as reference.
    if (own(entry, "mode") === REFERENCE_TAG) seed.mode = REFERENCE_TAG;
    seeds.push(seed);
  }
  return seeds;
}

function finite(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value);
}

/** The check of each model setting the form edits: its value within the form's bounds, or nothing. */
export const settingChecks: Record<string, (value: unknown) => unknown> = {
  historyMessageCount: (v) => (finite(v) ? Math.min(MAX_HISTORY_COUNT, Math.max(0, Math.round(v))) : undefined),
  sendMemory: (v) => (typeof v === "boolean" ? v : undefined),
  model: (v) =>
    typeof v === "string" && v.length <= MAX_MODEL_NAME_LENGTH ? modelSettingsValidator.model(v) : undefined,
  max_tokens: (v) => (finite(v) ? modelSettingsValidator.max_tokens(v) : undefined),
  temperature: (v) => (finite(v) ? modelSettingsValidator.temperature(v) : undefined),
  top_p: (v) => (finite(v) ? modelSettingsValidator.top_p(v) : undefined),
  presence_penalty: (v) => (finite(v) ? modelSettingsValidator.presence_penalty(v) : undefined),
  frequency_penalty: (v) => (finite(v) ? modelSettingsValidator.frequency_penalty(v) : undefined),
  compressMessageLengthThreshold: (v) => (finite(v) ? v : undefined),
};

// Members come out in the order they came in, so a clean record reads back exactly as it was.
function keepChecked(value: Fields, checks: Record<string, (v: unknown) => unknown>): Fields {
  const out: Fields = {};
  for (const key of Object.keys(value)) {
    if (!Object.hasOwn(checks, key)) continue;
    const checked = checks[key](value[key]);
    if (checked !== undefined) out[key] = checked;
  }
  return out;
}

/** The members the form edits, each of its own type and within the form's bounds. */
export function checkModelSettings(value: unknown): AIModelSettings | undefined {
  return isFields(value) ? (keepChecked(value, settingChecks) as AIModelSettings) : undefined;
}

function modeChecks(keepSeedIds: boolean): Record<string, (value: unknown) => unknown> {
  return {
    name: checkName,
    avatar: checkAvatar,
    context: (v) => checkContext(v, keepSeedIds),
    AIModelSettings: checkModelSettings,
    lang: checkLang,
    useGlobalConfig: (v) => (typeof v === "boolean" ? v : undefined),
  };
}
const STORED_CHECKS = modeChecks(true);
const IMPORT_CHECKS = modeChecks(false);

/** The well-formed data fields of a mode record, without its id. */
export function checkModeFields(value: Fields, keepSeedIds: boolean): Omit<Mode, "id"> {
  return keepChecked(value, keepSeedIds ? STORED_CHECKS : IMPORT_CHECKS) as Omit<Mode, "id">;
}

/** A user-mode id as `create` makes them; inherited member names can never be one. */
export function isUserModeId(id: unknown): id is string {
  return typeof id === "string" && /^[A-Za-z0-9_-]{21}$/.test(id);
}
