// One scrolling page of settings; every control writes into the settings store at once.
import { useState } from "react";
import { useNavigate } from "react-router";
import { PagePath } from "../../shared/constants";
import { DragRegionAttribute } from "../../shared/frame/drag-region";
import { currentLanguage, LanguageCodes, LanguageNames, setLanguage } from "../../shared/locales/language";
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { CloseIcon, EditIcon } from "../../shared/ui/icons";
import { ListCard, ListItem } from "../../shared/ui/list";
import { Select } from "../../shared/ui/Select";
import { FontSizeRange, SendKey, Theme, type AppConfig } from "../../engine/records";
import { useConfigStore } from "../../engine/stores/config-store";
import { InputRange } from "../edit/InputRange";
import { ModelSettingsForm } from "../edit/ModelSettingsForm";
import { promptSearchIndex } from "../prompt-library/prompt-search-index";
import { promptIds, usePromptStore } from "../prompt-library/prompt-store";
import { PromptListModal } from "../prompt-library/PromptListModal";
import styles from "../settings.module.css";
import { AvatarSetting } from "./AvatarSetting";
import { DangerZone } from "./DangerZone";
import { useEscapeHome } from "./use-escape-home";

function useSetting() {
  const update = useConfigStore((s) => s.update);
  return <K extends keyof AppConfig>(key: K, value: AppConfig[K]) =>
    update((config) => {
      (config as AppConfig)[key] = value;
    });
}

export function SettingsPage() {
  const navigate = useNavigate();
  useEscapeHome();
  const config = useConfigStore();
  const set = useSetting();
  const userPromptCount = usePromptStore((s) => promptIds(s.prompts).length);
  const [promptListOpen, setPromptListOpen] = useState(false);

  return (
    <>
      <div className="window-header" {...{ [DragRegionAttribute]: true }}>
        <div className="window-header-title">
          <div className="window-header-main-title">{Locale.Settings.Title}</div>
          <div className="window-header-sub-title">{Locale.Settings.SubTitle}</div>
        </div>
        <div className="window-actions">
          <div className="window-action-button"></div>
          <div className="window-action-button"></div>
          <div className="window-action-button">
            <IconButton
              icon={<CloseIcon />}
              onClick={() => void navigate(PagePath.Home)}
              bordered
              title={Locale.UI.Close}
            />
          </div>
        </div>
      </div>
      <div className={styles.settings}>
        <ListCard>
          <ListItem title={Locale.Settings.Avatar}>
            <AvatarSetting />
          </ListItem>
          <ListItem title={Locale.Settings.SendKey}>
            <Select value={config.submitKey} onChange={(e) => set("submitKey", e.currentTarget.value as SendKey)}>
              {Object.values(SendKey).map((key) => (
                <option value={key} key={key}>
                  {key}
                </option>
              ))}
            </Select>
          </ListItem>
          <ListItem title={Locale.Settings.Theme}>
            <Select value={config.theme} onChange={(e) => set("theme", e.currentTarget.value as Theme)}>
              {Object.values(Theme).map((theme) => (
                <option value={theme} key={theme}>
                  {theme}
                </option>
              ))}
            </Select>
          </ListItem>
          <ListItem title={Locale.Settings.Lang.Name}>
            <Select value={currentLanguage()} onChange={(e) => setLanguage(e.currentTarget.value)}>
              {LanguageCodes.map((code) => (
                <option value={code} key={code}>
                  {LanguageNames[code]}
                </option>
              ))}
            </Select>
          </ListItem>
          <ListItem title={Locale.Settings.FontSize.Title} subTitle={Locale.Settings.FontSize.SubTitle}>
            <InputRange
              title={`${config.fontSize ?? 14}px`}
              value={config.fontSize}
              min={String(FontSizeRange.min)}
              max={String(FontSizeRange.max)}
              step="1"
              onChange={(e) => set("fontSize", Number.parseInt(e.currentTarget.value, 10))}
            />
          </ListItem>
          <ListItem
            title={Locale.Settings.AutoGenerateTitle.Title}
            subTitle={Locale.Settings.AutoGenerateTitle.SubTitle}
          >
            <input
              type="checkbox"
              checked={config.enableAutoGenerateTitle}
              onChange={(e) => set("enableAutoGenerateTitle", e.currentTarget.checked)}
            />
          </ListItem>
        </ListCard>

        <ListCard>
          <ListItem title={Locale.Settings.Mode.Builtin.Title} subTitle={Locale.Settings.Mode.Builtin.SubTitle}>
            <input
              type="checkbox"
              checked={config.hideBuiltinModes}
              onChange={(e) => set("hideBuiltinModes", e.currentTarget.checked)}
            />
          </ListItem>
        </ListCard>

        <ListCard>
          <ListItem title={Locale.Settings.Prompt.Disable.Title} subTitle={Locale.Settings.Prompt.Disable.SubTitle}>
            <input
              type="checkbox"
              checked={config.disablePromptHint}
              onChange={(e) => set("disablePromptHint", e.currentTarget.checked)}
            />
          </ListItem>
          <ListItem
            title={Locale.Settings.Prompt.List}
            subTitle={Locale.Settings.Prompt.ListCount(promptSearchIndex.count.builtin, userPromptCount)}
          >
            <IconButton
              icon={<EditIcon />}
              text={Locale.Settings.Prompt.Edit}
              onClick={() => setPromptListOpen(true)}
            />
          </ListItem>
        </ListCard>

        <ListCard>
          <ListItem title={Locale.Settings.CustomModel.Title} subTitle={Locale.Settings.CustomModel.SubTitle}>
            <input
              type="text"
              value={config.customModels}
              placeholder="model1,model2,model3"
              onChange={(e) => set("customModels", e.currentTarget.value)}
            />
          </ListItem>
        </ListCard>

        <ListCard>
          <ModelSettingsForm
            AIModelSettings={config.AIModelSettings}
            updateConfig={(change) => {
              const settings = { ...useConfigStore.getState().AIModelSettings };
              change(settings);
              set("AIModelSettings", settings);
            }}
          />
        </ListCard>

        {promptListOpen && <PromptListModal onClose={() => setPromptListOpen(false)} />}

        <DangerZone />
      </div>
    </>
  );
}
