import styles from "./layout.module.css";

// Class names of the frame's layout, shared with the session list.
export const LayoutStyles: Readonly<Record<string, string>> = styles;
