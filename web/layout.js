// Where the page's controls stand. A wide screen shows the desktop window as it is, every
// control in the window's pixels times one scale; a narrow portrait screen shows the face
// across the width with the other controls in rows beneath it at touch size. Either way
// the LCD gets a whole number of device pixels per LCD pixel, so it stays sharp.
import { $ } from './dom.js';
import { sizeLcd } from './lcd.js';

// Left, top, width, height in the desktop window's pixels.
export const Layout = {
  Image1: [0, 0, 241, 249],
  Panel1: [40, 57, 163, 129],
  Image2: [52, 192, 33, 33],
  Image8: [100, 196, 41, 41],
  Image3: [154, 192, 33, 33],
  Button3: [64, 232, 33, 25],
  Button4: [144, 232, 33, 25],
  Shape1: [8, 264, 33, 33],
  Button1: [64, 272, 75, 25],
  Button2: [160, 272, 75, 25],
  Label55: [256, 8, 46, 17],
  Label57: [304, 8, 46, 17],
  ScrollBar29: [352, 8, 137, 17],
  Label53: [256, 32, 46, 17],
  Label60: [304, 32, 46, 17],
  ScrollBar30: [352, 32, 137, 17],
  ValueNote: [256, 52, 245, 17],
  CheckBox1: [256, 72, 97, 17],
};
export const WindowSize = [503, 310];  // the desktop client area less its empty status bar
const FaceSize = [241, 249];
const FaceKeys = ['Image1', 'Panel1', 'Image2', 'Image8', 'Image3'];
const FaceRim = 6;  // the metal ring around the face, which a narrow screen may cut
const ControlFontPixels = 11;
const KnobFontPixels = 16;
const TouchPixels = 44;  // the smallest touch target, in CSS pixels


// A narrow portrait screen, where the desktop window would shrink below touch size.
export function phoneShaped() {
  return innerWidth < 700 && innerHeight > innerWidth;
}

function place(id, left, top, width, height) {
  const style = $(id).style;
  style.left = `${left}px`;
  style.top = `${top}px`;
  style.width = `${width}px`;
  style.height = `${height}px`;
}

// The whole window at s CSS pixels per window pixel, s a whole number of device pixels.
function layOutDesktop(ratio) {
  const above = $('Notice')?.offsetHeight ?? 0, below = $('Tools').offsetHeight;
  const fit = Math.min(innerWidth / WindowSize[0], (innerHeight - above - below) / WindowSize[1]) * 0.95;
  const block = Math.max(1, Math.floor(fit * ratio));
  const s = block / ratio;
  const win = $('window').style;
  win.width = `${WindowSize[0] * s}px`;
  win.height = `${WindowSize[1] * s}px`;
  win.fontSize = `${ControlFontPixels * s}px`;
  for (const [id, [left, top, width, height]] of Object.entries(Layout)) place(id, left * s, top * s, width * s, height * s);
  for (const id of ['Button3', 'Button4']) $(id).style.fontSize = `${KnobFontPixels * s}px`;
  $('Tools').style.width = `${WindowSize[0] * s}px`;
  sizeLcd(block, ratio);
}

// The face as wide as the screen allows (its rim may be cut a little), the keys on it
// grown to touch size where the picture's own keys are smaller; CSS flows the rest.
function layOutPhone(ratio) {
  const width = $('window').clientWidth;
  const block = Math.max(1, Math.floor(((width / (FaceSize[0] - 2 * FaceRim)) * ratio)));
  const s = block / ratio;
  const offset = Math.round(((width - FaceSize[0] * s) / 2) * ratio) / ratio;  // on a device pixel
  const face = $('Face').style;
  face.height = `${FaceSize[1] * s}px`;
  for (const id of FaceKeys) {
    let [left, top, w, h] = Layout[id];
    left = offset + left * s;
    top *= s;
    w *= s;
    h *= s;
    if (id !== 'Image1' && id !== 'Panel1' && w < TouchPixels) {
      left -= (TouchPixels - w) / 2;
      top -= (TouchPixels - h) / 2;
      w = h = TouchPixels;
    }
    place(id, left, top, w, h);
  }
  sizeLcd(block, ratio);
}

// Centring and the text above may leave the LCD between two CSS pixels, where the browser
// would not copy it one to one: the window moves up and left by less than one pixel.
function snapLcd() {
  const box = $('Lcd').getBoundingClientRect();
  $('window').style.left = `${-(box.left - Math.floor(box.left))}px`;
  $('window').style.top = `${-(box.top - Math.floor(box.top))}px`;
}

const Flowing = [...Object.keys(Layout).filter((id) => !FaceKeys.includes(id)), 'window', 'Face', 'Tools'];

export function layOut() {
  const ratio = window.devicePixelRatio || 1;
  const phone = phoneShaped();
  document.body.classList.toggle('phone', phone);
  document.body.classList.toggle('desktop', !phone);
  for (const id of Flowing) $(id).removeAttribute('style');
  for (const id of ['Button3', 'Button4']) $(id).removeAttribute('style');
  if (phone) layOutPhone(ratio);
  else layOutDesktop(ratio);
  snapLcd();
  if (ratio !== watchedRatio) {  // browser zoom or another screen
    watchedRatio = ratio;
    matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', layOut, { once: true });
  }
}
let watchedRatio = 0;

// Lays the page out now and again whenever what it depends on changes: the window's size,
// the screen's density, the fonts once loaded, and the tools beneath the window, whose
// height (a status line, say) moves the centred window.
export function followLayout() {
  layOut();
  addEventListener('resize', layOut);
  document.fonts?.ready.then(layOut);
  new ResizeObserver(layOut).observe($('Tools'));
}
