import { cleanup, render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ErrorBoundary, ErrorFallbackContext, type ErrorFallbackProps } from "./ErrorBoundary";

function Broken(): never {
  throw new Error("drawing failed");
}

const named = (name: string) =>
  function Fallback({ error }: ErrorFallbackProps) {
    return <p>{`${name}: ${error?.message}`}</p>;
  };

afterEach(cleanup);

describe("ErrorBoundary's fallback", () => {
  it.each<[string, (children: ReactNode) => ReactNode, string | null]>([
    [
      "its own, even under a provided one",
      (c) => (
        <ErrorFallbackContext value={named("frame")}>
          <ErrorBoundary fallback={named("own")}>{c}</ErrorBoundary>
        </ErrorFallbackContext>
      ),
      "own: drawing failed",
    ],
    [
      "the provided one when it has none",
      (c) => (
        <ErrorFallbackContext value={named("frame")}>
          <ErrorBoundary>{c}</ErrorBoundary>
        </ErrorFallbackContext>
      ),
      "frame: drawing failed",
    ],
    ["nothing without either", (c) => <ErrorBoundary>{c}</ErrorBoundary>, null],
  ])("is %s", (_label, wrap, shown) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { container } = render(
      wrap(
        <>
          <p>fine</p>
          <Broken />
        </>,
      ),
    );
    if (shown) expect(screen.getByText(shown)).toBeTruthy();
    else expect(container.textContent).toBe("");
    expect(screen.queryByText("fine")).toBeNull();
  });
});
