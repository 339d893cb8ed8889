// What a stored "mode-store" state must hold for the page to read it. The document is outside
// input, so each mode goes through the checks an imported mode does (mode-checks); a mode that
// does not fit is dropped alone, a member that does not fit is left out, and whatever is dropped
// or mended goes to the backup.
import type { Mode } from "../../engine/records";
import {
  bool,
  Damage,
  DROP,
  mapOf,
  nullOr,
  num,
  recordOf,
  repairMembers,
  type Repaired,
  type Repairer,
} from "../../engine/stored/repair";
import { checkAvatar, checkContext, checkLang, checkName, isUserModeId, settingChecks } from "./mode-checks";

const sameText = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

// A check as a repairer: what it refuses is dropped, what it mends is replaced.
function checked<T>(
  check: (value: unknown) => T | undefined,
  same: (a: unknown, b: unknown) => boolean = Object.is,
): Repairer<T> {
  return (value, damage) => {
    const out = check(value);
    if (out === undefined) return damage.note(value);
    if (same(out, value)) return value as T;
    damage.note(value);
    return out;
  };
}

const settingMembers = Object.fromEntries(Object.entries(settingChecks).map(([key, check]) => [key, checked(check)]));

const modeMembers = {
  name: checked(checkName),
  avatar: checked(checkAvatar),
  context: checked((value) => checkContext(value, true), sameText),
  AIModelSettings: recordOf({
    ...settingMembers,
    // An emptied threshold field is stored as no number, which JSON writes as null.
    compressMessageLengthThreshold: nullOr(settingMembers.compressMessageLengthThreshold),
  }),
  lang: checked(checkLang),
  useGlobalConfig: bool,
};
const modeRecord = recordOf<Mode>(modeMembers);

function storedMode(value: unknown, damage: Damage, key: string): Mode | typeof DROP {
  if (!isUserModeId(key)) return damage.note(value);
  const mode = modeRecord(value, damage);
  if (mode === DROP) return DROP;
  const keys = Object.keys(mode);
  if (mode.id === key && keys.every((k) => k === "id" || Object.hasOwn(modeMembers, k))) return mode;
  // Only data survives (no handler, no built-in mark), and the key decides the id, written last
  // as `create` writes it.
  damage.note(value);
  const out: Record<string, unknown> = {};
  for (const k of keys) if (Object.hasOwn(modeMembers, k)) out[k] = (mode as unknown as Record<string, unknown>)[k];
  out.id = key;
  return out as unknown as Mode;
}

const shape = { modes: mapOf(storedMode), lastUpdateTime: num };

/** Keeps the user modes that fit, member by member. */
export function repairModeState(state: Record<string, unknown>): Repaired {
  return repairMembers(state, shape);
}
