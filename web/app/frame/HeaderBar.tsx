// The page header: logo and product name on the left, the account control on the right.
import { Avatar, Box, Button, Group, Menu, Text } from "@mantine/core";
import { useNavigate } from "react-router";
import { signOutOfPage } from "../../accounts/sign-out";
import { useAuth } from "../../accounts/use-auth";
import { PagePath, ProductName } from "../constants";
import { toast } from "../ui/toast";
import { DragRegionAttribute } from "./drag-region";
import { LogoIcon } from "./frame-icons";

export interface HeaderBarProps {
  variant?: "default" | "landing";
  showSignInButton?: boolean;
}

// Fixed English, as the account control's "Sign In" and "Sign Out" are.
const SIGN_OUT_UNTOLD = "Signed out on this device, but the server could not be told: the sign-in stays valid there until it expires.";
const SIGN_OUT_UNTOLD_MS = 8000;

async function signOut() {
  try {
    const result = await signOutOfPage();
    if (!result.success) toast(SIGN_OUT_UNTOLD, undefined, SIGN_OUT_UNTOLD_MS);
  } catch (error) {
    console.error("❌ Logout error:", error);
  }
}

function AccountMenu({ landing, email }: { landing: boolean; email: string | null }) {
  return (
    <Menu shadow="md" width={160}>
      <Menu.Target>
        <Avatar
          component="button"
          radius="xl"
          size={landing ? 36 : 32}
          aria-label="Account"
          styles={{
            root: {
              cursor: "pointer",
              border: "2px solid rgba(255, 255, 255, 0.3)",
              boxShadow: "0 4px 16px rgba(25, 118, 210, 0.18)",
              transition: "background 0.2s",
              background: landing ? "#fff" : "#1976d2",
              padding: 0,
            },
            placeholder: { fontSize: 14, fontWeight: 600, color: landing ? "#1976d2" : "#fff", background: "transparent" },
          }}
        >
          {email ? email.charAt(0).toUpperCase() : "🙂"}
        </Avatar>
      </Menu.Target>
      <Menu.Dropdown>
        <Menu.Item color="red" onClick={() => void signOut()}>
          Sign Out
        </Menu.Item>
      </Menu.Dropdown>
    </Menu>
  );
}

function SignInButton({ landing }: { landing: boolean }) {
  const navigate = useNavigate();
  const go = () => void navigate(PagePath.Auth);
  if (landing) {
    return (
      <Button
        radius="xl"
        variant="white"
        size="md"
        fw={600}
        onClick={go}
        styles={{
          root: {
            boxShadow: "0 6px 20px rgba(233, 30, 99, 0.2)",
            background: "#ffffff",
            border: "1px solid rgba(255, 255, 255, 0.9)",
            color: "#1a202c",
          },
        }}
      >
        Sign In
      </Button>
    );
  }
  return (
    <Button
      radius="xl"
      variant="default"
      size="sm"
      fw={600}
      onClick={go}
      styles={{ root: { background: "#e91e63", border: "none", color: "#fff" } }}
    >
      Sign In
    </Button>
  );
}

export function HeaderBar({ variant = "default", showSignInButton = false }: HeaderBarProps) {
  const { isLoggedIn, userEmail, isLoading } = useAuth();
  const landing = variant === "landing";
  // Until this header's own first check ends, it offers neither control.
  const right = isLoading ? null : isLoggedIn ? (
    <AccountMenu landing={landing} email={userEmail} />
  ) : showSignInButton ? (
    <SignInButton landing={landing} />
  ) : null;

  const brand = (
    <Group gap={8} wrap="nowrap">
      <Box
        w={landing ? 28 : 24}
        h={landing ? 28 : 24}
        style={{ display: "flex", alignItems: "center", filter: landing ? "drop-shadow(0 1px 2px rgba(0, 0, 0, 0.1))" : undefined }}
      >
        <LogoIcon width="100%" height="100%" />
      </Box>
      {landing ? (
        <Text c="var(--black)" fw={800} fz="1.3rem" style={{ textShadow: "0 2px 4px rgba(255, 255, 255, 0.5)" }}>
          {ProductName}
        </Text>
      ) : (
        <Text className="window-header-main-title" c="var(--black)" fw={700}>
          {ProductName}
        </Text>
      )}
    </Group>
  );

  if (landing) {
    return (
      <Group
        justify="space-between"
        p="md"
        {...{ [DragRegionAttribute]: false }}
        // No backdrop blur: the background is opaque in both themes, so a blur of what lies behind
        // could never show, and drawing it without a GPU held the page's first frame back by a second.
        style={{
          background: "var(--sidebar-background)",
          borderBottom: "1px solid rgba(255, 255, 255, 0.2)",
          boxShadow: "0 4px 20px rgba(0, 0, 0, 0.1)",
        }}
      >
        {brand}
        {right}
      </Group>
    );
  }
  return (
    <div
      className="window-header"
      {...{ [DragRegionAttribute]: true }}
      style={{ display: "flex", borderBottom: "rgba(0, 0, 0, 0.1) 1px solid", padding: "8px 16px", alignItems: "center" }}
    >
      {brand}
      <div style={{ position: "absolute", insetInlineEnd: 16, top: "50%", transform: "translateY(-50%)", zIndex: 10 }}>{right}</div>
    </div>
  );
}
