// The authentication debug page ("/debug"): sign-in state and token cache, refreshed every
// 2 s, and one test request to the AI chat service. It shows whether a token exists, never the token.
import { Button, Code, Paper, Stack, Text, Title } from "@mantine/core";
import { useEffect, useRef, useState } from "react";
import { getChatEndpoint } from "../shared/config/build-settings";
import { getCurrentToken, TOKEN_EXPIRY_KEY, TOKEN_KEY, USER_INFO_KEY } from "./token-cache";
import { useAuth, type AuthState } from "./use-auth";
import { textEntries } from "../engine/stored/text-entries";

const REFRESH_MS = 2000;
const TEST_MESSAGE = "Hello, this is a test message from the debug page.";

interface DebugRecord extends AuthState {
  hasToken: boolean;
  aiServiceUrl: string;
  localStorage: { authToken: string; authExpiry: string; authUserInfo: string };
}

async function buildRecord(auth: AuthState): Promise<DebugRecord> {
  const hasToken = (await getCurrentToken()) !== null;
  return {
    isLoggedIn: auth.isLoggedIn,
    userEmail: auth.userEmail,
    membership: auth.membership,
    isLoading: auth.isLoading,
    hasToken,
    aiServiceUrl: getChatEndpoint(),
    localStorage: {
      authToken: textEntries.getItem(TOKEN_KEY) ? "Present" : "Missing",
      authExpiry: textEntries.getItem(TOKEN_EXPIRY_KEY) || "Not set",
      authUserInfo: textEntries.getItem(USER_INFO_KEY) || "Not set",
    },
  };
}

async function testAiService(): Promise<string> {
  const token = await getCurrentToken();
  if (!token) return "❌ No authentication token available";
  try {
    const response = await fetch(getChatEndpoint(), {
      method: "POST",
      headers: { Authorization: `Bearer ${token}`, "Content-Type": "application/json" },
      body: JSON.stringify({ messages: [{ role: "user", content: TEST_MESSAGE }] }),
    });
    const body = await response.text();
    return response.ok
      ? `✅ AI Service test successful:\n${body}`
      : `❌ AI Service test failed (${response.status}):\n${body}`;
  } catch (error) {
    return `❌ AI Service test error: ${String(error)}`;
  }
}

export default function DebugAuth() {
  const auth = useAuth();
  const { isLoggedIn, userEmail, membership, isLoading } = auth;
  const [record, setRecord] = useState<DebugRecord | Record<string, never>>({});
  const [testing, setTesting] = useState(false);
  const [result, setResult] = useState("");
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    const current: AuthState = { isLoggedIn, userEmail, membership, isLoading };
    const refresh = async () => {
      const next = await buildRecord(current);
      if (mounted.current) setRecord(next);
    };
    void refresh();
    const timer = setInterval(() => void refresh(), REFRESH_MS);
    return () => clearInterval(timer);
  }, [isLoggedIn, userEmail, membership, isLoading]);

  const runTest = async () => {
    setTesting(true);
    setResult("Testing AI service...");
    try {
      const text = await testAiService();
      if (mounted.current) setResult(text);
    } finally {
      if (mounted.current) setTesting(false);
    }
  };

  return (
    <div style={{ padding: "20px", maxWidth: "800px", margin: "0 auto" }}>
      <Title order={2} mb="md">
        🔍 Authentication Debug
      </Title>
      <Paper p="md" mb="md">
        <Title order={3} mb="sm">
          Authentication State
        </Title>
        <Code block>{JSON.stringify(record, null, 2)}</Code>
      </Paper>
      <Paper p="md" mb="md">
        <Title order={3}>AI Service Test</Title>
        <Stack gap="md">
          <Button onClick={() => void runTest()} loading={testing} disabled={!isLoggedIn}>
            {isLoggedIn ? "Test AI Service" : "Login Required"}
          </Button>
          {result && <Code block>{result}</Code>}
        </Stack>
      </Paper>
      <Paper p="md">
        <Title order={3}>Instructions</Title>
        <Text size="sm">
          1. If not logged in, go to <b>/auth</b> to sign in
          <br />
          2. After login, come back to this page
          <br />
          3. Click {'"Test AI Service"'} to verify the integration
          <br />
          4. Check the console for detailed logs
        </Text>
      </Paper>
    </div>
  );
}
