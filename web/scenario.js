// The page's Record, Stop and Play buttons and ?play=URL. Recording and playing scenario
// files are the scenario library's, in qtr5.wasm as in the runner and the window: this
// script only paces a playing scenario, carries files in and out and says what happened.
import { $ } from './dom.js';

const Need = { Pass: 0, Clock: 1, Switched: 2, Finished: 3, Failed: 4 };  // ScenarioPlayer::Need
const ClockMs = 100;         // between two clock events at speed 1
const FrameWorkMs = 12;      // the rest of an animation frame stays with the browser
const MaxLagMs = 1000;       // a playing page left in the background does not race to catch up
const MaxScenarioBytes = 2 << 20;  // hours of recording; its steps take up to some 60 times that
const Speeds = { min: 0.1, max: 1000 };

const encoder = new TextEncoder();
const decoder = new TextDecoder();

let page, instrument;
let recorded = null;   // the lines of the recording under way
let savedUrl = null;   // the last saved recording, for its link
let playing = null;    // { name, clocks, paceTime, paceClocks }

function readText(pointer) {
  const heap = instrument.HEAPU8;
  let end = pointer;
  while (heap[end]) ++end;
  return decoder.decode(heap.subarray(pointer, end));
}

// What happened, in the page's own text: a line, and below it a list (errors, steps passed over).
function report(text, { error = false, list = [] } = {}) {
  const status = $('ScenarioStatus');
  status.classList.toggle('error', error);
  status.replaceChildren(...[text].flat());
  if (list.length) {
    const items = document.createElement('ul');
    for (const line of list) items.append(Object.assign(document.createElement('li'), { textContent: line }));
    status.append(items);
  }
  if (error) console.error(`QTR-5 page: ${[text, ...list].join('\n')}`);
}

function showButtons() {
  const busy = recorded !== null || playing !== null;
  const focused = document.activeElement;
  $('RecordButton').disabled = busy;
  $('PlayButton').disabled = busy;
  $('StopButton').disabled = !busy;
  $('RecordButton').classList.toggle('recording', recorded !== null);
  $('RecordButton').textContent = recorded !== null ? 'Recording' : 'Record';
  $('window').inert = playing !== null;  // the scenario is the only input while it plays
  // A keyboard user stays on the buttons: from Record or Play to Stop, and back.
  if (focused?.disabled) $(busy ? 'StopButton' : 'RecordButton').focus();
}

function speed() {
  return Number($('PlaySpeed').value);
}

// --- Recording

function record() {
  recorded = [];
  instrument.keepRecordedLine = (line) => recorded.push(line);
  if (!instrument._WebRecordStart()) {
    recorded = null;
    return;
  }
  showButtons();
  report('Recording: every click, key, slider and clock event from now on. Stop saves the file.');
}

function stopRecording() {
  instrument._WebRecordStop();
  const name = `qtr5-${new Date().toISOString().slice(0, 19).replace(/[-:]/g, '').replace('T', '-')}.scn`;
  if (savedUrl) URL.revokeObjectURL(savedUrl);
  savedUrl = URL.createObjectURL(new Blob(recorded, { type: 'text/plain' }));
  recorded = null;
  showButtons();
  const link = Object.assign(document.createElement('a'), { href: savedUrl, download: name, textContent: name });
  link.click();
  report(['Saved ', link, `: qtr5-scenario ${name} replays it exactly.`]);
}

// --- Playing

function play(name, text) {
  const nameBytes = encoder.encode(name);
  const textBytes = encoder.encode(text);
  if (textBytes.length > MaxScenarioBytes) {
    report(`${name} cannot be played: expected a scenario file of at most ${MaxScenarioBytes >> 20} MB`, { error: true });
    return;
  }
  const pointer = instrument._WebTextIn(nameBytes.length + textBytes.length);
  instrument.HEAPU8.set(nameBytes, pointer);  // the heap only now, after it may have grown
  instrument.HEAPU8.set(textBytes, pointer + nameBytes.length);
  if (!instrument._WebPlayStart(nameBytes.length)) {
    const errors = readText(instrument._WebPlayErrors()).split('\n').filter(Boolean);
    report(`${name} cannot be played:`, { error: true, list: errors });
    return;
  }
  playing = { name, clocks: 0 };
  pace();
  page.showFreshStart();
  showButtons();
  report(`Playing ${name} from a freshly started instrument…`);
  requestAnimationFrame(playFrame);
}

// Clock events from now on come at the speed's pace.
function pace() {
  if (!playing) return;
  playing.paceTime = performance.now();
  playing.paceClocks = playing.clocks;
}

