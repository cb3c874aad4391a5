// The page's address, for a manual or a lesson: ?on powers on at load, rpm1=N and rpm2=N
// set the sliders, zavo=1 or 0 sets the box; names in any case. What the page cannot take
// is named in the console and in a notice at the top of the page, which a person may dismiss.
import { $ } from './dom.js';
import { SliderMax, SliderMin, sliderNumber } from './values.js';

// Calls moveSlider(channel, position) and setZavo(checked) for what it takes, and
// layOut() when the notice comes or goes; the names alsoKnown are left to other parts
// of the page. True when the address asks to power on.
export function readAddress(search, { moveSlider, setZavo, layOut, alsoKnown }) {
  let onAtLoad = false;
  const refused = [];
  for (const [given, text] of new URLSearchParams(search)) {
    const name = given.toLowerCase();
    const refuse = (expected) => refused.push({ given: `${given}=${text}`, expected });
    if (name === 'on') {
      if (text === '' || text === '1') onAtLoad = true;
      else refuse('"on" alone or on=1');
    } else if (name === 'rpm1' || name === 'rpm2') {
      const n = sliderNumber(text);
      if (n !== null) moveSlider(name === 'rpm1' ? 1 : 2, n);
      else refuse(`a whole number from ${SliderMin} to ${SliderMax}`);
    } else if (name === 'zavo') {
      if (text === '1' || text === '0') setZavo(text === '1');
      else refuse('1 or 0');
    } else if (!alsoKnown.includes(name)) {
      refuse(`one of on, rpm1, rpm2, zavo, ${alsoKnown.join(', ')}`);
    }
  }
  for (const { given, expected } of refused) console.warn(`QTR-5 page: ignoring ${given}: expected ${expected}`);
  if (refused.length) showNotice(refused, layOut);
  return onAtLoad;
}

function showNotice(refused, layOut) {
  const notice = document.createElement('section');
  notice.id = 'Notice';
  notice.setAttribute('aria-label', 'Address notice');
  const text = document.createElement('div');
  const title = document.createElement('p');
  title.textContent = 'The page\'s address asked for something it cannot do; the rest was taken:';
  const list = document.createElement('ul');
  for (const { given, expected } of refused) {
    const item = document.createElement('li');
    const code = document.createElement('code');
    code.textContent = given;
    item.append(code, ` ignored: expected ${expected}`);
    list.append(item);
  }
  text.append(title, list);
  const close = document.createElement('button');
  close.type = 'button';
  close.id = 'NoticeClose';
  close.textContent = 'Dismiss';
  close.addEventListener('click', () => {
    notice.remove();
    layOut();
  });
  notice.append(text, close);
  notice.setAttribute('role', 'status');
  document.body.prepend(notice);
  layOut();
}
