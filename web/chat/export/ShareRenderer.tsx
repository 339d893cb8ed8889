// Draws the messages to share off screen with the Markdown view and hands back what was drawn,
// once every message is drawn in its final form (their Markdown is parsed apart from the page).
import { useEffect, useRef } from "react";
import { EXPORT_MARKDOWN_CLASS } from "../../shared/constants";
import { Markdown } from "../markdown/Markdown";
import { readRenderedMessages, type RenderedMessage } from "./rendered-messages";

export interface ShareRendererProps {
  messages: readonly { role: string; content: string }[];
  onRender: (items: RenderedMessage[]) => void;
}

export function ShareRenderer({ messages, onRender }: ShareRendererProps) {
  const ref = useRef<HTMLDivElement>(null);
  const handedOver = useRef(false);

  useEffect(() => {
    const root = ref.current;
    if (!root || handedOver.current) return;
    const handOver = () => {
      const drawn = root.querySelectorAll(`.${EXPORT_MARKDOWN_CLASS}`);
      if (handedOver.current || drawn.length !== messages.length || root.querySelector("[aria-busy=true]")) return;
      // Once only: a re-render before the parent unmounts us must not share twice.
      handedOver.current = true;
      watch.disconnect();
      onRender(readRenderedMessages(drawn));
    };
    const watch = new MutationObserver(handOver);
    watch.observe(root, { subtree: true, childList: true, attributes: true, attributeFilter: ["aria-busy"] });
    handOver();
    return () => watch.disconnect();
  });

  return (
    <div ref={ref}>
      {messages.map((m, i) =>
        typeof m.content === "string" ? (
          <div key={i} id={`${m.role}:${i}`} className={EXPORT_MARKDOWN_CLASS}>
            <Markdown content={m.content} whole />
          </div>
        ) : null,
      )}
    </div>
  );
}
