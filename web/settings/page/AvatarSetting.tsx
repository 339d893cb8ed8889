// The avatar row's control: the box opens the picker; the delete button clears the avatar.
import { useState } from "react";
import { IconButton } from "../../shared/ui/IconButton";
import { DeleteIcon } from "../../shared/ui/icons";
import { Popover } from "../../shared/ui/Popover";
import { useConfigStore } from "../../engine/stores/config-store";
import { Locale } from "../../shared/locales/locale";
import { Avatar, AvatarPicker } from "../emoji/Avatar";
import styles from "../settings.module.css";

export function AvatarSetting() {
  const avatar = useConfigStore((s) => s.avatar);
  const update = useConfigStore((s) => s.update);
  const [pickerOpen, setPickerOpen] = useState(false);

  return (
    <div style={{ display: "flex", alignItems: "center" }}>
      <Popover
        open={pickerOpen}
        onClose={() => setPickerOpen(false)}
        content={
          <AvatarPicker
            onEmojiClick={(unified) => {
              update((config) => {
                config.avatar = unified;
              });
              setPickerOpen(false);
            }}
          />
        }
      >
        <button
          type="button"
          className={styles.avatar}
          aria-label={Locale.Settings.Avatar}
          onClick={() => setPickerOpen(true)}
        >
          <Avatar avatar={avatar} />
        </button>
      </Popover>
      <IconButton
        icon={<DeleteIcon />}
        title={Locale.Chat.Actions.Delete}
        onClick={() =>
          update((config) => {
            config.avatar = null;
          })
        }
      />
    </div>
  );
}
