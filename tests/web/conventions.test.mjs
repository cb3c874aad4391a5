// The page as a web page: buttons pressed from the keyboard, the Tab key's order, fields
// that apply or refuse a value when the focus leaves them, and the LCD saved as a picture.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { canvasPicture, decodePng, nativePicture, pageSession, passes, pictureDifference } from './support.mjs';

const open = pageSession();

test('Enter and Space press the focused button; Enter with nothing focused pushes the knob', async () => {
  const page = await open('?rpm1=35400');
  await page.focus('#Button1');
  await page.keyboard.press('Enter');
  await passes(page);
  assert.ok(await page.evaluate(() => window.qtr5.passes) > 0, 'Enter on a focused On switches on');
  await page.focus('#Button3');
  await page.keyboard.press('Enter');  // knob "+": acknowledges the alarm
  await passes(page);
  await page.keyboard.press(' ');  // knob "+" again: the timers page
  await passes(page);
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('Enter');  // knob push: the main menu
  await passes(page);
  assert.equal(pictureDifference(await canvasPicture(page), await nativePicture(page,
    ['rpm1 35400', 'on', 'pass 3', 'press plus', 'pass 2', 'press plus', 'pass 2', 'press knob', 'pass 2'])), '');
  await page.focus('#Button2');
  await page.keyboard.press(' ');
  await page.waitForTimeout(100);
  const stopped = await page.evaluate(() => window.qtr5.passes);
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => window.qtr5.passes), stopped, 'Space on a focused Off switches off');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the Tab key goes through the window\'s controls in reading order, then the page\'s tools', async () => {
  for (const viewport of [undefined, { width: 390, height: 844 }]) {
    const page = await open('', { viewport });
    const order = [];
    for (let i = 0; i < 12; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ['Image2', 'Image8', 'Image3', 'Button3', 'Button4', 'Button1', 'Button2',
      'Label57', 'ScrollBar29', 'Label60', 'ScrollBar30', 'Zavo']);
    await page.keyboard.press('Tab');
    assert.ok(await page.evaluate(() => document.getElementById('Tools').contains(document.activeElement)));
    await page.close();
  }
});

test('leaving a value field applies a good value and keeps a refused one in its red field', async () => {
  const page = await open('?rpm2=777');
  const elsewhere = () => page.click('#Image1', { position: { x: 5, y: 5 } });
  await page.fill('#Label57', ' 25000');
  await elsewhere();
  assert.equal(await page.inputValue('#ScrollBar29'), '25000');
  assert.equal(await page.inputValue('#Label57'), '25000');
  await page.fill('#Label60', '12a');
  await elsewhere();
  assert.equal(await page.inputValue('#ScrollBar30'), '777');
  assert.equal(await page.inputValue('#Label60'), '12a');
  assert.equal(await page.$eval('#Label60', (e) => getComputedStyle(e).backgroundColor), 'rgb(255, 214, 214)');
  assert.match(await page.locator('#ValueNote').innerText(), /RPM2 "12a" refused: 1 to 100000 only/);
  assert.ok(await page.locator('#ValueNote').isVisible());
  await page.click('#Label60');
  await elsewhere();
  assert.equal(await page.inputValue('#Label60'), '12a', 'still refused after a visit');
  await page.close();
});

test('"Save picture" downloads the LCD at four times its size, as the runner shoots it', async () => {
  const page = await open('?on&rpm1=35400&rpm2=20000');
  await passes(page);
  await page.click('#Button2');
  await page.waitForTimeout(100);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#SavePicture')]);
  assert.equal(download.suggestedFilename(), 'qtr5-lcd.png');
  const saved = await decodePng(page, readFileSync(await download.path()));
  assert.deepEqual([saved.width, saved.height], [640, 512]);
  const native = await nativePicture(page, ['rpm1 35400', 'rpm2 20000', 'on', 'pass 3'], 4);
  let differing = 0;
  for (let i = 0; i < native.length; ++i) if (saved.data[i] !== native[i]) ++differing;
  assert.equal(differing, 0, 'bytes unlike the runner\'s shot');
  await page.close();
});
