import { Locale } from "../../shared/locales/locale";
import { copyOrSayFailed } from "../../shared/ui/copy-notice";
import { saveTextFile } from "../../shared/utils/files";
import type { Message } from "../../engine/records";
import { ExportActions } from "./ExportActions";
import { markdownExport } from "./export-text";
import styles from "./exporter.module.css";

export interface ExportPreviewProps {
  messages: Message[];
  topic: string;
}

export function MarkdownExportPreview({ messages, topic }: ExportPreviewProps) {
  const text = markdownExport(messages, topic, { user: Locale.Export.UserMessage, ai: Locale.Export.SystemMessage });
  return (
    <>
      <ExportActions
        messages={messages}
        showCopy
        copy={() => void copyOrSayFailed(text)}
        download={() => void saveTextFile(text, `${topic}.md`)}
      />
      <div className="markdown-body">
        <pre className={styles["export-content"]}>{text}</pre>
      </div>
    </>
  );
}
