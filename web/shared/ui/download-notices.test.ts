import { act } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  awaitDownloadStart,
  DOWNLOAD_EVENT,
  DOWNLOAD_START_EVENT,
  DOWNLOAD_START_LIMIT_MS,
} from "../utils/download-report";
import { showDownloadReports } from "./download-notices";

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

describe("a download the desktop window never begins", () => {
  const begin = () => document.dispatchEvent(new CustomEvent(DOWNLOAD_START_EVENT));
  beforeEach(() => {
    stop = showDownloadReports();
    vi.useFakeTimers();
    vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterEach(() => vi.useRealTimers());

  it("is reported as failed once its time to begin is up, and only that one", async () => {
    awaitDownloadStart("tallowmere:");
    awaitDownloadStart("tallowmere:");
    begin();
    vi.advanceTimersByTime(DOWNLOAD_START_LIMIT_MS - 1);
    await flush();
    expect(toasts()).toEqual([]);
    vi.advanceTimersByTime(1);
    await flush();
    expect(toasts()).toEqual(["Download failed."]);
  });

  it("is not reported when the window says at once how it ended", async () => {
    awaitDownloadStart("tallowmere:");
    report("failed");
    vi.advanceTimersByTime(DOWNLOAD_START_LIMIT_MS * 2);
    await flush();
    expect(toasts()).toEqual([]);
  });

  it("is the browser's to show outside the desktop window", async () => {
    awaitDownloadStart("http:");
    vi.advanceTimersByTime(DOWNLOAD_START_LIMIT_MS * 2);
    await flush();
    expect(toasts()).toEqual([]);
  });
});
