// A code block with its copy button, and a diagram box above it when its language is mermaid.
import { useEffect, useRef, useState, type ReactNode } from "react";
import { useDebouncedCallback } from "use-debounce";
import { Locale } from "../../shared/locales/locale";
import { toast } from "../../shared/ui/toast";
import { copyOrSayFailed } from "../../shared/ui/copy-notice";
import { MermaidDiagram } from "./MermaidDiagram";

const DETECT_WAIT_MS = 600;

function renderedText(el: HTMLElement): string {
  // jsdom has no innerText; the button is empty, so the text content is the code alone.
  return typeof el.innerText === "string" ? el.innerText : (el.textContent ?? "");
}

export function CodeBlock({ children }: { children?: ReactNode }) {
  const ref = useRef<HTMLPreElement>(null);
  const [diagram, setDiagram] = useState("");

  // While a reply streams, requests keep arriving; only the quiet one 600 ms after the last looks.
  const detect = useDebouncedCallback(() => {
    const code = ref.current?.querySelector<HTMLElement>("code.language-mermaid");
    if (code) setDiagram(renderedText(code));
  }, DETECT_WAIT_MS);

  useEffect(() => {
    const timer = setTimeout(detect, 1);
    return () => clearTimeout(timer);
  }, [children, detect]);

  // The toast says it (a status, so screen readers hear it too); a failure has its own.
  // The code alone: an engine may count the button, a box of its own, as a line of the block's text.
  const copy = () => {
    const block = ref.current;
    if (!block) return;
    const code = block.querySelector<HTMLElement>(":scope > code");
    void copyOrSayFailed(code ? renderedText(code) : (block.textContent ?? "")).then(
      (copied) => copied && toast(Locale.Copy.Success),
    );
  };

  return (
    <>
      {diagram && <MermaidDiagram key={diagram} code={diagram} />}
      <pre ref={ref}>
        {/* A button, so the keyboard reaches it; its label is drawn by the stylesheet. */}
        <button type="button" className="copy-code-button" onClick={copy} aria-label={Locale.Labels.CopyCode} />
        {children}
      </pre>
    </>
  );
}
