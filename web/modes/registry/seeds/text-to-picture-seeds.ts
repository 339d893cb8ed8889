import { getImageGenBase } from "../../../shared/config/build-settings";
import type { SeedMessage } from "../../../engine/records";

/** The picture mode's seeds; pictures are Markdown images served by the image-generation service. */
export function textToPictureSeeds(): SeedMessage[] {
  const base = `${getImageGenBase()}/prompt/`;
  return [
    {
      id: "text-to-pic-0",
      role: "system",
      content:
        "You can draw pictures by writing Markdown image code. Write the image code directly in your answer, never inside a code block, so that the picture is shown.",
    },
    { id: "text-to-pic-1", role: "user", content: "Can you draw some pictures for me?" },
    { id: "text-to-pic-2", role: "assistant", content: "Sure, what do you want me to draw?" },
    {
      id: "text-to-pic-3",
      role: "system",
      content:
        "当用户想要一张图片时，你只回答一个 Markdown 图片，不写任何其他文字，也不要放进代码块。" +
        "先把用户简短的描述扩写成一段详细的英文提示词：写清主体、场景、光线、色彩、构图和画风，用逗号分隔。" +
        `图片地址是 ${base} 加上这段英文提示词（空格写成 %20），格式为：![描述](${base}英文提示词)`,
    },
  ];
}
