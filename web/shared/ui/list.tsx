import type { MouseEventHandler, ReactNode } from "react";
import { classes } from "../utils/css";
import styles from "./ui-lib.module.css";

export interface ListItemProps {
  title?: ReactNode;
  subTitle?: ReactNode;
  icon?: ReactNode;
  className?: string;
  onClick?: MouseEventHandler<HTMLDivElement>;
  children?: ReactNode;
}

export function ListItem(props: ListItemProps) {
  return (
    <div className={classes(styles["list-item"], props.className)} onClick={props.onClick}>
      <div className={styles["list-header"]}>
        {props.icon && <div className={styles["list-icon"]}>{props.icon}</div>}
        <div className={styles["list-item-title"]}>
          <div>{props.title}</div>
          {props.subTitle && <div className={styles["list-item-sub-title"]}>{props.subTitle}</div>}
        </div>
      </div>
      {props.children}
    </div>
  );
}

export function ListCard(props: { children?: ReactNode }) {
  return <div className={styles.list}>{props.children}</div>;
}
