import { act, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import type { AIModelSettings } from "../../engine/records";
import { useConfigStore } from "../../engine/stores/config-store";
import { InputRange } from "./InputRange";
import { ModelSettingsForm } from "./ModelSettingsForm";

// The form over a record held like a caller would: each change edits a copy that replaces it.
function renderForm(initial: AIModelSettings) {
  let current = initial;
  let changes = 0;
  function Host() {
    const [settings, setSettings] = useState(initial);
    return (
      <ModelSettingsForm
        AIModelSettings={settings}
        updateConfig={(change) => {
          changes += 1;
          const copy = { ...current };
          change(copy);
          current = copy;
          setSettings(copy);
        }}
      />
    );
  }
  const view = render(<Host />);
  return { view, settings: () => current, changes: () => changes };
}

// The nearest block around a row title that holds a control.
function row(title: string): HTMLElement {
  let el: HTMLElement | null = screen.getByText(title);
  while (el && !el.querySelector("input, select")) el = el.parentElement;
  if (!el) throw new Error(`no row ${title}`);
  return el;
}

function rowControl(title: string): HTMLInputElement | HTMLSelectElement {
  return row(title).querySelector("input, select") as HTMLInputElement | HTMLSelectElement;
}

function rowText(title: string): string {
  return (rowControl(title).parentElement as HTMLElement).textContent ?? "";
}

beforeEach(() => {
  useConfigStore.setState({ models: [], customModels: "" });
});

describe("model settings form", () => {
  it.each([
    { row: "Temperature", typed: "0.7", field: "temperature", stored: 0.7 },
    { row: "Top P", typed: "0.3", field: "top_p", stored: 0.3 },
    { row: "Presence Penalty", typed: "-1.5", field: "presence_penalty", stored: -1.5 },
    { row: "Frequency Penalty", typed: "2", field: "frequency_penalty", stored: 2 },
    { row: "Attached Messages Count", typed: "12", field: "historyMessageCount", stored: 12 },
    { row: "Max Tokens", typed: "", field: "max_tokens", stored: 2000 },
    { row: "Max Tokens", typed: "250000", field: "max_tokens", stored: 100000 },
    { row: "Max Tokens", typed: "-5", field: "max_tokens", stored: 0 },
    { row: "Max Tokens", typed: "640", field: "max_tokens", stored: 640 },
    { row: "History Compression Threshold", typed: "100", field: "compressMessageLengthThreshold", stored: 100 },
  ] as const)("$row given '$typed' stores $field = $stored with one change", ({ row, typed, field, stored }) => {
    const form = renderForm({ historyMessageCount: 4, sendMemory: true, max_tokens: 1000 });
    fireEvent.change(rowControl(row), { target: { value: typed } });
    expect(form.settings()[field]).toBe(stored);
    expect(form.changes()).toBe(1);
    // Only the one field changed.
    expect(Object.keys(form.settings()).sort()).toEqual(
      [...new Set(["historyMessageCount", "sendMemory", "max_tokens", field])].sort(),
    );
  });

  it("an emptied compression threshold stores no number, null once written as JSON", () => {
    const form = renderForm({ historyMessageCount: 4, compressMessageLengthThreshold: 1000 });
    fireEvent.change(rowControl("History Compression Threshold"), { target: { value: "" } });
    expect(JSON.parse(JSON.stringify(form.settings())).compressMessageLengthThreshold).toBeNull();
    expect((rowControl("History Compression Threshold") as HTMLInputElement).value).toBe("");
  });

  it("the memory switch stores its state", () => {
    const form = renderForm({ historyMessageCount: 4, sendMemory: true });
    fireEvent.click(rowControl("Memory Prompt"));
    expect(form.settings().sendMemory).toBe(false);
    fireEvent.click(rowControl("Memory Prompt"));
    expect(form.settings().sendMemory).toBe(true);
  });

  it("shows unset sliders without a number and an unset top P as 1.0", () => {
    renderForm({ historyMessageCount: 4 });
    expect(rowText("Temperature")).toBe("");
    expect(rowText("Presence Penalty")).toBe("");
    expect(rowText("Frequency Penalty")).toBe("");
    expect(rowText("Top P")).toBe("1.0");
    expect(rowText("Attached Messages Count")).toBe("4");
    expect((rowControl("Max Tokens") as HTMLInputElement).value).toBe("");
  });

  it("shows set values with one decimal", () => {
    renderForm({ historyMessageCount: 0, temperature: 0.25, presence_penalty: -2, frequency_penalty: 1 });
    expect(rowText("Temperature")).toBe("0.3");
    expect(rowText("Presence Penalty")).toBe("-2.0");
    expect(rowText("Frequency Penalty")).toBe("1.0");
    expect(rowText("Attached Messages Count")).toBe("0");
  });

  it("lists stored and custom models in order, unavailable ones disabled, and follows the store", () => {
    useConfigStore.setState({
      models: [
        { name: "m1", available: true },
        { name: "m2", available: false },
      ],
      customModels: "x,,y",
    });
    const form = renderForm({ historyMessageCount: 4, model: "m1" });
    const select = rowControl("Model") as HTMLSelectElement;
    expect([...select.options].map((o) => [o.value, o.disabled])).toEqual([
      ["m1", false],
      ["m2", true],
      ["x", false],
      ["y", false],
    ]);
    fireEvent.change(select, { target: { value: "y" } });
    expect(form.settings().model).toBe("y");
    act(() => useConfigStore.setState({ customModels: "z" }));
    // The stored "y" is no longer offered: it stays shown, ahead of the list, and cannot be chosen.
    expect([...(rowControl("Model") as HTMLSelectElement).options].map((o) => [o.value, o.disabled])).toEqual([
      ["y", true],
      ["m1", false],
      ["m2", true],
      ["z", false],
    ]);
    expect((rowControl("Model") as HTMLSelectElement).value).toBe("y");
  });

  it("the model select shows what is stored, and an unset model as unset, after each change", async () => {
    const user = userEvent.setup();
    useConfigStore.setState({ customModels: "alpha,beta" });
    const form = renderForm({ historyMessageCount: 4 });
    const select = () => rowControl("Model") as HTMLSelectElement;
    const shown = () => select().selectedOptions[0]?.textContent ?? "";
    const steps: [string, () => Promise<void>, string, string | undefined][] = [
      ["nothing chosen yet", async () => {}, "", undefined],
      ["alpha chosen", () => user.selectOptions(select(), "alpha"), "alpha", "alpha"],
      ["beta chosen", () => user.selectOptions(select(), "beta"), "beta", "beta"],
      [
        "the custom models changed to gamma",
        async () => act(() => useConfigStore.setState({ customModels: "gamma" })),
        "beta",
        "beta",
      ],
      ["gamma chosen", () => user.selectOptions(select(), "gamma"), "gamma", "gamma"],
    ];
    for (const [label, step, expectedShown, stored] of steps) {
      await step();
      expect([label, shown(), form.settings().model]).toEqual([label, expectedShown, stored]);
    }
    // A model that is no longer offered is shown but cannot be chosen again.
    expect([...select().options].map((o) => [o.value, o.disabled])).toEqual([["gamma", false]]);
  });

  it("gives an empty model select for an empty model list", () => {
    renderForm({ historyMessageCount: 4 });
    expect((rowControl("Model") as HTMLSelectElement).options).toHaveLength(0);
  });
});

describe("the number fields, typed key by key", () => {
  // From a field showing its stored value: `keys` in user-event's notation, then what the field
  // shows while it keeps the focus, what is stored, and what it shows once it is left.
  const SELECT_ALL = "{Control>}a{/Control}";
  it.each([
    { row: "Max Tokens", from: 2000, keys: `${SELECT_ALL}{Backspace}500`, focused: "500", stored: 500, left: "500" },
    {
      row: "Max Tokens",
      from: undefined,
      keys: "640{Backspace}{Backspace}{Backspace}500",
      focused: "500",
      stored: 500,
      left: "500",
    },
    { row: "Max Tokens", from: 2000, keys: `${SELECT_ALL}{Backspace}`, focused: "", stored: 2000, left: "2000" },
    { row: "Max Tokens", from: 2000, keys: `${SELECT_ALL}-5`, focused: "-5", stored: 0, left: "0" },
    { row: "Max Tokens", from: 2000, keys: `${SELECT_ALL}1e3`, focused: "1e3", stored: 1000, left: "1000" },
    { row: "Max Tokens", from: 2000, keys: `${SELECT_ALL}12.7`, focused: "12.7", stored: 13, left: "13" },
    { row: "Max Tokens", from: 2000, keys: `${SELECT_ALL}250000`, focused: "250000", stored: 100000, left: "100000" },
    {
      row: "History Compression Threshold",
      from: 1000,
      keys: `${SELECT_ALL}{Backspace}1500`,
      focused: "1500",
      stored: 1500,
      left: "1500",
    },
    {
      row: "History Compression Threshold",
      from: 1000,
      keys: `${SELECT_ALL}{Backspace}`,
      focused: "",
      stored: undefined,
      left: "",
    },
    {
      row: "History Compression Threshold",
      from: 1000,
      keys: `${SELECT_ALL}-5`,
      focused: "-5",
      stored: -5,
      left: "-5",
    },
    {
      row: "History Compression Threshold",
      from: 1000,
      keys: `${SELECT_ALL}1e3`,
      focused: "1e3",
      stored: 1000,
      left: "1000",
    },
    {
      row: "History Compression Threshold",
      from: 1000,
      keys: `${SELECT_ALL}12.7`,
      focused: "12.7",
      stored: 13,
      left: "13",
    },
  ])(
    "$row from $from, typing $keys, shows '$focused' and stores $stored",
    async ({ row, from, keys, focused, stored, left }) => {
      const field = row === "Max Tokens" ? "max_tokens" : "compressMessageLengthThreshold";
      const user = userEvent.setup();
      const form = renderForm({ historyMessageCount: 4, [field]: from });
      const input = rowControl(row) as HTMLInputElement;
      await user.click(input);
      await user.keyboard(keys);
      expect(input.value).toBe(focused);
      const value = form.settings()[field];
      expect(Number.isNaN(value) ? undefined : value).toBe(stored);
      await user.tab();
      expect(input.value).toBe(left);
      expect(form.settings()[field] ?? undefined).toEqual(value);
    },
  );
});

describe("range input", () => {
  it.each([
    { props: { title: "T", value: "0.5" }, label: "T" },
    { props: { value: "0.5" }, label: "0.5" },
    { props: { value: 0 }, label: "0" },
    { props: {}, label: "" },
  ])("labels itself with the title, else the value: $label", ({ props, label }) => {
    const { container } = render(
      <InputRange onChange={() => {}} min="0" max="1" step="0.1" className="extra" {...props} />,
    );
    const box = container.firstElementChild as HTMLElement;
    expect(box.textContent).toBe(label);
    expect(box.className).toMatch(/input-range.* extra$/);
  });

  it("passes its bounds on and reports a move", () => {
    let moved = "";
    const { container } = render(
      <InputRange onChange={(e) => (moved = e.currentTarget.value)} title="t" value="1" min="-2" max="2" step="0.1" />,
    );
    const input = container.querySelector("input") as HTMLInputElement;
    expect([input.min, input.max, input.step, input.title, input.value]).toEqual(["-2", "2", "0.1", "t", "1"]);
    fireEvent.change(input, { target: { value: "1.5" } });
    expect(moved).toBe("1.5");
  });
});
