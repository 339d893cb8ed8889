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

export const LOGO_PATH =
  "M126 4C122 32 152 50 152 80C152 99 137 112 117.5 112C98 112 83 99 83 80C83 62 95 50 103 36C104 46 108 52 113 55C112 36 117 18 126 4ZM119 52C113 66 104 74 104 87C104 96 110 102 117.5 102C125 102 131 96 131 87C131 75 122 68 119 52ZM22 128Q30 121 37.9 128T53.8 128Q61.8 121 69.8 128T85.7 128Q93.6 121 101.6 128T117.5 128Q125.5 121 133.4 128T149.3 128Q157.3 121 165.2 128T181.2 128Q189.1 121 197.1 128T213 128V136Q205 143 197.1 136T181.2 136Q173.2 143 165.2 136T149.3 136Q141.4 143 133.4 136T117.5 136Q109.5 143 101.6 136T85.7 136Q77.7 143 69.8 136T53.8 136Q45.9 143 37.9 136T22 136ZM46 148Q54.9 142 63.9 148T81.8 148Q90.7 142 99.6 148T117.5 148Q126.4 142 135.4 148T153.3 148Q162.2 142 171.1 148T189 148V155.5Q180.1 161.5 171.1 155.5T153.3 155.5Q144.3 161.5 135.4 155.5T117.5 155.5Q108.6 161.5 99.6 155.5T81.8 155.5Q72.8 161.5 63.9 155.5T46 155.5ZM76 166Q86.4 161 96.8 166T117.5 166Q127.9 161 138.3 166T159 166V173Q148.6 178 138.3 173T117.5 173Q107.1 178 96.8 173T76 173Z";

export function LogoIcon(props: IconProps) {
  return (
    <svg viewBox="0 0 235 178" xmlns="http://www.w3.org/2000/svg" {...props}>
      <path d={LOGO_PATH} />
    </svg>
  );
}
