import { Draggable } from "@hello-pangea/dnd";
import { ActionIcon, Menu } from "@mantine/core";
import { IconDots, IconEdit, IconPin, IconTrash } from "@tabler/icons-react";
import { memo, useEffect, useRef, useState, type KeyboardEvent } from "react";
import { LayoutStyles } from "../../shared/frame/layout-styles";
import { Locale } from "../../shared/locales/locale";
import { confirmDialog } from "../../shared/ui/confirm-dialog";
import type { Mode, Session } from "../../engine/records";
import { ChatAvatar } from "../ChatAvatar";
import { generateSessionTitle } from "./session-title";
import { shortenTitle } from "./title-rules";

export interface ChatItemProps {
  title: string;
  count: number;
  id: string;
  index: number;
  selected: boolean;
  narrow: boolean;
  mode: Mode | undefined;
  session: Session;
  onClick: () => void;
  onDelete: () => void;
  onRename?: () => void;
  onPin?: () => void;
}

const ROW_STYLE = {
  display: "flex",
  alignItems: "center",
  justifyContent: "space-between",
  padding: "12px 16px",
  minHeight: 50,
  cursor: "pointer",
} as const;

const BUTTON_STYLE = {
  border: "none",
  background: "none",
  padding: 0,
  flex: 1,
  minWidth: 0,
  display: "flex",
  overflow: "hidden",
  cursor: "pointer",
  font: "inherit",
  color: "inherit",
  textAlign: "left",
} as const;

// A narrow row is about 50 px wide: its padding would leave the avatar and count no room.
const NARROW_ROW_STYLE = { ...ROW_STYLE, padding: 0, justifyContent: "center" } as const;
const NARROW_BUTTON_STYLE = {
  ...BUTTON_STYLE,
  justifyContent: "center",
  alignSelf: "stretch",
  alignItems: "center",
} as const;

const TITLE_STYLE = {
  overflow: "hidden",
  textOverflow: "ellipsis",
  whiteSpace: "nowrap",
  fontSize: 14,
  fontWeight: "bold",
} as const;

/** One session row: click to open, menu to delete, the whole row drags. */
function ChatItemRow(props: ChatItemProps) {
  const { session, selected, narrow } = props;
  const [menuOpen, setMenuOpen] = useState(false);
  const asked = useRef(false);
  const rowRef = useRef<HTMLDivElement | null>(null);

  useEffect(() => {
    generateSessionTitle(session, asked);
  }, [session]);

  useEffect(() => {
    if (selected) rowRef.current?.scrollIntoView?.({ block: "center" });
  }, [selected]);

  const onKeyDown = (e: KeyboardEvent<HTMLButtonElement>) => {
    if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      if (!e.repeat) props.onClick();
    }
  };

  const classes = [LayoutStyles["chat-item"], selected && LayoutStyles["chat-item-selected"]].filter(Boolean).join(" ");
  return (
    // The row is all button, so drags must be allowed to start on it.
    <Draggable draggableId={props.id} index={props.index} disableInteractiveElementBlocking>
      {(provided) => (
        <div
          ref={(el) => {
            provided.innerRef(el);
            rowRef.current = el;
          }}
          {...provided.draggableProps}
          {...provided.dragHandleProps}
          className={classes}
          title={`${props.title}\n${Locale.ChatItem.ChatItemCount(props.count)}`}
          style={{ ...(narrow ? NARROW_ROW_STYLE : ROW_STYLE), ...provided.draggableProps.style }}
          data-testid="chat-item"
        >
          <button
            type="button"
            tabIndex={0}
            style={narrow ? NARROW_BUTTON_STYLE : BUTTON_STYLE}
            onClick={props.onClick}
            onKeyDown={onKeyDown}
          >
            {narrow ? (
              <div className={LayoutStyles["chat-item-narrow"]}>
                <div className={`${LayoutStyles["chat-item-avatar"]} no-dark`}>
                  {props.mode && <ChatAvatar avatar={props.mode.avatar} />}
                </div>
                <div className={LayoutStyles["chat-item-narrow-count"]}>{props.count}</div>
              </div>
            ) : (
              <div style={TITLE_STYLE}>{shortenTitle(props.title)}</div>
            )}
          </button>
          {!narrow && (
            <Menu opened={menuOpen} onChange={setMenuOpen} position="bottom-end" withArrow>
              <Menu.Target>
                <ActionIcon
                  variant="subtle"
                  size="sm"
                  style={{ flexShrink: 0, marginLeft: 8 }}
                  aria-label={Locale.Labels.SessionMenu}
                  onClick={(e) => {
                    e.stopPropagation();
                    setMenuOpen((o) => !o);
                  }}
                >
                  <IconDots width={16} height={16} />
                </ActionIcon>
              </Menu.Target>
              <Menu.Dropdown>
                <Menu.Item leftSection={<IconEdit size={16} />} onClick={() => props.onRename?.()}>
                  Rename
                </Menu.Item>
                <Menu.Item leftSection={<IconPin size={16} />} onClick={() => props.onPin?.()}>
                  Pin
                </Menu.Item>
                <Menu.Item
                  color="red"
                  leftSection={<IconTrash size={16} />}
                  onClick={async () => {
                    if (await confirmDialog(Locale.Home.DeleteChat)) props.onDelete();
                  }}
                >
                  Delete
                </Menu.Item>
              </Menu.Dropdown>
            </Menu>
          )}
        </div>
      )}
    </Draggable>
  );
}

// The handlers are made afresh by the list on every render but depend only on the row's position
// and selection, which are compared; so a reply streaming into one session re-renders one row.
function sameRow(a: ChatItemProps, b: ChatItemProps): boolean {
  return (Object.keys(a) as (keyof ChatItemProps)[]).every((k) => typeof a[k] === "function" || a[k] === b[k]);
}

export const ChatItem = memo(ChatItemRow, sameRow);
