// The attribute by which the desktop shell's page script finds the window's drag area.
export const DragRegionAttribute = "data-tallowmere-drag-region";
