import { act, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter, Route, Routes } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { defaultAppConfig, useConfigStore } from "../../engine/stores/config-store";

const confirmDialog = vi.fn(async (_question: unknown) => true);
vi.mock("../../shared/ui/confirm-dialog", () => ({ confirmDialog: (q: unknown) => confirmDialog(q) }));
const clearAllData = vi.fn();
vi.mock("../../engine/session/session-lifecycle", () => ({ clearAllData: () => clearAllData() }));
const setLanguage = vi.fn();
vi.mock("../../shared/locales/language", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../shared/locales/language")>()),
  setLanguage: (code: string) => setLanguage(code),
}));

import { SettingsPage } from "./SettingsPage";
import { usePromptStore } from "../prompt-library/prompt-store";

function renderPage() {
  return render(
    <MemoryRouter initialEntries={["/settings"]}>
      <Routes>
        <Route path="/settings" element={<SettingsPage />} />
        <Route path="/" element={<div>home page</div>} />
      </Routes>
    </MemoryRouter>,
  );
}

// The nearest block around a row title that holds a control.
function control(title: string): HTMLElement {
  let el: HTMLElement | null = screen.getByText(title, { exact: true });
  while (el && !el.querySelector("input, select, button")) el = el.parentElement;
  if (!el) throw new Error(`no row ${title}`);
  return el.querySelector("input, select, button") as HTMLElement;
}

const config = () => useConfigStore.getState();
const storedConfig = () => JSON.parse(localStorage.getItem("app-config") ?? "null").state;

beforeEach(() => {
  act(() => useConfigStore.getState().reset());
  act(() => usePromptStore.setState({ prompts: {}, counter: 0 }));
  confirmDialog.mockClear();
  clearAllData.mockClear();
  setLanguage.mockClear();
});

describe("settings page writes", () => {
  it.each([
    { row: "Send Key", act: "select", value: "Meta + Enter", field: "submitKey", stored: "Meta + Enter" },
    { row: "Theme", act: "select", value: "dark", field: "theme", stored: "dark" },
    { row: "Font Size", act: "select", value: "31", field: "fontSize", stored: 31 },
    { row: "Auto Generate Title", act: "click", field: "enableAutoGenerateTitle", stored: false },
    { row: "Hide Builtin Modes", act: "click", field: "hideBuiltinModes", stored: true },
    { row: "Disable auto-completion", act: "click", field: "disablePromptHint", stored: true },
    { row: "Custom Models", act: "select", value: "a,, b", field: "customModels", stored: "a,, b" },
  ] as const)("$row writes $field = $stored at once", (c) => {
    renderPage();
    const el = control(c.row);
    if (c.act === "click") fireEvent.click(el);
    else fireEvent.change(el, { target: { value: c.value } });
    expect(config()[c.field]).toBe(c.stored);
    expect(storedConfig()[c.field]).toBe(c.stored);
  });

  it("model settings replace the global record as a whole copy, keeping its other members", () => {
    renderPage();
    const before = config().AIModelSettings;
    fireEvent.change(control("Max Tokens"), { target: { value: "700" } });
    expect(config().AIModelSettings).toEqual({ historyMessageCount: 4, sendMemory: true, max_tokens: 700 });
    expect(config().AIModelSettings).not.toBe(before);
    expect(before).toEqual({ historyMessageCount: 4, sendMemory: true });
    fireEvent.change(control("Attached Messages Count"), { target: { value: "0" } });
    expect(storedConfig().AIModelSettings).toEqual({ historyMessageCount: 0, sendMemory: true, max_tokens: 700 });
  });

  it("the language select hands the code to the language choice and stores no setting", () => {
    renderPage();
    const before = localStorage.getItem("app-config");
    fireEvent.change(control("Language"), { target: { value: "ar" } });
    expect(setLanguage).toHaveBeenCalledWith("ar");
    expect(localStorage.getItem("app-config")).toBe(before);
  });

  it("shows a change made elsewhere at once, and counts the stored prompts", () => {
    renderPage();
    expect(screen.getByText("0 built-in, 0 user-defined")).toBeTruthy();
    act(() => {
      usePromptStore.getState().add({ title: "a", content: "x" });
      usePromptStore.getState().add({ title: "b", content: "y" });
      useConfigStore.getState().update((c) => {
        c.fontSize = 19;
      });
    });
    expect(screen.getByText("0 built-in, 2 user-defined")).toBeTruthy();
    expect(screen.getByText("19px")).toBeTruthy();
  });
});

describe("danger zone", () => {
  it.each([
    { answer: false, resets: false },
    { answer: true, resets: true },
  ])("reset acts only on a confirmed answer ($answer)", async ({ answer, resets }) => {
    act(() => useConfigStore.getState().update((c) => void (c.theme = "dark")));
    confirmDialog.mockResolvedValueOnce(answer);
    renderPage();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Reset" })));
    expect(confirmDialog).toHaveBeenCalledWith("Confirm to reset all settings to default?");
    expect(config().theme).toBe(resets ? defaultAppConfig.theme : "dark");
  });

  it.each([
    { answer: false, clears: 0 },
    { answer: true, clears: 1 },
  ])("clear acts only on a confirmed answer ($answer)", async ({ answer, clears }) => {
    confirmDialog.mockResolvedValueOnce(answer);
    renderPage();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Clear" })));
    expect(confirmDialog).toHaveBeenCalledWith("Confirm to clear all messages and settings?");
    expect(clearAllData).toHaveBeenCalledTimes(clears);
  });
});

describe("leaving", () => {
  it("Escape goes home and closes the open prompt list with it", () => {
    renderPage();
    fireEvent.click(screen.getByRole("button", { name: "Edit" }));
    expect(screen.getByPlaceholderText("Search Prompts")).toBeTruthy();
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.getByText("home page")).toBeTruthy();
    expect(screen.queryByPlaceholderText("Search Prompts")).toBeNull();
  });

  it("other keys stay on the page", () => {
    renderPage();
    fireEvent.keyDown(document, { key: "Enter" });
    expect(screen.getByText("All Settings")).toBeTruthy();
  });
});
