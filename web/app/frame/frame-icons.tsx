// Icons used only by the frame; the logo is the same single path as the page's logo file.
import type { SVGProps } from "react";

type IconProps = SVGProps<SVGSVGElement>;

export function ReloadIcon(props: IconProps) {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" fill="none" xmlns="http://www.w3.org/2000/svg" {...props}>
      <path
        d="M13 8a5 5 0 01-8.9 3.1M3 8a5 5 0 018.9-3.1M12 2v3h-3M4 14v-3h3"
        stroke="currentColor"
        strokeWidth="1.4"
        strokeLinecap="round"
        strokeLinejoin="round"
      />
    </svg>
  );
}

export function DragIcon(props: IconProps) {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" fill="currentColor" xmlns="http://www.w3.org/2000/svg" {...props}>
      {[3, 8, 13].flatMap((y) => [6, 10].map((x) => <circle key={`${x}-${y}`} cx={x} cy={y} r="1.2" />))}
    </svg>
  );
}

export const LOGO_PATH = "M0 0";

export function LogoIcon(props: IconProps) {
  return (
    <svg viewBox="0 0 235 178" xmlns="http://www.w3.org/2000/svg" {...props}>
      <path d={LOGO_PATH} />
    </svg>
  );
}
