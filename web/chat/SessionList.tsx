import { DragDropContext, Droppable, type DropResult } from "@hello-pangea/dnd";
import { useNavigate } from "react-router";
import { PagePath } from "../shared/constants";
import { useSessionStore } from "../engine/session/session-state";
import { deleteSessionById, selectSession } from "../engine/session/session-lifecycle";
import { ChatItem } from "./session-list/ChatItem";

/** The session list of the sidebar, in store order, reorderable by drag and drop. */
export function ChatList({ narrow = false }: { narrow?: boolean }) {
  const sessions = useSessionStore((s) => s.sessions);
  const activeSessionIndex = useSessionStore((s) => s.activeSessionIndex);
  const moveSession = useSessionStore((s) => s.moveSession);
  const navigate = useNavigate();

  const onDragEnd = (result: DropResult) => {
    const { source, destination } = result;
    if (!destination || destination.index === source.index) return;
    moveSession(source.index, destination.index);
  };

  return (
    <DragDropContext onDragEnd={onDragEnd}>
      <Droppable droppableId="chat-list">
        {(provided) => (
          <div ref={provided.innerRef} {...provided.droppableProps}>
            {sessions.map((session, i) => (
              <ChatItem
                key={session.id}
                title={session.topic}
                count={session.messages.length}
                id={session.id}
                index={i}
                selected={i === activeSessionIndex}
                narrow={narrow}
                mode={session.mode}
                session={session}
                onClick={() => {
                  if (i === activeSessionIndex) return;
                  void navigate(PagePath.Chat);
                  selectSession(i);
                }}
                // By id: the list may shift while the row's confirmation is open.
                onDelete={() => deleteSessionById(session.id)}
              />
            ))}
            {provided.placeholder}
          </div>
        )}
      </Droppable>
    </DragDropContext>
  );
}
