// Stand-in for the calendar's event-edit page: answers with the query fields it was opened with,
// so a test (or a curious user) can follow an event link and read back what it carried.
import type { FastifyInstance } from "fastify";

export async function calendarRoutes(app: FastifyInstance) {
  app.get("/calendar/u/0/r/eventedit", async (request) => {
    const query = new URL(request.url, "http://localhost").searchParams;
    return { query: Object.fromEntries(query) };
  });
}