// One animation frame of a playing scenario: the clock events due by now at their pace,
// and the passes between them as written: at least one a frame, as the page's own loop
// runs them, more at a higher speed, and as many as it takes while clock events are due.
function playFrame() {
  if (!playing) return;
  const start = performance.now();
  let due = playing.paceClocks + Math.floor(((start - playing.paceTime) * speed()) / ClockMs);
  if (due - playing.clocks > (MaxLagMs * speed()) / ClockMs) {
    pace();
    due = playing.clocks;
  }
  const passesEachFrame = Math.ceil(speed());
  for (let passes = 0; performance.now() - start < FrameWorkMs;) {
    const need = instrument._WebPlayNext();
    if (need === Need.Pass) {
      if (passes >= passesEachFrame && playing.clocks >= due) break;
      instrument._WebPlayPass();
      ++passes;
    } else if (need === Need.Clock) {
      if (playing.clocks >= due) break;
      instrument._WebPlayClock();
      ++playing.clocks;
    } else if (need === Need.Switched) {
      page.followInputs();
    } else {
      handOver(need === Need.Failed ? 'failed' : 'finished');
      return;
    }
  }
  page.present();
  page.followInputs();
  requestAnimationFrame(playFrame);
}

// The person takes over the instrument as the scenario left it.
function handOver(why) {
  const { name } = playing;
  const failure = readText(instrument._WebPlayFailure());
  const skipped = readText(instrument._WebPlaySkipped()).split('\n').filter(Boolean);
  instrument._WebPlayEnd();
  playing = null;
  page.present();
  page.followInputs();
  page.resume();
  showButtons();
  const passedOver = skipped.length
    ? ` ${skipped.length} picture step${skipped.length === 1 ? ' was' : 's were'} passed over: the page has no picture files (qtr5-scenario takes and checks them).`
    : '';
  if (why === 'failed') report(`${failure}. Playing stopped here; the instrument is yours.`, { error: true, list: skipped });
  else if (why === 'stopped') report(`Stopped playing ${name}; the instrument is yours.${passedOver}`, { list: skipped });
  else report(`Played ${name} to its end; the instrument is yours.${passedOver}`, { list: skipped });
}

async function playFile(file) {
  play(file.name, await file.text());
}

// ?play=URL: a scenario file from the page's own site, named in messages as it is written.
async function playAddress(address) {
  let url;
  try {
    url = new URL(address, location.href);
  } catch {
    url = null;
  }
  if (!url || url.origin !== location.origin) {
    report(`play=${address} cannot be played: expected a scenario file on this site (${location.origin})`, { error: true });
    return;
  }
  let text;
  try {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
    text = await response.text();
  } catch (error) {
    report(`play=${address} cannot be played: the file could not be fetched (${error.message})`, { error: true });
    return;
  }
  play(address, text);
}

// ?speed=F: any speed from 0.1 to 1000, offered in the list when it is not there.
function takeSpeed(text) {
  const value = Number(text);
  if (text.trim() === '' || !(value >= Speeds.min && value <= Speeds.max)) {
    report(`speed=${text} ignored: expected a number from ${Speeds.min} to ${Speeds.max}`, { error: true });
    return;
  }
  const select = $('PlaySpeed');
  if (![...select.options].some((o) => Number(o.value) === value)) select.add(new Option(`${value}×`, String(value)));
  select.value = [...select.options].find((o) => Number(o.value) === value).value;
}

function start() {
  page = window.qtr5;
  instrument = page.instrument;
  $('RecordButton').addEventListener('click', record);
  $('StopButton').addEventListener('click', () => (recorded ? stopRecording() : playing && handOver('stopped')));
  $('PlayButton').addEventListener('click', () => $('PlayFile').click());
  $('PlayFile').addEventListener('change', (e) => {
    const [file] = e.target.files;
    e.target.value = '';  // the same file can be chosen again
    if (file) playFile(file);
  });
  $('PlaySpeed').addEventListener('change', pace);
  // The instrument's keys wait too while a scenario plays (a button still takes Enter and Space).
  addEventListener('keydown', (e) => playing && e.stopImmediatePropagation(), true);
  // A recording lives in the page until Stop saves it.
  addEventListener('beforeunload', (e) => recorded && e.preventDefault());
  // A longer message may take another line: the window makes room.
  new ResizeObserver(() => dispatchEvent(new Event('resize'))).observe($('Tools'));

  const parameters = new URLSearchParams(location.search);
  if (parameters.has('speed')) takeSpeed(parameters.get('speed'));
  if (parameters.has('play')) playAddress(parameters.get('play'));
}

if (window.qtr5) start();
else addEventListener('qtr5-ready', start, { once: true });
