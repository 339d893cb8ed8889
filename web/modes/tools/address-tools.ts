// Tools that rewrite addresses: the redirect link, site address to web feed, Windows paths.
import { getFeedServiceBase, getRedirectServiceBase } from "../../shared/config/build-settings";

export function wechatRedirect(text: string): string {
  // Encoded whole, so the link keeps everything after its first "&".
  return `${getRedirectServiceBase()}/wechat?url=${encodeURIComponent(text)}`;
}

interface FeedRow {
  host: string;
  segment: number;
  prefix?: string;
  suffix?: string;
}

function urlFeedTable(): FeedRow[] {
  const feeds = getFeedServiceBase();
  return [
    { host: "localhost:1200", segment: 3, prefix: `${feeds}/` },
    {
      host: "space.bilibili.com",
      segment: 3,
      prefix: `${feeds}/bilibili/user/dynamic/`,
      suffix: "/directLink=1&disableEmbed=1",
    },
    { host: "bilibili.com", segment: 4, prefix: `${feeds}/bilibili/video/` },
    { host: "vimeo.com", segment: 3, prefix: `${feeds}/vimeo/channel/` },
    { host: "t.me", segment: 3, prefix: `${feeds}/telegram/channel/` },
    { host: "instagram.com", segment: 3, prefix: `${feeds}/instagram/user/` },
    { host: "twitter.com", segment: 3, prefix: `${feeds}/nitter/`, suffix: "/rss" },
    { host: "youtube.com", segment: 4, prefix: `${feeds}/youtube/channel/` },
    { host: "github.com", segment: 5, suffix: "/commits.atom" },
  ];
}

const NOT_SUPPORTED = "Domain not supported!";

export function urlToWebFeed(text: string): string {
  const parts = text.split("/");
  if (parts.length < 3) return NOT_SUPPORTED;
  const host = parts[2].replace(/^www\./, "");
  const row = urlFeedTable().find((r) => r.host === host);
  if (!row) return NOT_SUPPORTED;
  const suffix = row.suffix ?? "";
  if (row.prefix !== undefined) return row.prefix + (parts[row.segment] ?? "") + suffix;
  // The address up to its last wanted segment; a trailing "/" adds nothing.
  return parts.slice(0, row.segment).join("/") + suffix;
}

// The user folder is one folder name: no backslash, and it does not run on to the next line.
const USER = String.raw`C:\\Users\\[^\\\r\n]+`;

const windowsPathRules: ReadonlyArray<{ pattern: RegExp; replacement: string }> = [
  { pattern: new RegExp(USER + String.raw`\\AppData\\Roaming`), replacement: "%APPDATA%" },
  { pattern: new RegExp(USER + String.raw`\\AppData\\LocalLow`), replacement: "%USERPROFILE%\\AppData\\LocalLow" },
  { pattern: new RegExp(USER + String.raw`\\AppData\\Local`), replacement: "%LOCALAPPDATA%" },
  { pattern: new RegExp(USER + String.raw`\\`), replacement: "%USERPROFILE%\\" },
];

export function toGenericWindowsPath(text: string): string {
  const rule = windowsPathRules.find((r) => r.pattern.test(text));
  return rule ? text.replace(rule.pattern, () => rule.replacement) : text;
}
