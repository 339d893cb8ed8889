import { useCallback, useState, type UIEvent } from "react";
import { logger } from "../../app/utils/logger";
import { isDesktopScreen, isMobileScreen } from "../../app/utils/screen";
import { getCurrentMessages, setHasUserScrolled, useSessionStore } from "../../engine/session/session-store";
import styles from "../chat.module.css";
import { followEnd, initialWindow, pageDown, pageUp, type MessageWindow } from "./message-window";
import { Messages } from "./Messages";
import { activeMessages } from "./select-message";

export type ScrollPosition = "top" | "middle" | "bottom";

interface View {
  window: MessageWindow;
  position: ScrollPosition;
  count: number;
}

const END_SLACK = isMobileScreen ? 4 : 10;

/** The scrolling message area: pages its window as the view nears either end. */
export function ChatBody() {
  const count = useSessionStore((s) => activeMessages(s)?.length ?? 0);
  const [view, setView] = useState<View>({ window: initialWindow, position: "bottom", count });

  // Follow rule, applied while rendering so a new message is drawn in the same pass.
  if (view.count !== count) {
    const follow = count > view.count && view.position === "bottom";
    setView({ ...view, count, window: follow ? followEnd(view.window, count) : view.window });
  }

  const onScroll = useCallback((e: UIEvent<HTMLDivElement>) => {
    const el = e.currentTarget;
    const t = el.scrollTop;
    const h = el.clientHeight;
    const H = el.scrollHeight;
    const nearTop = t <= h;
    const viewEnd = t + h;
    const nearEnd = viewEnd >= H - h;
    if (viewEnd >= H - END_SLACK) {
      setView((v) => (v.position === "bottom" ? v : { ...v, position: "bottom" }));
      return;
    }
    setHasUserScrolled(true);
    const total = getCurrentMessages()?.length ?? 0;
    setView((v) => {
      let w = v.window;
      let position = v.position;
      if (nearTop) {
        const up = pageUp(w);
        if (up !== w) logger.debug("[Chat] pageUpAtom");
        w = up;
        position = "top";
      }
      if (nearEnd) {
        const down = pageDown(w, total);
        if (down !== w) logger.debug("[Chat] pageDownAtom");
        w = down;
      }
      if (!nearTop) position = "middle";
      return w === v.window && position === v.position ? v : { ...v, window: w, position };
    });
  }, []);

  const onTouchStart = useCallback(() => {
    if (!isDesktopScreen) setHasUserScrolled(true);
  }, []);

  return (
    <div id="chat-scroll" className={styles["chat-body"]} onScroll={onScroll} onTouchStart={onTouchStart}>
      <Messages window={view.window} />
    </div>
  );
}
