import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { isPaletteEscape } from "../utils/hotkeys";
import { placeInWindow } from "./popover-place";
import styles from "./ui-lib.module.css";

export interface PopoverProps {
  children?: ReactNode;
  content?: ReactNode;
  open?: boolean;
  onClose?: () => void;
}

// The open content is drawn on the body, above the page and its dialogs, where no scrolling or
// clipping box of the anchor's can cut it, and placed inside the window beside its anchor.
export function Popover(props: PopoverProps) {
  const anchor = useRef<HTMLDivElement>(null);
  const box = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<{ top: number; left: number } | null>(null);
  const onCloseRef = useRef(props.onClose);
  useEffect(() => {
    onCloseRef.current = props.onClose;
  });

  // The popover is the top layer: an Escape closes it and leaves the dialog or page beneath open
  // (they see the press as the popover's). The palette, when it opens above, keeps its own.
  useEffect(() => {
    if (!props.open) return;
    const onKeyDown = (e: KeyboardEvent) => {
      if (e.key === "Escape" && !e.repeat && !isPaletteEscape(e)) onCloseRef.current?.();
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [props.open]);

  useLayoutEffect(() => {
    const content = box.current;
    if (!props.open || !content) return;
    const update = () => {
      const at = anchor.current?.getBoundingClientRect();
      if (!at) return;
      setPlace(
        placeInWindow(
          at,
          { width: content.offsetWidth, height: content.offsetHeight },
          { width: innerWidth, height: innerHeight },
        ),
      );
    };
    update();
    // The content may load after it opens (the emoji picker does) and the window may change.
    const resized = new ResizeObserver(update);
    resized.observe(content);
    window.addEventListener("resize", update);
    return () => {
      resized.disconnect();
      window.removeEventListener("resize", update);
      setPlace(null);
    };
  }, [props.open]);

  return (
    <div className={styles.popover} ref={anchor}>
      {props.children}
      {props.open &&
        createPortal(
          <div
            className={styles["popover-content"]}
            ref={box}
            data-popover-open
            style={place ? { top: place.top, left: place.left } : { top: 0, left: 0, visibility: "hidden" }}
          >
            <div className={styles["popover-mode"]} onClick={props.onClose}></div>
            {props.content}
          </div>,
          document.body,
        )}
    </div>
  );
}
