import { describe, expect, it, vi } from "vitest";
import { getBackendConfig, readBuildSetting, type BuildSettingKey, type BuildSettingValue } from "./build-settings";

describe("readBuildSetting", () => {
  const cases: Array<[string, BuildSettingValue, BuildSettingValue, BuildSettingValue]> = [
    ["main value wins", "a", "b", "a"],
    ["empty text counts as absent", "", "b", "b"],
    ["false counts as absent", false, "b", "b"],
    ["neither gives nothing", undefined, undefined, undefined],
    ["empty fallback gives nothing", "", "", undefined],
  ];
  it.each(cases)("%s", (_name, main, fallback, expected) => {
    const key: BuildSettingKey = "VITE_RUNTIME_ENV";
    expect(readBuildSetting(key, { main: { [key]: main }, fallback: { [key]: fallback } })).toBe(expected);
  });
});

describe("getBackendConfig", () => {
  const reader = (values: Partial<Record<BuildSettingKey, string>>) => (key: BuildSettingKey) => values[key];

  it("returns both settings and logs only whether each is set", () => {
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    const config = getBackendConfig(
      reader({ VITE_SUPABASE_URL: "https://x.example", VITE_SUPABASE_ANON_KEY: "a.b.c" }),
    );
    expect(config).toEqual({ url: "https://x.example", anonKey: "a.b.c" });
    expect(log).toHaveBeenCalledWith("Supabase config debug:", { url: "set", anonKey: "set" });
    expect(JSON.stringify(log.mock.calls)).not.toContain("a.b.c");
  });

  it.each([
    ["the address", { VITE_SUPABASE_ANON_KEY: "k" }, { url: false, anonKey: true }, "missing", "set"],
    [
      "the key (empty)",
      { VITE_SUPABASE_URL: "https://x", VITE_SUPABASE_ANON_KEY: "" },
      { url: true, anonKey: false },
      "set",
      "missing",
    ],
    ["both", {}, { url: false, anonKey: false }, "missing", "missing"],
  ])("throws when %s is missing, naming each setting", (_n, values, flags, urlState, keyState) => {
    vi.spyOn(console, "log").mockImplementation(() => {});
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => getBackendConfig(reader(values))).toThrow(
      "Missing Supabase environment variables. Please check your CloudFlare Pages environment settings.\n" +
        `- VITE_SUPABASE_URL: ${urlState}\n- VITE_SUPABASE_ANON_KEY: ${keyState}\n`,
    );
    expect(error).toHaveBeenCalledWith("Missing Supabase environment variables:", flags);
    expect(JSON.stringify(error.mock.calls)).not.toContain("https://x");
  });
});
