import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { DownloadIcon } from "../../shared/ui/icons";
import type { Mode } from "../../engine/records";
import { UploadIcon } from "./UploadIcon";
import { exportModes, importModes } from "./mode-files";

export function ModeFileButtons({ listed }: { listed: readonly Mode[] }) {
  return (
    <div style={{ display: "flex" }}>
      <div className="window-action-button">
        <IconButton icon={<DownloadIcon />} bordered text={Locale.UI.Export} onClick={() => void exportModes(listed)} />
      </div>
      <div className="window-action-button">
        <IconButton icon={<UploadIcon />} bordered text={Locale.UI.Import} onClick={() => void importModes()} />
      </div>
    </div>
  );
}
