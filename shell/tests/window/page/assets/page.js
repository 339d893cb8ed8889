const colours = ["#c0392b", "#27ae60", "#f39c12", "#8e44ad"];
const root = document.getElementById("root");
for (const colour of colours) {
  const box = document.createElement("div");
  box.className = "box";
  box.style.background = colour;
  root.append(box);
}
document.body.dataset.ready = "yes";
