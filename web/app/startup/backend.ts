// First step of start-up: the hosted-backend client (a missing setting throws here and stops the
// page), then the authentication service on top of it.
import { authService } from "../../accounts/auth-service";
import { getBackendClient } from "../../accounts/backend-client";

export const backendClient = getBackendClient();
export { authService };
