import { Locale } from "../../shared/locales/locale";
import { copyOrSayFailed } from "../../shared/ui/copy-notice";
import { saveTextFile } from "../../shared/utils/files";
import { Markdown } from "../markdown/Markdown";
import { ExportActions } from "./ExportActions";
import { jsonExportDocument, jsonPreviewMarkdown } from "./export-text";
import styles from "./exporter.module.css";
import type { ExportPreviewProps } from "./MarkdownExportPreview";

export function JsonExportPreview({ messages, topic }: ExportPreviewProps) {
  const doc = jsonExportDocument(messages, topic, Locale.FineTuned.Sysmessage);
  const text = JSON.stringify(doc);
  const copy = () => void copyOrSayFailed(text);
  return (
    <>
      <ExportActions messages={messages} copy={copy} download={() => void saveTextFile(text, `${topic}.json`)} />
      <div className={`markdown-body ${styles["export-json"]}`} onClick={copy}>
        <Markdown content={jsonPreviewMarkdown(doc)} whole />
      </div>
    </>
  );
}
