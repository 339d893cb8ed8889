import { describe, expect, it, vi } from "vitest";
import type { AIModelSettings, Mode } from "../../engine/records";
import { getCurrentSession } from "../../engine/session/session-reads";
import { newSession } from "../../engine/session/session-lifecycle";
import { useConfigStore } from "../../engine/stores/config-store";
import { withMergedSettings } from "./merged-settings";
import { modeRegistry, registerBuiltinModes } from "./mode-registry";

vi.mock("../../shared/ui/toast", () => ({ toast: vi.fn() }));

const global: AIModelSettings = { historyMessageCount: 4, sendMemory: true, model: "m1", temperature: 0.5 };

describe("withMergedSettings", () => {
  it.each<[string, AIModelSettings | undefined, AIModelSettings]>([
    ["no settings of its own", undefined, global],
    [
      "its own count and memory",
      { historyMessageCount: 32, sendMemory: false },
      { ...global, historyMessageCount: 32, sendMemory: false },
    ],
    [
      "its own model and a count of 0",
      { model: "m2", historyMessageCount: 0 },
      { ...global, model: "m2", historyMessageCount: 0 },
    ],
    ["fields left undefined", { temperature: undefined, max_tokens: 500 }, { ...global, max_tokens: 500 }],
  ])("a mode with %s", (_label, own, merged) => {
    const mode: Mode = { id: "m", context: [{ role: "system", content: "x" }], AIModelSettings: own };
    const before = structuredClone(mode);
    const copy = withMergedSettings(mode, global);
    expect(copy.AIModelSettings).toEqual(merged);
    expect(copy.context).toBe(mode.context);
    expect(mode).toEqual(before);
  });

  it("takes the current global settings when none are given, and newSession starts with the same merge", () => {
    registerBuiltinModes();
    const mode = modeRegistry.get("Find action items")!;
    expect(withMergedSettings(mode).AIModelSettings).toMatchObject({ historyMessageCount: 4, sendMemory: true });
    useConfigStore.setState({ AIModelSettings: { historyMessageCount: 6, sendMemory: true } });
    expect(withMergedSettings(mode).AIModelSettings).toMatchObject({ historyMessageCount: 6 });
    vi.useFakeTimers();
    newSession(mode);
    vi.advanceTimersByTime(200);
    vi.useRealTimers();
    expect(getCurrentSession()!.mode.AIModelSettings).toEqual(withMergedSettings(mode).AIModelSettings);
    expect(modeRegistry.get("Find action items")!.AIModelSettings).toBeUndefined();
  });
});
