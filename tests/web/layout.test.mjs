// The page on a phone and on a desktop screen: every control in its own place, none over
// another, touch-size targets on the phone, no sideways scrolling, a sharp LCD equal to the
// native core's picture, and the desktop window's layout kept as it is.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Layout, WindowSize } from '../../web/layout.js';
import { canvasPicture, lcdOnScreen, nativePicture, passes, pictureDifference, pageSession } from './support.mjs';

const Phone = { viewport: { width: 390, height: 844 }, scale: 3 };
const Desktop = { viewport: { width: 1280, height: 800 }, scale: 1 };
// What a person presses, types into or reads as a control; the face picture lies beneath
// the areas and the panel by design and is not among them.
const Controls = ['Panel1', 'Image2', 'Image8', 'Image3', 'Button3', 'Button4', 'Shape1', 'Button1', 'Button2',
  'Label55', 'Label57', 'ScrollBar29', 'Label53', 'Label60', 'ScrollBar30', 'CheckBox1', 'SavePicture'];
const TouchTargets = ['Image2', 'Image8', 'Image3', 'Button3', 'Button4', 'Button1', 'Button2', 'Label57', 'ScrollBar29',
  'Label60', 'ScrollBar30', 'CheckBox1', 'SavePicture'];

const open = pageSession();

const boxes = (page, ids) => page.evaluate((list) => Object.fromEntries(list.map((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return [id, { x: r.left, y: r.top, width: r.width, height: r.height }];
})), ids);

function overlaps(boxesById) {
  const found = [];
  const entries = Object.entries(boxesById);
  for (let i = 0; i < entries.length; ++i) {
    for (let j = i + 1; j < entries.length; ++j) {
      const [a, p] = entries[i], [b, q] = entries[j];
      const w = Math.min(p.x + p.width, q.x + q.width) - Math.max(p.x, q.x);
      const h = Math.min(p.y + p.height, q.y + q.height) - Math.max(p.y, q.y);
      if (w > 0.01 && h > 0.01) found.push(`${a} and ${b}`);
    }
  }
  return found;
}

async function checkScreen(settings, phone) {
  for (const scale of phone ? [3, 2, 1] : [1, 2]) {
    const page = await open('?on&rpm1=35400&rpm2=20000', { ...settings, scale });
    await passes(page);
    assert.equal(await page.evaluate(() => document.body.classList.contains('phone')), phone);
    const placed = await boxes(page, Controls);
    assert.deepEqual(overlaps(placed), [], `controls over one another at ratio ${scale}`);
    const width = settings.viewport.width;
    for (const [id, box] of Object.entries(placed)) {
      assert.ok(box.width > 0 && box.height > 0, `${id} shown`);
      assert.ok(box.x >= 0 && box.x + box.width <= width, `${id} within the width: ${JSON.stringify(box)}`);
    }
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'no sideways scrolling');
    if (phone) {
      for (const id of TouchTargets) {
        const { width: w, height: h } = placed[id];
        assert.ok(w >= 44 && h >= 44, `${id} at touch size, not ${w} x ${h}`);
      }
      // One device pixel per LCD pixel leaves it small: a whole number comes first.
      if (scale > 1) assert.ok(placed.Panel1.width >= width * 0.6, 'the LCD across most of the width');
    }
    await page.click('#Button2');
    await page.waitForTimeout(100);
    const { block, wrong } = await lcdOnScreen(page, scale);
    assert.equal(wrong, 0, `sharp LCD at ratio ${scale} (block ${block})`);
    const shown = await canvasPicture(page);
    assert.equal(pictureDifference(shown, await nativePicture(page, ['rpm1 35400', 'rpm2 20000', 'on', 'pass 3'])), '');
    assert.deepEqual(page.errors, []);
    await page.close();
  }
}

test('a phone: the face across the width, touch-size controls beneath, nothing over another', () => checkScreen(Phone, true));

test('a desktop screen: the window as it is, nothing over another', async () => {
  await checkScreen(Desktop, false);
  const page = await open('', Desktop);
  const placed = await boxes(page, ['window', ...Object.keys(Layout)]);
  const window = placed.window;
  const s = window.width / WindowSize[0];
  assert.equal(s, Math.round(s), 'a whole number of screen pixels per window pixel');
  for (const [id, [left, top, width, height]] of Object.entries(Layout)) {
    const box = placed[id];
    assert.deepEqual([box.x - window.x, box.y - window.y, box.width, box.height], [left * s, top * s, width * s, height * s], id);
  }
  await page.close();
});
