import { afterEach, describe, expect, it, vi } from "vitest";
import { loadClientConfig } from "./client-config";
import { webFontHref } from "./web-font";

const DEFAULTS = { buildMode: "export", isApp: false, version: "v1.0.0", commitDate: "unknown", commitHash: "unknown" };

afterEach(() => {
  delete window.__CLIENT_CONFIG__;
  document.head.innerHTML = "";
  document.body.innerHTML = "";
});

describe("loadClientConfig", () => {
  it("gives the defaults when nothing is injected and no meta exists", () => {
    expect(loadClientConfig()).toEqual(DEFAULTS);
  });

  it("takes only buildMode from an injected configuration", () => {
    window.__CLIENT_CONFIG__ = { buildMode: "standalone", isApp: true, version: "v9" };
    expect(loadClientConfig()).toEqual({ ...DEFAULTS, buildMode: "standalone" });
  });

  it("reads the client-config element's data-config", () => {
    document.body.innerHTML = `<div id="client-config" data-config='{"buildMode":"standalone","isApp":true}'></div>`;
    expect(loadClientConfig()).toEqual({ ...DEFAULTS, buildMode: "standalone" });
  });

  it("treats unreadable injected JSON as absent and logs it", () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    document.body.innerHTML = `<div id="client-config" data-config="{not json"></div>`;
    expect(loadClientConfig()).toEqual(DEFAULTS);
    expect(error.mock.calls[0][0]).toBe("Failed to get injected client configuration:");
  });

  it("returns a config meta's JSON unchanged, not merged with the defaults", () => {
    document.head.innerHTML = `<meta name="config" content='{"buildMode":"standalone","isApp":true}'>`;
    expect(loadClientConfig()).toEqual({ buildMode: "standalone", isApp: true });
  });
});

describe("webFontHref", () => {
  it("uses the font service for export builds and the same-origin path otherwise", () => {
    const query = "/css2?family=Noto%20Sans%3Awght%40300%3B400%3B700%3B900&display=swap";
    expect(webFontHref("export", "https://fonts.example")).toBe("https://fonts.example" + query);
    expect(webFontHref("standalone", "https://fonts.example")).toBe("/google-fonts" + query);
  });
});
