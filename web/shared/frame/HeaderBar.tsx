// The page header: logo and product name on the left, the account control it is given on the right.
import { Box, Group, Text } from "@mantine/core";
import type { ReactNode } from "react";
import { ProductName } from "../constants";
import { DragRegionAttribute } from "./drag-region";
import { LogoIcon } from "./frame-icons";

export interface HeaderBarProps {
  variant?: "default" | "landing";
  /** The account control, drawn at the right end. */
  account?: ReactNode;
}

export function HeaderBar({ variant = "default", account: right = null }: HeaderBarProps) {
  const landing = variant === "landing";

  const brand = (
    <Group gap={8} wrap="nowrap">
      <Box
        w={landing ? 28 : 24}
        h={landing ? 28 : 24}
        style={{
          display: "flex",
          alignItems: "center",
          filter: landing ? "drop-shadow(0 1px 2px rgba(0, 0, 0, 0.1))" : undefined,
        }}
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
      style={{
        display: "flex",
        borderBottom: "rgba(0, 0, 0, 0.1) 1px solid",
        padding: "8px 16px",
        alignItems: "center",
      }}
    >
      {brand}
      <div style={{ position: "absolute", insetInlineEnd: 16, top: "50%", transform: "translateY(-50%)", zIndex: 10 }}>
        {right}
      </div>
    </div>
  );
}
