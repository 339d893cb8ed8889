// Colour-coded debug logger; silenced at start-up outside development and test builds.
import { getRuntimeEnvironment } from "../config/build-settings";

const GREY = "\x1b[90m";
const CYAN = "\x1b[36m";
const RESET = "\x1b[0m";

function asText(value: unknown): string {
  return typeof value === "string" ? value : JSON.stringify(value);
}

type LogFn = (first: unknown, ...rest: unknown[]) => void;

export interface Logger {
  info: LogFn;
  debug: LogFn;
  query: (value: unknown) => void;
  response: (value: unknown) => void;
}

const active: Logger = {
  info: (first, ...rest) => console.log(`${GREY}${asText(first)}${RESET}`, ...rest.map(asText)),
  debug: (first, ...rest) => console.log(`${CYAN}${asText(first)}${RESET}`, ...rest.map(asText)),
  query: (value) => console.log("🚀", asText(value)),
  response: (value) => console.log("🪂", asText(value)),
};

export const logger: Logger = { ...active };

const noop = () => {};

/** Switches the logger on or off for the given runtime environment. */
export function configureLogger(environment: string = getRuntimeEnvironment()): void {
  const on = environment === "development" || environment === "test";
  logger.info = on ? active.info : noop;
  logger.debug = on ? active.debug : noop;
  logger.query = on ? active.query : noop;
  logger.response = on ? active.response : noop;
}

// Silent from the first line in builds that are neither development nor test; the entry module
// confirms the setting once more in its start-up order.
configureLogger();
