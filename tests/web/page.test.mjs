// The simulator's web page in the system's Chromium, used as a person uses it: its
// LCD must show, pixel for pixel, what the native core shows after the same steps.
import assert from 'node:assert/strict';
import { writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  canvasPicture, lcdOnScreen, litPixels, nativePicture, passes, pictureDifference, pageSession,
} from './support.mjs';

const LampBright = 'rgb(255, 0, 0)';
const LampDark = 'rgb(128, 0, 0)';

const open = pageSession();

async function enterValue(page, field, text) {
  await page.click(`#${field}`);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

// One instrument key, then the passes that read it.
async function key(page, press) {
  await press();
  await passes(page);
}

const mouse = (id) => (page) => key(page, () => page.click(`#${id}`));
const keyboard = (name) => (page) => key(page, () => page.keyboard.press(name));
const wheel = (deltaY) => (page) => key(page, async () => {
  const box = await page.locator('#Image8').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, deltaY);
});
const clock = (events) => (page) => page.evaluate((n) => window.qtr5.clock(n), events);
const settle = (page) => passes(page);

// Steps in the page, and the same steps for the scenario runner.
const SameSteps = [
  {
    name: 'exact entry and On: the run screen in alarm',
    url: '',
    page: [(page) => enterValue(page, 'Label57', '35400'), mouse('Button1'), settle],
    scenario: ['rpm1 35400', 'on', 'pass 3'],
  },
  {
    name: 'F1 from the keyboard acknowledges; the alarm box in the other blink phase',
    url: '?on&rpm1=35400',
    page: [settle, clock(11), keyboard('F1')],
    scenario: ['rpm1 35400', 'on', 'pass 3', 'clock 11', 'press f1', 'pass 2'],
  },
  {
    name: 'menus by mouse, keyboard and wheel; Enter on the face pushes the knob',
    url: '',
    page: [mouse('Button1'), settle, mouse('Image8'), keyboard('ArrowDown'), keyboard('-'), wheel(120), wheel(-120),
      keyboard('ArrowUp'), mouse('Button4'), mouse('Button3'), (page) => page.click('#Image1', { position: { x: 5, y: 5 } }),
      keyboard('Enter')],
    scenario: ['on', 'pass', 'press knob', 'press minus', 'press minus', 'press minus', 'press plus', 'press plus',
      'press minus', 'press plus', 'press knob', 'pass 2'],
  },
  {
    name: 'URL parameters and a mag check started by F2',
    url: '?on&rpm1=30000&rpm2=28000&zavo=1',
    page: [settle, mouse('Image3'), keyboard('+')],
    scenario: ['rpm1 30000', 'rpm2 28000', 'zavo on', 'on', 'pass', 'press f2', 'press plus', 'pass 2'],
  },
  {
    name: 'keys typed into a value field stay there',
    url: '?on',
    page: [settle, (page) => key(page, async () => {
      await page.click('#Label57');
      await page.keyboard.type('1+-');
      for (const name of ['ArrowUp', 'ArrowDown', 'F1', 'F2', 'Enter', 'Escape']) await page.keyboard.press(name);
    }), settle],
    scenario: ['on', 'pass 3'],
  },
  {
    name: 'two clicks before a pass: the second is lost',
    url: '?on',
    page: [settle, (page) => key(page, () => page.evaluate(() => {
      document.getElementById('Image8').click();
      document.getElementById('Button4').click();
    }))],
    scenario: ['on', 'pass', 'click knob', 'click minus', 'pass 2'],
  },
  {
    name: 'On while running powers on again',
    url: '?on&rpm1=35400',
    page: [settle, mouse('Image8'), mouse('Button1'), settle],
    scenario: ['rpm1 35400', 'on', 'pass', 'press knob', 'on', 'pass 2'],
  },
];

