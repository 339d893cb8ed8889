// Copy, Download and Share of one export; Share renders the messages off screen and posts them.
import { useState } from "react";
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { CopyIcon, DownloadIcon, LoadingDotsIcon } from "../../shared/ui/icons";
import { toast } from "../../shared/ui/toast";
import { prettyJson } from "../../engine/reply/pretty-json";
import { serviceClient } from "../../engine/service/client";
import type { RenderedMessage } from "./rendered-messages";
import { showShareLink } from "./share-link";
import { ShareRenderer } from "./ShareRenderer";
import styles from "./exporter.module.css";

export interface ExportActionsProps {
  messages: readonly { role: string; content: string }[];
  showCopy?: boolean;
  copy?: () => void;
  download?: () => void;
}

function ShareIcon() {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" fill="none" xmlns="http://www.w3.org/2000/svg">
      <path
        d="M2.5 13c.5-4 3.5-6.5 8-6.5V4l3 3.5-3 3.5V8.5c-3.5 0-6 1.3-8 4.5z"
        stroke="currentColor"
        strokeWidth="1.3"
        strokeLinejoin="round"
      />
    </svg>
  );
}

const OFF_SCREEN = { position: "fixed", right: "200vw", pointerEvents: "none" } as const;

async function postShare(items: RenderedMessage[]): Promise<void> {
  try {
    const link = await serviceClient.share(items);
    if (link) showShareLink(link);
  } catch (error) {
    console.error("[Share]", error);
    toast(prettyJson(error));
  }
}

export function ExportActions({ messages, showCopy, copy, download }: ExportActionsProps) {
  // Each click on Share is its own run, with its own off-screen renderer.
  const [runs, setRuns] = useState<{ key: number; messages: ExportActionsProps["messages"] }[]>([]);
  const [running, setRunning] = useState(0);

  const share = () => {
    if (messages.length === 0) return;
    setRunning((n) => n + 1);
    setRuns((r) => [...r, { key: Date.now() + Math.random(), messages }]);
  };

  const onRendered = (key: number, items: RenderedMessage[]) => {
    setRuns((r) => r.filter((run) => run.key !== key));
    void postShare(items).finally(() => setRunning((n) => n - 1));
  };

  return (
    <div className={styles["preview-actions"]}>
      {showCopy && <IconButton text={Locale.Export.Copy} bordered shadow icon={<CopyIcon />} onClick={copy} />}
      <IconButton text={Locale.Export.Download} bordered shadow icon={<DownloadIcon />} onClick={download} />
      <IconButton
        text={Locale.Export.Share}
        bordered
        shadow
        icon={running > 0 ? <LoadingDotsIcon /> : <ShareIcon />}
        onClick={share}
      />
      {runs.map((run) => (
        <div key={run.key} style={OFF_SCREEN}>
          <ShareRenderer messages={run.messages} onRender={(items) => onRendered(run.key, items)} />
        </div>
      ))}
    </div>
  );
}
