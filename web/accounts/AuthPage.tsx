// The sign-in page ("/auth"): e-mail and password of a Corvinate member account.
import { Button, Paper, PasswordInput, Stack, Text, TextInput, Title } from "@mantine/core";
import { useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { loadClientConfig } from "../shared/config/client-config";
import { PagePath } from "../shared/constants";
import { Locale } from "../shared/locales/locale";
import { authService } from "./auth-service";
import styles from "./auth.module.css";
import { isValidEmail, isValidPassword, validateEmail, validatePassword } from "./field-checks";
import { MEMBERSHIP_PAGE_URL } from "./links";
import { getMembershipLevel, loadMembershipInfo, saveMembershipInfo } from "./membership";
import { storeAuthToken } from "./token-cache";
import { useAuth } from "./use-auth";

const REDIRECT_DELAY_MS = 150;
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

export function AuthPage() {
  const navigate = useNavigate();
  const { isLoggedIn } = useAuth();
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [formMessage, setFormMessage] = useState("");
  const [emailMessage, setEmailMessage] = useState("");
  const [passwordMessage, setPasswordMessage] = useState("");
  const [submitting, setSubmitting] = useState(false);

  useEffect(() => {
    if (loadClientConfig().isApp) {
      navigate(PagePath.Settings);
      return;
    }
    if (isLoggedIn) {
      console.log("🔄 User already logged in, redirecting to chat...");
      navigate(PagePath.Chat);
      return;
    }
    const stored = loadMembershipInfo()?.email;
    // eslint-disable-next-line react-hooks/set-state-in-effect -- the prefill follows the stored record
    if (stored) setEmail(stored);
  }, [isLoggedIn, navigate]);

  const submit = async () => {
    setEmailMessage(validateEmail(email));
    setPasswordMessage(validatePassword(password));
    setSubmitting(true);
    setFormMessage("");
    try {
      const result = await authService.signIn(email, password);
      if (result.success && result.user) {
        const user = result.user;
        const membership = getMembershipLevel(user);
        const username: unknown = user.user_metadata?.username;
        saveMembershipInfo({
          userId: user.id,
          email: user.email ?? "",
          username: typeof username === "string" ? username : undefined,
          membership,
        });
        await storeAuthToken(user.id, user.email ?? "", membership);
        console.log("✅ Login successful, redirecting to chat...");
        await sleep(REDIRECT_DELAY_MS);
        navigate(PagePath.Chat);
      } else {
        setFormMessage(result.error || "Login failed");
      }
    } catch (error) {
      console.error("❌ Login error:", error);
      setFormMessage("An unexpected error occurred");
    } finally {
      setSubmitting(false);
    }
  };

  const canSubmit = isValidEmail(email) && isValidPassword(password) && !submitting;

  return (
    <div className={styles["auth-container"]}>
      <Paper
        p="xl"
        radius="lg"
        shadow="md"
        style={{
          width: "100%",
          maxWidth: 400,
          background: "var(--white)",
          color: "var(--black)",
          boxShadow: "0 4px 32px rgba(0,0,0,0.08)",
        }}
      >
        <Stack align="center" gap="lg">
          <div className="no-dark" />
          <Title order={1} size="h2" ta="center">
            {Locale.Auth.Title}
          </Title>
          <Text ta="center" c="dimmed" size="sm">
            Sign in as Corvinate member to use AI
          </Text>
          <Button
            component="a"
            href={MEMBERSHIP_PAGE_URL}
            target="_blank"
            rel="noopener noreferrer"
            color="orange"
            variant="light"
            radius="md"
          >
            Learn More
          </Button>
          <Stack gap={12} w="100%">
            <TextInput
              label="Email"
              type="email"
              autoFocus
              radius="md"
              size="md"
              w="100%"
              value={email}
              error={emailMessage}
              onChange={(e) => {
                setEmail(e.currentTarget.value);
                if (emailMessage) setEmailMessage("");
              }}
              onBlur={(e) => setEmailMessage(validateEmail(e.currentTarget.value))}
            />
            <PasswordInput
              label="Password"
              radius="md"
              size="md"
              w="100%"
              value={password}
              error={passwordMessage}
              onChange={(e) => {
                setPassword(e.currentTarget.value);
                if (passwordMessage) setPasswordMessage("");
              }}
              onBlur={(e) => setPasswordMessage(validatePassword(e.currentTarget.value))}
            />
            {formMessage && (
              <Text c="red" size="sm" mih={20}>
                {formMessage}
              </Text>
            )}
            <Button
              fullWidth
              color="blue"
              radius="md"
              size="md"
              fw={700}
              loading={submitting}
              disabled={!canSubmit}
              onClick={() => void submit()}
            >
              Login
            </Button>
          </Stack>
        </Stack>
      </Paper>
    </div>
  );
}
