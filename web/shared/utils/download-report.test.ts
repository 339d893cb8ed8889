import { act } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { DOWNLOAD_EVENT, showDownloadReports } from "./download-report";

const flush = () => act(async () => {});
const toasts = () => [...document.querySelectorAll("[role=status]")].map((t) => t.textContent);
const report = (detail: unknown) => document.dispatchEvent(new CustomEvent(DOWNLOAD_EVENT, { detail }));

let stop: (() => void) | undefined;
afterEach(() => {
  stop?.();
  document.body.innerHTML = "";
});

describe("download reports", () => {
  it("toasts each download's end once, in the page's words", async () => {
    stop = showDownloadReports();
    report("finished");
    report("failed");
    await flush();
    expect(toasts()).toEqual(["Content downloaded to your directory.", "Download failed."]);
  });

  it("ignores reports it does not know and, once stopped, every report", async () => {
    stop = showDownloadReports();
    report({ end: "finished" });
    report("started");
    stop();
    report("finished");
    await flush();
    expect(toasts()).toEqual([]);
  });
});
