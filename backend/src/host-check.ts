// Answers only requests addressed to this machine by a loopback name. A page on another site can
// make its own host name resolve to 127.0.0.1 (DNS rebinding); its requests then carry that name.
import type { FastifyReply, FastifyRequest } from "fastify";

const LOOPBACK_HOSTS = new Set(["127.0.0.1", "localhost", "[::1]"]);

export function hostName(hostHeader: string | undefined): string {
  if (!hostHeader) return "";
  const host = hostHeader.trim().toLowerCase();
  if (host.startsWith("[")) return host.slice(0, host.indexOf("]") + 1);
  const colon = host.lastIndexOf(":");
  return colon < 0 ? host : host.slice(0, colon);
}

export async function loopbackHostOnly(request: FastifyRequest, reply: FastifyReply) {
  if (!LOOPBACK_HOSTS.has(hostName(request.headers.host))) {
    return reply.code(421).type("text/plain; charset=utf-8").send("Misdirected request");
  }
}
