import { afterEach, describe, expect, it, vi } from "vitest";
import { configureLogger, logger } from "./logger";

afterEach(() => configureLogger("production"));

describe("logger", () => {
  it("writes coloured lines in development and test", () => {
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    configureLogger("test");
    logger.info("[Tag]", { a: 1 }, "x");
    logger.debug({ b: 2 });
    logger.query({ q: 1 });
    logger.response("done");
    expect(log.mock.calls).toEqual([
      ["\x1b[90m[Tag]\x1b[0m", '{"a":1}', "x"],
      ['\x1b[36m{"b":2}\x1b[0m'],
      ["🚀", '{"q":1}'],
      ["🪂", "done"],
    ]);
  });

  it.each(["production", "staging", ""])("is silent for %j", (env) => {
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    configureLogger(env);
    logger.info("x");
    logger.debug("x");
    logger.query("x");
    logger.response("x");
    expect(log).not.toHaveBeenCalled();
  });
});
