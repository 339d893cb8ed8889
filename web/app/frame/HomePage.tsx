// The page of "/": a hero, one input that starts a chat, and four suggestions that fill it.
import { Card, Group, SimpleGrid, Stack, Text, TextInput, Title } from "@mantine/core";
import { IconAnalyze, IconBulb, IconMessageCircle, IconPencil } from "@tabler/icons-react";
import { useRef, useState, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { AccountControl } from "../../accounts/account-menu";
import { hasStoredSignIn } from "../../accounts/token-cache";
import { useAuth } from "../../accounts/use-auth";
import { ProductName } from "../../shared/constants";
import { homeSubmitTarget } from "./home-submit";
import { HeaderBar } from "../../shared/frame/HeaderBar";
import styles from "./home.module.css";

const SUGGESTIONS: ReadonlyArray<{ title: string; icon: ReactNode }> = [
  { title: "Summarize this document", icon: <IconPencil size={20} /> },
  { title: "Suggest some ideas", icon: <IconBulb size={20} /> },
  { title: "Give me feedback", icon: <IconMessageCircle size={20} /> },
  { title: "Analyze my data", icon: <IconAnalyze size={20} /> },
];

export function HomePage() {
  const [text, setText] = useState("");
  const { isLoggedIn, isLoading } = useAuth();
  const [signInStored] = useState(hasStoredSignIn);
  const navigate = useNavigate();
  const inputRef = useRef<HTMLInputElement>(null);

  const submit = () => {
    const target = homeSubmitTarget(isLoggedIn, text);
    if (target) void navigate(target);
  };

  return (
    <div className={styles.home}>
      <HeaderBar variant="landing" account={<AccountControl landing showSignInButton={!isLoggedIn} />} />
      <main className={styles.main}>
        <Stack align="center" gap="xl" className={styles.stack}>
          {isLoggedIn ? (
            <Title order={1} className={styles["signed-in-title"]}>
              {ProductName}
            </Title>
          ) : (
            // Held invisible while this page's own sign-in check may still find a member, so a member
            // never sees it flash. With no sign-in stored the check can only end signed out, and
            // the hero is there in the page's first frame.
            <div className={styles.hero} style={isLoading && signInStored ? { visibility: "hidden" } : undefined}>
              <Title order={1} className={styles["hero-title"]}>
                Better AI Chatbot
              </Title>
              <Text size="xl" className={styles["hero-subtitle"]}>
                Cheaper • Customizable • 0 Tracking
              </Text>
            </div>
          )}
          <TextInput
            ref={inputRef}
            size="xl"
            radius="xl"
            w="100%"
            placeholder="Ask anything..."
            value={text}
            onChange={(e) => setText(e.currentTarget.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter" && !e.repeat) submit();
            }}
            autoFocus
            classNames={{ input: styles.input }}
          />
          <SimpleGrid cols={2} spacing="md" className={styles.grid}>
            {SUGGESTIONS.map((s) => (
              <Card
                key={s.title}
                shadow="sm"
                padding="lg"
                radius="md"
                withBorder={false}
                className={styles.card}
                onClick={() => {
                  setText(s.title);
                  inputRef.current?.focus();
                }}
              >
                <Group gap="sm" wrap="nowrap">
                  <span className={styles["card-icon"]}>{s.icon}</span>
                  <Text fw={500}>{s.title}</Text>
                </Group>
              </Card>
            ))}
          </SimpleGrid>
        </Stack>
      </main>
    </div>
  );
}
