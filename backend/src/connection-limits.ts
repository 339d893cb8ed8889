// Bounds on the backend's connections: how many may be open at once, how long one may idle between
// requests, and how long one lives. Any neighbour can open connections to a loopback port and hold
// them; each holds memory and a slot, so none may be held for as long as its sender likes.
import type { FastifyInstance } from "fastify";
import type { Socket } from "node:net";

export interface ConnectionLimits {
  maxConnections: number;
  /** A connection takes no request after this; an idle one is closed then, a busy one after its answer. */
  lifeMs: number;
  /** An answer still running that long after the connection's life ends is cut. */
  graceMs: number;
}

function fromEnv(name: string, fallback: number): number {
  const value = Number(process.env[name]);
  return Number.isFinite(value) && value > 0 ? Math.floor(value) : fallback;
}

export function connectionLimitsFromEnv(): ConnectionLimits {
  return {
    // The app's pages open a few each; a browser keeps six per host.
    maxConnections: fromEnv("BACKEND_MAX_CONNECTIONS", 128),
    lifeMs: fromEnv("BACKEND_CONNECTION_LIFE_MS", 60_000),
    graceMs: fromEnv("BACKEND_CONNECTION_GRACE_MS", 5 * 60_000),
  };
}

/** Idle time between two requests of one connection (Node's own default; Fastify's is 72 s). */
export const KEEP_ALIVE_MS = 5_000;
export const MAX_REQUESTS_PER_CONNECTION = 1_000;

export function boundConnections(app: FastifyInstance, limits: ConnectionLimits): void {
  const server = app.server;
  server.maxConnections = limits.maxConnections;
  // Requests under way on each connection, and the connections past their life.
  const busy = new WeakMap<Socket, number>();
  const expired = new WeakSet<Socket>();

  server.on("connection", (socket: Socket) => {
    const life = setTimeout(() => {
      expired.add(socket);
      if (!busy.get(socket)) socket.end();
    }, limits.lifeMs);
    const end = setTimeout(() => socket.destroy(), limits.lifeMs + limits.graceMs);
    life.unref();
    end.unref();
    socket.once("close", () => {
      clearTimeout(life);
      clearTimeout(end);
    });
  });

  app.addHook("onRequest", async (request, reply) => {
    const socket = request.raw.socket;
    busy.set(socket, (busy.get(socket) ?? 0) + 1);
    // The answer tells the client this connection ends with it.
    if (expired.has(socket)) reply.header("connection", "close");
    reply.raw.once("close", () => {
      const left = (busy.get(socket) ?? 1) - 1;
      busy.set(socket, left);
      if (left === 0 && expired.has(socket)) socket.end();
    });
  });
}
