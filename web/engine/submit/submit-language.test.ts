// The notice of a conversation that cannot answer here speaks the page's language.
import { describe, expect, it, vi } from "vitest";

describe.each([
  ["en", /^"A retired tool" answers on this device/],
  ["de", /^„A retired tool“ antwortet auf diesem Gerät/],
  ["jp", /^「A retired tool」はこのデバイス上で応答する/],
])("a page in %s", (lang, said) => {
  it("names the mode in the notice that its text was not sent", async () => {
    localStorage.setItem("lang", lang);
    vi.resetModules();
    const { localModeUnavailableText } = await import("./submit");
    const { createEmptySession } = await import("../session/session-lifecycle");
    // As the page does, the texts are read once the chosen table is in.
    const { localeReady } = await import("../../shared/locales/locale");
    await localeReady;
    const mode = { ...createEmptySession().mode, id: "retired", name: "A retired tool" };
    expect(localModeUnavailableText(mode)).toMatch(said);
  });
});
