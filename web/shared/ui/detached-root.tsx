// A React root on an element of its own, appended to the body, so imperative UI needs no host component.
import type { ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";

export interface DetachedRoot {
  element: HTMLDivElement;
  render: (node: ReactNode) => void;
  remove: () => void;
}

export function createDetachedRoot(className: string, parent: HTMLElement = document.body): DetachedRoot {
  const element = document.createElement("div");
  element.className = className;
  parent.appendChild(element);
  const root: Root = createRoot(element);
  let removed = false;
  return {
    element,
    render: (node) => {
      if (!removed) root.render(node);
    },
    remove: () => {
      if (removed) return;
      removed = true;
      root.unmount();
      element.remove();
    },
  };
}
