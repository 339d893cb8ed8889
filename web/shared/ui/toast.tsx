import type { ReactNode } from "react";
import { createDetachedRoot } from "./detached-root";
import styles from "./ui-lib.module.css";

export interface ToastAction {
  text: string;
  onClick: () => void;
}

const FADE_MS = 300;

/** Shows a toast on its own root; it closes after durationMs or at once when its action is clicked. */
export function toast(content: ReactNode, action?: ToastAction, durationMs = 3000): void {
  const host = createDetachedRoot(styles.show);
  let closing = false;
  const close = () => {
    if (closing) return;
    closing = true;
    host.element.classList.add(styles.hide);
    setTimeout(() => host.remove(), FADE_MS);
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
