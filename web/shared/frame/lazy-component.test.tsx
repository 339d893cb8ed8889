import { cleanup, render, screen } from "@testing-library/react";
import { Component, useState, type ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { lazyComponent } from "./lazy-component";

class Catch extends Component<{ children: ReactNode }, { error: string | null }> {
  state = { error: null };
  static getDerivedStateFromError(e: Error) {
    return { error: e.message };
  }
  render() {
    return this.state.error ? <p>caught: {this.state.error}</p> : this.props.children;
  }
}

const Nothing = () => null;
const Hello = ({ name }: { name: string }) => <p>hello {name}</p>;

afterEach(cleanup);

describe("lazyComponent", () => {
  it.each([
    ["the default export", { default: Hello, Other: Nothing }],
    ["the first own export", { Hello, Other: Nothing }],
  ])("renders %s with its props after the loading block", async (_n, module) => {
    const View = lazyComponent<{ name: string }>(async () => module);
    render(<View name="you" />);
    expect(screen.getByText("Loading...")).toBeTruthy();
    expect(await screen.findByText("hello you")).toBeTruthy();
  });

  it("shares one load among instances", async () => {
    const loader = vi.fn(async () => ({ Hello }));
    const View = lazyComponent<{ name: string }>(loader);
    render(
      <>
        <View name="a" />
        <View name="b" />
      </>,
    );
    await screen.findByText("hello b");
    expect(loader).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["a module without a component", async () => ({})],
    ["a failed import", async () => Promise.reject(new Error("Dynamic import failed: No valid component found"))],
  ])("throws to the nearest boundary for %s", async (_n, loader) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const View = lazyComponent(loader);
    render(
      <Catch>
        <View />
      </Catch>,
    );
    expect(await screen.findByText("caught: Dynamic import failed: No valid component found")).toBeTruthy();
  });

  it("for a module gone with a replaced build, keeps its loading block and starts the new build", async () => {
    document.head.innerHTML = '<script type="module" src="/assets/index-Old.js"></script>';
    vi.stubGlobal(
      "fetch",
      async () => new Response('<script type="module" crossorigin src="/assets/index-New.js"></script>'),
    );
    const reload = vi.fn();
    vi.stubGlobal("location", { ...window.location, href: window.location.href, reload });
    vi.spyOn(console, "warn").mockImplementation(() => {});
    try {
      const View = lazyComponent(() => Promise.reject(new TypeError("Failed to fetch dynamically imported module")), {
        loading: () => <i>wait</i>,
      });
      render(
        <Catch>
          <View />
        </Catch>,
      );
      await vi.waitFor(() => expect(reload).toHaveBeenCalledTimes(1));
      expect(screen.getByText("wait")).toBeTruthy();
      expect(screen.queryByText(/caught/)).toBeNull();
    } finally {
      vi.unstubAllGlobals();
      document.head.innerHTML = "";
    }
  });

  it("shows the given loading component", async () => {
    const View = lazyComponent(() => new Promise(() => {}), { loading: () => <i>wait</i> });
    render(<View />);
    expect(screen.getByText("wait")).toBeTruthy();
  });
});

describe("lazyComponent once loaded", () => {
  it("draws in the first render after a preload, without the loading block", async () => {
    const View = lazyComponent<{ name: string }>(async () => ({ Hello }), { loading: () => <i>wait</i> });
    await View.preload();
    render(<View name="now" />);
    expect(screen.queryByText("wait")).toBeNull();
    expect(screen.getByText("hello now")).toBeTruthy();
  });

  it("keeps an instance that mounted while loading, with its state, after the load", async () => {
    let mounts = 0;
    const Counted = ({ name }: { name: string }) => {
      useState(() => ++mounts);
      return <p>hi {name}</p>;
    };
    const View = lazyComponent<{ name: string }>(async () => ({ Counted }));
    const { rerender } = render(<View name="a" />);
    await screen.findByText("hi a");
    rerender(<View name="b" />);
    expect(screen.getByText("hi b")).toBeTruthy();
    expect(mounts).toBe(1);
  });
});
