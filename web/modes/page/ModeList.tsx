import type { Mode } from "../../engine/records";
import { ModeCard, type ModeCardProps } from "./ModeCard";

export function ModeList({ modes, ...actions }: { modes: readonly Mode[] } & Omit<ModeCardProps, "mode">) {
  return (
    <div>
      {modes.map((mode) => (
        <ModeCard key={mode.id} mode={mode} {...actions} />
      ))}
    </div>
  );
}
