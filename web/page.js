// The page's host: wires the face's keys and knob, the buttons, the sliders, the
// ZAVO box, the lamp and the timers to the instrument compiled to WebAssembly
// (qtr5.js), the way the desktop window wires its controls.
import { $ } from './dom.js';
import { followLayout, layOut } from './layout.js';
import { lcdBlock, lcdPicture, showPicture } from './lcd.js';
import { readAddress } from './address.js';
import { describeLamp, describeLcd } from './lcd_words.js';
import { wireTools } from './tools.js';
import { followSlider, setSliderPosition, showFreshFields, showSliderValue, wireValueFields } from './values.js';

const KeyF1 = 1, KeyF2 = 2, KeyPush = 3, KeyPlus = 4, KeyMinus = 5;
const KeyboardKeys = {
  F1: KeyF1, F2: KeyF2, Enter: KeyPush, '+': KeyPlus, '-': KeyMinus, ArrowUp: KeyPlus, ArrowDown: KeyMinus,
};
const LampBright = 'rgb(255, 0, 0)';
const LampDark = 'rgb(128, 0, 0)';
const WheelStepPixels = 50;  // a finer wheel or touchpad adds up to a step
const PressedLookMs = 120;
const ScenarioParameters = ['play', 'speed'];  // scenario.js reads these

function flash(element) {
  element.classList.add('pressed');
  clearTimeout(element.pressedTimer);
  element.pressedTimer = setTimeout(() => element.classList.remove('pressed'), PressedLookMs);
}

function start(instrument) {
  // The glue keeps the converted picture at a fixed place; a view of it is made anew only
  // when the memory has grown (a played scenario needs room).
  let picture = null;
  const lamp = $('Shape1');
  let running = false;

  // For tests and embedding pages: a clock they drive, and what has been shown and how.
  const page = { passes: 0, firstPicture: null, lcdPicture, lcdBlock, clock(events = 1) {
    for (let i = 0; i < events; ++i) instrument._WebClockStep();
  } };

  function present() {
    if (picture?.data.buffer !== instrument.HEAPU8.buffer) {
      picture = new ImageData(
        new Uint8ClampedArray(instrument.HEAPU8.buffer, instrument._WebPicture(), 160 * 128 * 4), 160, 128);
    }
    showPicture(picture);
    const lit = instrument._WebLampBright() === 1;
    lamp.style.background = lit ? LampBright : LampDark;
    describeLamp(lit);
    describeLcd(instrument, true);
  }

  function frame() {
    if (!instrument._WebPass()) {
      running = false;  // the last picture stays
      describeLcd(instrument, false);
      return;
    }
    present();
    if (page.firstPicture === null) page.firstPicture = performance.now();
    ++page.passes;
    requestAnimationFrame(frame);
  }

  function runLoop() {
    if (!running) {
      running = true;
      requestAnimationFrame(frame);
    }
  }

  function powerOn() {
    instrument._WebPowerOn();
    for (const channel of [1, 2]) showSliderValue(channel);
    runLoop();
  }

  function press(key, element) {
    instrument._WebKey(key);
    flash(element);
  }

  function moveSlider(channel, position) {
    setSliderPosition(channel, position);
    showSliderValue(channel);
    instrument._WebSlider(channel, position);
  }

  function setZavo(checked) {
    $('Zavo').checked = checked;
    instrument._WebZavo(checked ? 1 : 0);
  }

  $('Button1').addEventListener('click', powerOn);
  $('Button2').addEventListener('click', () => instrument._WebStop());
  $('Image2').addEventListener('click', (e) => press(KeyF1, e.currentTarget));
  $('Image3').addEventListener('click', (e) => press(KeyF2, e.currentTarget));
  $('Image8').addEventListener('click', (e) => press(KeyPush, e.currentTarget));
  $('Button3').addEventListener('click', () => press(KeyPlus, $('Image8')));
  $('Button4').addEventListener('click', () => press(KeyMinus, $('Image8')));
  $('Zavo').addEventListener('change', (e) => setZavo(e.target.checked));
  wireValueFields(moveSlider);
  wireTools(instrument);

  // The instrument's keys from the keyboard: keys typed while a value field or a slider
  // has the focus stay there; Enter and Space on a focused button press that button, as
  // on any web page; Enter anywhere else pushes the knob.
  document.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.target instanceof HTMLInputElement && e.target.type !== 'checkbox') return;
    if (e.target instanceof HTMLButtonElement && (e.key === 'Enter' || e.key === ' ')) return;
    const key = KeyboardKeys[e.key];
    if (!key) return;
    e.preventDefault();
    press(key, key === KeyF1 ? $('Image2') : key === KeyF2 ? $('Image3') : $('Image8'));
  });

  // The wheel over the knob turns it: away from the user is "+", one step a notch.
  let wheelRest = 0;
  $('Image8').addEventListener('wheel', (e) => {
    e.preventDefault();
    const perUnit = e.deltaMode === WheelEvent.DOM_DELTA_LINE ? 40 : e.deltaMode === WheelEvent.DOM_DELTA_PAGE ? 800 : 1;
    wheelRest += e.deltaY * perUnit;
    if (Math.abs(wheelRest) < WheelStepPixels) return;
    press(wheelRest < 0 ? KeyPlus : KeyMinus, e.currentTarget);
    wheelRest = 0;
  }, { passive: false });

  const onAtLoad = readAddress(location.search, { moveSlider, setZavo, layOut, alsoKnown: ScenarioParameters });

  // The instrument's clock runs from the start, on or off; a test may drive it instead.
  if (!window.qtr5ManualClock) setInterval(() => instrument._WebClockStep(), 100);
  // What scenario.js needs to play a scenario and hand the instrument back.
  Object.assign(page, {
    instrument,
    present,
    // The controls as at program start, when a scenario starts afresh.
    showFreshStart() {
      showFreshFields();
      $('Zavo').checked = false;
      present();
    },
    // The sliders and the box follow what a scenario did; "On" shows both positions,
    // as it does when the person presses it.
    followInputs() {
      const on = instrument._WebRunning() === 1;
      for (const channel of [1, 2]) followSlider(channel, instrument._WebSliderPosition(channel), on);
      $('Zavo').checked = instrument._WebZavoBox() === 1;
    },
    // The person's turn: the page's loop runs on when the scenario left the instrument on.
    resume() {
      if (instrument._WebRunning()) runLoop();
    },
  });
  window.qtr5 = page;
  dispatchEvent(new Event('qtr5-ready'));
  if (onAtLoad) powerOn();
}

followLayout();
createQtr5().then(start);
