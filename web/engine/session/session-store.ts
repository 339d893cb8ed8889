// The session store's public face: its state, reads, writes by id, the lifecycle and the reply controllers.
export * from "./session-state";
export * from "./session-reads";
export * from "./session-writes";
export * from "./session-lifecycle";
export * from "./reply-controllers";
