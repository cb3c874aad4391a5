// The LCD and the lamp for a screen reader. The LCD's description follows what it shows;
// a polite announcement follows only a change of meaning (another screen, page, menu item
// or alarm state) once it has held for a moment, never numbers moving on every pass.
import { $ } from './dom.js';
import { cString } from './wasm.js';

const SettleMs = 400;
let described = '', meaning = '', latest = '', announced = '', settling = 0, lampLit = null;

function announce() {
  if (latest === announced) return;
  announced = latest;
  $('LcdNews').textContent = latest;
}

// on: false once the loop has stopped and the last picture stays.
export function describeLcd(instrument, on) {
  latest = cString(instrument, instrument._WebLcdWords(1));
  const label = on ? `LCD: ${latest}` : `LCD, switched off, showing: ${latest}`;
  if (label !== described) $('Lcd').setAttribute('aria-label', described = label);
  const now = cString(instrument, instrument._WebLcdWords(0));
  if (now === meaning) return;
  meaning = now;
  clearTimeout(settling);
  settling = setTimeout(announce, SettleMs);
}

export function describeLamp(lit) {
  if (lit === lampLit) return;
  lampLit = lit;
  $('Shape1').setAttribute('aria-label', `Alarm lamp, alarm ${lit ? 'lit' : 'dark'}`);
}
