// The header's account control: the account menu once signed in, else the sign-in button if asked for.
import { Avatar, Button, Menu } from "@mantine/core";
import { useNavigate } from "react-router";
import { PagePath } from "../shared/constants";
import { Locale } from "../shared/locales/locale";
import { toast } from "../shared/ui/toast";
import { signOutOfPage } from "./sign-out";
import { useAuth } from "./use-auth";

// Fixed English, as the account control's "Sign In" and "Sign Out" are.
const SIGN_OUT_UNTOLD_MS = 8000;

async function signOut() {
  try {
    const result = await signOutOfPage();
    if (!result.success) toast(Locale.Notices.SignOutUntold, undefined, SIGN_OUT_UNTOLD_MS);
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
          aria-label={Locale.Labels.Account}
          styles={{
            root: {
              cursor: "pointer",
              border: "2px solid rgba(255, 255, 255, 0.3)",
              boxShadow: "0 4px 16px rgba(25, 118, 210, 0.18)",
              transition: "background 0.2s",
              background: landing ? "#fff" : "#1976d2",
              padding: 0,
            },
            placeholder: {
              fontSize: 14,
              fontWeight: 600,
              color: landing ? "#1976d2" : "#fff",
              background: "transparent",
            },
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

export interface AccountControlProps {
  /** Drawn for the home page's header. */
  landing?: boolean;
  showSignInButton?: boolean;
}

export function AccountControl({ landing = false, showSignInButton = false }: AccountControlProps) {
  const { isLoggedIn, userEmail, isLoading } = useAuth();
  // Until this control's own first check ends, it offers neither.
  if (isLoading) return null;
  if (isLoggedIn) return <AccountMenu landing={landing} email={userEmail} />;
  return showSignInButton ? <SignInButton landing={landing} /> : null;
}
