// The shared icon set: small inline drawings that pass every SVG attribute on.
import type { SVGProps } from "react";

type IconProps = SVGProps<SVGSVGElement>;

function Icon16({ children, ...props }: IconProps) {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" fill="none" xmlns="http://www.w3.org/2000/svg" {...props}>
      {children}
    </svg>
  );
}

const line = { stroke: "currentColor", strokeWidth: 1.4, strokeLinecap: "round", strokeLinejoin: "round" } as const;

export function CloseIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <path d="M4 4l8 8M12 4l-8 8" {...line} />
    </Icon16>
  );
}

export function CancelIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <circle cx="8" cy="8" r="6" {...line} />
      <path d="M6 6l4 4M10 6l-4 4" {...line} />
    </Icon16>
  );
}

export function ConfirmIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <path d="M3 8.5l3.2 3L13 4.5" {...line} />
    </Icon16>
  );
}

export function DownArrowIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <path d="M4 6l4 4 4-4" {...line} />
    </Icon16>
  );
}

export function DeleteIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <path d="M2.5 4h11M6 4V2.5h4V4M4 4l.7 9.5h6.6L12 4M6.7 6.5v4.5M9.3 6.5v4.5" {...line} />
    </Icon16>
  );
}

export function CopyIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <rect x="5.5" y="5.5" width="8" height="8" rx="1.5" {...line} />
      <path d="M10.5 3.5V3A1.5 1.5 0 009 1.5H3A1.5 1.5 0 001.5 3v6A1.5 1.5 0 003 10.5h.5" {...line} />
    </Icon16>
  );
}

export function DownloadIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <path d="M8 2v8M4.5 7L8 10.5 11.5 7M2.5 13.5h11" {...line} />
    </Icon16>
  );
}

export function EyeIcon(props: IconProps) {
  return (
    <svg width="16" height="16" viewBox="0 0 24 24" fill="none" xmlns="http://www.w3.org/2000/svg" {...props}>
      <path
        d="M2 12s3.6-7 10-7 10 7 10 7-3.6 7-10 7S2 12 2 12z"
        stroke="currentColor"
        strokeWidth="2"
        strokeLinejoin="round"
      />
      <circle cx="12" cy="12" r="3" stroke="currentColor" strokeWidth="2" />
    </svg>
  );
}

export function AddIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <path d="M8 3v10M3 8h10" {...line} />
    </Icon16>
  );
}

export function EditIcon(props: IconProps) {
  return (
    <Icon16 {...props}>
      <path d="M10.5 2.5l3 3L6 13H3v-3l7.5-7.5zM9 4l3 3" {...line} />
    </Icon16>
  );
}

export function LoadingDotsIcon(props: IconProps) {
  const outer = (cx: number) => (
    <circle cx={cx} cy="15" r="15">
      <animate
        attributeName="r"
        from="15"
        to="15"
        begin="0s"
        dur="0.8s"
        values="15;9;15"
        calcMode="linear"
        repeatCount="indefinite"
      />
      <animate
        attributeName="fill-opacity"
        from="1"
        to="1"
        begin="0s"
        dur="0.8s"
        values="1;.5;1"
        calcMode="linear"
        repeatCount="indefinite"
      />
    </circle>
  );
  return (
    <svg
      width="30"
      height="14"
      viewBox="0 0 120 30"
      fill="var(--primary, red)"
      xmlns="http://www.w3.org/2000/svg"
      {...props}
    >
      {outer(15)}
      <circle cx="60" cy="15" r="9" fillOpacity="0.3">
        <animate
          attributeName="r"
          from="9"
          to="9"
          begin="0s"
          dur="0.8s"
          values="9;15;9"
          calcMode="linear"
          repeatCount="indefinite"
        />
        <animate
          attributeName="fill-opacity"
          from="0.5"
          to="0.5"
          begin="0s"
          dur="0.8s"
          values=".5;1;.5"
          calcMode="linear"
          repeatCount="indefinite"
        />
      </circle>
      {outer(105)}
    </svg>
  );
}
