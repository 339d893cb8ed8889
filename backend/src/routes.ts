// Every feature module contributes its routes here.
import type { Route } from "./http.ts";
import { healthRoutes } from "./health.ts";
import { authRoutes } from "./auth/routes.ts";
import { chatRoutes } from "./chat/routes.ts";
import { shareRoutes } from "./share/routes.ts";
import { fontRoutes } from "./fonts.ts";

export function allRoutes(): Route[] {
  return [...healthRoutes(), ...authRoutes(), ...chatRoutes(), ...shareRoutes(), ...fontRoutes()];
}
