// The editor's body: avatar, name and share link, then the mode's own model settings.
import { useState } from "react";
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { CopyIcon } from "../../shared/ui/icons";
import { ListCard, ListItem } from "../../shared/ui/list";
import { Popover } from "../../shared/ui/Popover";
import { copyOrSayFailed } from "../../shared/ui/copy-notice";
import type { Mode } from "../../engine/records";
import { ModelSettingsForm, type ModelSettingsChange } from "../../settings/edit/ModelSettingsForm";
import { Avatar, AvatarPicker } from "../../settings/emoji/Avatar";
import { checkName, MAX_NAME_LENGTH } from "./mode-checks";
import { modeShareLink } from "./share-link";

export interface ModeConfigProps {
  mode: Mode;
  updateMode: (mutator: (mode: Mode) => void) => void;
  readonly?: boolean;
}

export function ModeConfig({ mode, updateMode, readonly }: ModeConfigProps) {
  const [pickingAvatar, setPickingAvatar] = useState(false);
  const updateSettings = (change: ModelSettingsChange) => {
    if (readonly) return;
    updateMode((m) => {
      const settings = { ...m.AIModelSettings };
      change(settings);
      m.AIModelSettings = settings;
      m.useGlobalConfig = false;
    });
  };
  return (
    <>
      <ListCard>
        <ListItem title={Locale.Mode.Config.Avatar}>
          <Popover
            open={pickingAvatar}
            onClose={() => setPickingAvatar(false)}
            content={
              <AvatarPicker
                onEmojiClick={(code) => {
                  updateMode((m) => {
                    m.avatar = code;
                  });
                  setPickingAvatar(false);
                }}
              />
            }
          >
            <div onClick={() => setPickingAvatar(true)} data-testid="mode-avatar-button" className="clickable">
              <Avatar avatar={mode.avatar} />
            </div>
          </Popover>
        </ListItem>
        {/* The bound the stored document's check applies, by code points: a longer name would be cut at the next load. */}
        <ListItem title={Locale.Mode.Config.Name} subTitle={Locale.Mode.Config.NameLimit(MAX_NAME_LENGTH)}>
          <input
            type="text"
            aria-label={Locale.Mode.Config.Name}
            aria-description={Locale.Mode.Config.NameLimit(MAX_NAME_LENGTH)}
            value={mode.name ?? ""}
            onChange={(e) => {
              const name = checkName(e.currentTarget.value) ?? "";
              updateMode((m) => {
                m.name = name;
              });
            }}
          />
        </ListItem>
        <ListItem title={Locale.Mode.Config.Share.Title} subTitle={Locale.Mode.Config.Share.SubTitle}>
          <IconButton
            icon={<CopyIcon />}
            text={Locale.Mode.Config.Share.Action}
            onClick={() => void copyOrSayFailed(modeShareLink(mode.id))}
          />
        </ListItem>
      </ListCard>
      <ListCard>
        <ModelSettingsForm AIModelSettings={{ ...mode.AIModelSettings }} updateConfig={updateSettings} />
      </ListCard>
    </>
  );
}
