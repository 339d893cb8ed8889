import { useNavigate } from "react-router";
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { CloseIcon } from "../../shared/ui/icons";

export function ModesPageHeader() {
  const navigate = useNavigate();
  return (
    <div className="window-header">
      <div className="window-header-title">
        <div className="window-header-main-title">{Locale.Mode.Page.Title}</div>
      </div>
      <div className="window-actions">
        <div className="window-action-button">
          <IconButton icon={<CloseIcon />} bordered title={Locale.UI.Close} onClick={() => navigate(-1)} />
        </div>
      </div>
    </div>
  );
}
