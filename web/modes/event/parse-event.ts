export function parseEvent(_text: string, _now?: Date): string {
  throw new Error("the event parser is not built yet");
}
