export const E2E_BACKEND_PORT = 18787;
export const E2E_PREVIEW_PORT = 14173;
export const E2E_BACKEND_URL = `http://127.0.0.1:${E2E_BACKEND_PORT}`;
