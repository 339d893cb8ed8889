import type { ReactNode } from "react";
import { createDetachedRoot } from "./detached-root";
import styles from "./ui-lib.module.css";

export interface ToastAction {
  text: string;
  onClick: () => void;
}

const FADE_MS = 300;

// Toasts that show at once stand one above the other, the newest lowest, so each one's action
// stays within reach for as long as it lasts. The stack goes with its last toast.
let stack: HTMLDivElement | null = null;

function toastStack(): HTMLDivElement {
  if (!stack?.isConnected) {
    stack = document.createElement("div");
    stack.className = styles["toast-stack"];
    document.body.appendChild(stack);
  }
  return stack;
}

/** Shows a toast on its own root; it closes after durationMs or at once when its action is clicked. */
export function toast(content: ReactNode, action?: ToastAction, durationMs = 3000): void {
  const host = createDetachedRoot(styles.show, toastStack());
  let closing = false;
  const close = () => {
    if (closing) return;
    closing = true;
    host.element.classList.add(styles.hide);
    setTimeout(() => {
      const from = host.element.parentElement;
      host.remove();
      if (from && from === stack && from.childElementCount === 0) {
        from.remove();
        stack = null;
      }
    }, FADE_MS);
  };
  host.render(
    <div className={styles["toast-container"]}>
      <div className={styles["toast-content"]} role="status">
        <span>{content}</span>
        {action && (
          <button
            className={styles["toast-action"]}
            onClick={() => {
              action.onClick();
              close();
            }}
          >
            {action.text}
          </button>
        )}
      </div>
    </div>,
  );
  setTimeout(close, durationMs);
}
