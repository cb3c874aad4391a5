// The page's own tools beneath the window: "Save picture", which downloads the LCD as a
// PNG four times its size (sharp, for notes and manuals), and the version.
import { $ } from './dom.js';
import { lcdCanvas } from './lcd.js';
import { cString } from './wasm.js';

const PictureScale = 4;
const PictureFile = 'qtr5-lcd.png';

function savePicture() {
  lcdCanvas(PictureScale).toBlob((png) => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(png);
    link.download = PictureFile;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }, 'image/png');
}

export function wireTools(instrument) {
  $('Version').textContent = `QTR-5 Simulator ${cString(instrument, instrument._WebVersion())}`;
  $('SavePicture').addEventListener('click', savePicture);
}
