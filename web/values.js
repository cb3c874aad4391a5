// The exact values beside the sliders: fields that look like fields, a line beneath them
// that says how to use them and, in red, what was refused. A refused entry stays in its
// red field until it is replaced or cancelled with Escape; leaving a field applies a good one.
import { $ } from './dom.js';

export const SliderMin = 1, SliderMax = 100000;
const Hint = `Exact value: type ${SliderMin} to ${SliderMax}, Enter`;
const ShownTextLength = 8;

const Fields = {
  1: { name: 'RPM1', slider: $('ScrollBar29'), value: $('Label57') },
  2: { name: 'RPM2', slider: $('ScrollBar30'), value: $('Label60') },
};

// A whole number 1..100000 in plain digits, with spaces around it or a "+" before it, or null.
export function sliderNumber(text) {
  const digits = /^\+?([0-9]{1,6})$/.exec(text.trim());
  if (!digits) return null;
  const n = Number(digits[1]);
  return n >= SliderMin && n <= SliderMax ? n : null;
}

function showNote() {
  const refused = Object.values(Fields).filter(({ value }) => value.classList.contains('refused'));
  const note = $('ValueNote');
  note.classList.toggle('refused', refused.length > 0);
  const quoted = (text) => (text.length > ShownTextLength ? `${text.slice(0, ShownTextLength)}…` : text);
  note.textContent = note.title = refused.length === 0 ? Hint
    : `${refused.map(({ name, value }) => `${name} "${quoted(value.value)}"`).join(', ')} refused: ${SliderMin} to ${SliderMax} only`;
}

function markRefused(value, refused) {
  value.classList.toggle('refused', refused);
  value.setAttribute('aria-invalid', String(refused));
  value.title = `${refused ? 'Refused: type' : 'Type'} a whole number from ${SliderMin} to ${SliderMax}${refused ? '' : ' and press Enter'}`;
  showNote();
}

// The slider's position in its field, any refusal gone.
export function showSliderValue(channel) {
  const { slider, value } = Fields[channel];
  value.value = value.dataset.shown = slider.value;
  markRefused(value, false);
}

// moveSlider(channel, position) moves a slider and tells the instrument.
export function wireValueFields(moveSlider) {
  for (const [key, { slider, value }] of Object.entries(Fields)) {
    const channel = Number(key);
    const enter = () => {
      const n = sliderNumber(value.value);
      if (n !== null) moveSlider(channel, n);
      else markRefused(value, true);
      return n !== null;
    };
    value.dataset.shown = value.value;
    markRefused(value, false);
    slider.addEventListener('input', () => moveSlider(channel, Number(slider.value)));
    value.addEventListener('change', enter);
    value.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        if (!enter()) value.select();
      } else if (e.key === 'Escape') {
        value.value = value.dataset.shown;
        markRefused(value, false);
      }
    });
  }
}

// The fields as at program start: the sliders at their lowest, "0" beside them.
export function showFreshFields() {
  for (const { slider, value } of Object.values(Fields)) {
    slider.value = SliderMin;
    value.value = value.dataset.shown = '0';
    markRefused(value, false);
  }
}

// A slider moved by a played scenario; "On" (on) shows its position even where it is unchanged.
export function followSlider(channel, position, on) {
  const { slider, value } = Fields[channel];
  if (Number(slider.value) === position && !(on && value.value === '0')) return;
  slider.value = position;
  showSliderValue(channel);
}

export function setSliderPosition(channel, position) {
  Fields[channel].slider.value = position;
}
