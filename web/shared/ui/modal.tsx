// The dialog box and its imperative form, which brings a backdrop and its own root.
import { useEffect, useId, useRef, type ReactNode } from "react";
import { Locale } from "../locales/locale";
import { isOverlayEscape } from "../utils/hotkeys";
import { createDetachedRoot } from "./detached-root";
import { useDialogFocus } from "./dialog-focus";
import { CloseIcon } from "./icons";
import styles from "./ui-lib.module.css";

export interface ModalProps {
  title?: ReactNode;
  children?: ReactNode;
  actions?: ReactNode[];
  onClose?: () => void;
}

export function Modal(props: ModalProps) {
  const container = useRef<HTMLDivElement>(null);
  const titleId = useId();
  useDialogFocus(container);
  const onCloseRef = useRef(props.onClose);
  useEffect(() => {
    onCloseRef.current = props.onClose;
  });
  useEffect(() => {
    // Not consumed: other Escape listeners on the page run too, and every open Modal closes; only
    // the palette and popovers, which open above dialogs, keep their Escape to themselves. A held key closes only
    // what was open when it went down, not a dialog opened while it is held.
    const onKeyDown = (e: KeyboardEvent) => {
      if (e.key === "Escape" && !e.repeat && !isOverlayEscape(e)) onCloseRef.current?.();
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, []);

  return (
    <div
      className={styles["modal-container"]}
      role="dialog"
      aria-modal="true"
      aria-labelledby={titleId}
      ref={container}
    >
      <div className={styles["modal-header"]}>
        <div className={styles["modal-title"]} id={titleId}>
          {props.title}
        </div>
        <div className={styles["modal-header-actions"]}>
          <button
            type="button"
            className={styles["modal-header-action"]}
            onClick={props.onClose}
            aria-label={Locale.UI.Close}
            title={Locale.UI.Close}
          >
            <CloseIcon />
          </button>
        </div>
      </div>
      {/* focusable, so that the keyboard scrolls a body without controls of its own */}
      <div className={styles["modal-content"]} tabIndex={-1} data-dialog-body>
        {props.children}
      </div>
      <div className={styles["modal-footer"]}>
        <div className={styles["modal-actions"]}>
          {props.actions?.map((action, i) => (
            <div key={i} className={styles["modal-action"]}>
              {action}
            </div>
          ))}
        </div>
      </div>
    </div>
  );
}

/** Shows a Modal over a backdrop; backdrop click, the close icon and Escape close it. */
export function openModal(props: ModalProps): void {
  const host = createDetachedRoot("modal-mode");
  const close = () => {
    props.onClose?.();
    host.remove();
  };
  host.element.addEventListener("click", (e) => {
    if (e.target === host.element) close();
  });
  host.render(<Modal {...props} onClose={close} />);
}
