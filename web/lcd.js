// The LCD on the page: the instrument's 160 x 128 picture kept as it is, and shown on a
// canvas of exactly the device pixels it covers, each LCD pixel a square block of them.
// The browser copies such a canvas to the screen one to one when it stands on whole CSS
// pixels, so the canvas is a whole number of CSS pixels, the LCD in its top left corner
// and the device pixels left over black like the panel around it.
import { $ } from './dom.js';

export const LcdWidth = 160, LcdHeight = 128;

let picture = null;  // black until the first one
function source() {
  if (!picture) {
    picture = new OffscreenCanvas(LcdWidth, LcdHeight).getContext('2d');
    picture.fillRect(0, 0, LcdWidth, LcdHeight);
  }
  return picture;
}

let block = 1;  // device pixels per LCD pixel

function redraw() {
  const context = $('Lcd').getContext('2d');
  context.imageSmoothingEnabled = false;
  context.drawImage(source().canvas, 0, 0, LcdWidth * block, LcdHeight * block);
}

// The picture the instrument left, shown at once.
export function showPicture(shown) {
  source().putImageData(shown, 0, 0);
  redraw();
}

// The picture as the instrument drew it, one pixel an LCD pixel.
export function lcdPicture() {
  return source().getImageData(0, 0, LcdWidth, LcdHeight);
}

// The picture with each LCD pixel a block of scale x scale, as a canvas of its own.
export function lcdCanvas(scale) {
  const canvas = document.createElement('canvas');
  canvas.width = LcdWidth * scale;
  canvas.height = LcdHeight * scale;
  const context = canvas.getContext('2d');
  context.imageSmoothingEnabled = false;
  context.drawImage(source().canvas, 0, 0, canvas.width, canvas.height);
  return canvas;
}

// Each LCD pixel pixels x pixels device pixels, ratio device pixels a CSS pixel.
export function sizeLcd(pixels, ratio) {
  const canvas = $('Lcd');
  const width = Math.ceil((LcdWidth * pixels) / ratio - 1e-9), height = Math.ceil((LcdHeight * pixels) / ratio - 1e-9);
  canvas.width = Math.round(width * ratio);  // also clears it to transparent black
  canvas.height = Math.round(height * ratio);
  block = pixels;
  redraw();
  const style = canvas.style;
  style.top = `${pixels / ratio}px`;  // LCD pixel (x, y) on panel column x, row y + 1
  style.width = `${width}px`;
  style.height = `${height}px`;
}

export const lcdBlock = () => block;