describe('the LCD canvas equals the native core after the same steps', () => {
  for (const steps of SameSteps) {
    test(steps.name, async () => {
      const page = await open(steps.url);
      for (const step of steps.page) await step(page);
      const shown = await canvasPicture(page);
      assert.ok(litPixels(shown) > 500, 'the LCD shows a picture');
      assert.equal(pictureDifference(shown, await nativePicture(page, steps.scenario)), '');
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

test('the lamp: bright red at first, by the alarm rule while running, kept after Off', async () => {
  const page = await open('?rpm1=35400');
  const lamp = () => page.$eval('#Shape1', (e) => getComputedStyle(e).backgroundColor);
  assert.equal(await lamp(), LampBright);
  await mouse('Button1')(page);
  assert.equal(await lamp(), LampBright, 'unacknowledged alarm');
  await mouse('Image2')(page);
  assert.equal(await lamp(), LampDark, 'acknowledged by F1');
  await page.click('#Button2');
  await page.waitForTimeout(200);
  assert.equal(await lamp(), LampDark);
  await enterValue(page, 'Label57', '6000');
  await mouse('Button1')(page);
  assert.equal(await lamp(), LampDark, 'no alarm at 1000 RPM');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Off stops the passes and leaves the last picture; On runs again', async () => {
  const page = await open('?on&rpm1=35400');
  await settle(page);
  await page.click('#Button2');
  await page.waitForTimeout(100);
  const stopped = await page.evaluate(() => window.qtr5.passes);
  const picture = await canvasPicture(page);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.qtr5.passes), stopped);
  assert.ok((await canvasPicture(page)).equals(picture));
  assert.ok(litPixels(picture) > 500);
  await mouse('Button1')(page);
  assert.ok(await page.evaluate(() => window.qtr5.passes) > stopped);
  await page.close();
});

test('URL parameters: good values are taken, bad ones ignored with a console message and a notice', async () => {
  // "+" in an address is a space; %2B is a plus sign.
  for (const query of ['?on&rpm1=35400&rpm2=100000&zavo=1', '?ON&RPM1=%2B35400&Rpm2=+100000&ZAVO=1']) {
    const good = await open(query);
    await settle(good);
    assert.equal(await good.inputValue('#Label57'), '35400', query);
    assert.equal(await good.inputValue('#ScrollBar29'), '35400');
    assert.equal(await good.inputValue('#Label60'), '100000');
    assert.ok(await good.isChecked('#Zavo'));
    assert.deepEqual(good.warnings, []);
    assert.equal(await good.locator('#Notice').count(), 0, 'no notice');
    await good.close();
  }

  const bad = await open('?on=yes&rpm1=0&rpm2=12a&zavo=2&size=3');
  await bad.waitForTimeout(200);
  const notice = await bad.locator('#Notice').innerText();
  for (const name of ['on=yes', 'rpm1=0', 'rpm2=12a', 'zavo=2', 'size=3']) {
    assert.ok(bad.warnings.some((w) => w.includes(name)), `a message about ${name}`);
    assert.ok(notice.includes(name), `${name} in the notice`);
  }
  assert.match(notice, /rpm2=12a ignored: expected a whole number from 1 to 100000/);
  await bad.click('#NoticeClose');
  assert.equal(await bad.locator('#Notice').count(), 0, 'dismissed');
  assert.equal(await bad.evaluate(() => window.qtr5.passes), 0, 'not switched on');
  assert.equal(await bad.inputValue('#Label57'), '0');
  assert.equal(await bad.inputValue('#ScrollBar29'), '1');
  assert.equal(await bad.isChecked('#Zavo'), false);
  assert.deepEqual(bad.errors, []);
  await bad.close();
});

test('exact entry refuses anything but a whole number 1..100000, visibly, and keeps the slider', async () => {
  const page = await open('?on&rpm2=777');
  const refused = () => page.$eval('#Label60', (e) => e.classList.contains('refused') && e.getAttribute('aria-invalid') === 'true'
    && e.title.includes('1 to 100000'));
  const note = () => page.locator('#ValueNote').innerText();
  assert.match(await note(), /type 1 to 100000/, 'the way to use the fields, without a hover');
  for (const text of ['0', '100001', '12a', '', '-5', '1e3', '3.5', ' ', '++5', '+ 5']) {
    await enterValue(page, 'Label60', text);
    assert.ok(await refused(), `"${text}" refused`);
    const field = await page.inputValue('#Label60');  // typing nothing leaves the text before
    assert.ok((await note()).includes(`RPM2 "${field}" refused`), `"${text}" refused on the page`);
    assert.equal(await page.inputValue('#ScrollBar30'), '777');
    assert.equal(await page.$eval('#Label60', (e) => getComputedStyle(e).backgroundColor), 'rgb(255, 214, 214)');
  }
  await page.keyboard.press('Escape');
  assert.equal(await page.inputValue('#Label60'), '777');
  assert.equal(await refused(), false);
  for (const [text, value] of [['1', '1'], ['100000', '100000'], ['05801', '5801'], ['+35400', '35400'], [' 35400 ', '35400']]) {
    await enterValue(page, 'Label60', text);
    assert.equal(await refused(), false, `"${text}" taken`);
    assert.equal(await page.inputValue('#ScrollBar30'), value);
    assert.equal(await page.inputValue('#Label60'), value);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

for (const scale of [1, 1.5, 2]) {
  test(`sharp square LCD pixels at a device pixel ratio of ${scale}`, async () => {
    const page = await open('?on&rpm1=35400', { scale });
    await settle(page);
    await page.click('#Button2');
    await page.waitForTimeout(100);
    const { block, wrong } = await lcdOnScreen(page, scale);
    assert.equal(wrong, 0, `screen pixels unlike their LCD pixel (block ${block})`);
    await page.close();
  });
}

test('the page as a person sees it, and the time to the first picture', async (t) => {
  const start = Date.now();
  const page = await open('?on&rpm1=35400&rpm2=20000', { realClock: true });
  await page.waitForFunction(() => window.qtr5.firstPicture !== null);
  const firstPicture = await page.evaluate(() => window.qtr5.firstPicture);
  t.diagnostic(`first picture ${firstPicture.toFixed(0)} ms after navigation start (${Date.now() - start} ms in the test)`);
  assert.equal(await page.title(), 'Tuvo QTR-5 Simulator');
  assert.ok(await page.$eval('#Image1', (e) => e.complete && e.naturalWidth > 0), 'the face picture loaded');
  await page.waitForTimeout(500);
  if (process.env.QTR5_WEB_SHOTS) {
    mkdirSync(process.env.QTR5_WEB_SHOTS, { recursive: true });
    writeFileSync(join(process.env.QTR5_WEB_SHOTS, 'page.png'), await page.screenshot());
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});
