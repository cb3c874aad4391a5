// The page for a screen reader, read from Chromium's own accessibility tree: the LCD's
// description follows the instrument, announcements follow changes of meaning only, the
// lamp says whether it is lit, and every control has a name.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pageSession, passes } from './support.mjs';

const open = pageSession();

// Role and name of every node Chromium gives assistive technology.
async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored).map((n) => ({ role: n.role?.value, name: n.name?.value ?? '' }));
}

const named = async (page, role, start) => (await accessibilityTree(page))
  .filter((n) => n.role === role && n.name.startsWith(start)).map((n) => n.name);

async function enterValue(page, field, text) {
  await page.fill(`#${field}`, text);
  await page.press(`#${field}`, 'Enter');
  await passes(page);
}

// The live region, once a change has had time to settle.
const news = async (page) => {
  await page.waitForTimeout(600);
  return page.locator('#LcdNews').textContent();
};

test('the LCD described as the instrument shows it, announced on changes of meaning only', async () => {
  const page = await open('?rpm1=35400');
  assert.deepEqual(await named(page, 'image', 'LCD'), ['LCD, off']);
  assert.deepEqual(await named(page, 'image', 'Alarm lamp'), ['Alarm lamp, alarm lit'], 'bright red before On');
  await page.click('#Button1');
  await passes(page);
  assert.deepEqual(await named(page, 'image', 'LCD'), ['LCD: Engine 5900 RPM, overspeed alarm']);
  assert.equal(await news(page), 'Engine 5900 RPM, overspeed alarm');

  await enterValue(page, 'Label57', '35460');
  assert.deepEqual(await named(page, 'image', 'LCD'), ['LCD: Engine 5910 RPM, overspeed alarm'], 'the reading follows');
  assert.equal(await news(page), 'Engine 5900 RPM, overspeed alarm', 'no announcement for a number alone');

  await page.click('#Image2');  // F1 acknowledges
  await passes(page);
  assert.deepEqual(await named(page, 'image', 'Alarm lamp'), ['Alarm lamp, alarm dark']);

  await enterValue(page, 'Label57', '33600');
  assert.equal(await news(page), 'Engine 5600 RPM, high caution');
  await enterValue(page, 'Label57', '30000');
  assert.equal(await news(page), 'Engine 5000 RPM');

  await page.click('#Image8');
  await passes(page);
  assert.deepEqual(await named(page, 'image', 'LCD'), ['LCD: Main menu: RPM setup']);
  assert.equal(await news(page), 'Main menu: RPM setup');
  await page.click('#Button3');
  await passes(page);
  assert.equal(await news(page), 'Main menu: timers setup');

  await page.click('#Button2');
  await page.waitForTimeout(100);
  assert.deepEqual(await named(page, 'image', 'LCD'), ['LCD, switched off, showing: Main menu: timers setup']);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the other run pages and a two-channel mode in words', async () => {
  const page = await open('?on&rpm1=30000&rpm2=12000');
  await passes(page);
  const lcd = async () => (await named(page, 'image', 'LCD: '))[0];
  await page.click('#Button3');
  await passes(page);
  assert.equal(await lcd(), 'LCD: Timers: flight time 0:00, Hobbs 0.0 hours, maintenance in 0 hours');
  await page.click('#Button3');
  await passes(page);
  assert.equal(await lcd(), 'LCD: Maximum values: Engine 5000 RPM');
  await page.click('#Button4');
  await page.click('#Button4');
  await passes(page);
  await page.click('#Image3');  // F2: a mag check
  await passes(page);
  await enterValue(page, 'Label57', '29400');
  assert.equal(await lcd(), 'LCD: Mag check: Engine -100 RPM');
  await page.close();
});

test('every control has a name', async () => {
  const page = await open();
  const tree = await accessibilityTree(page);
  const names = (role) => tree.filter((n) => n.role === role).map((n) => n.name);
  for (const name of ['F1', 'Knob: click to push, wheel to turn', 'F2', 'Knob +', 'Knob -', 'On', 'Off', 'Save picture'])
    assert.ok(names('button').includes(name), `button ${name}`);
  assert.deepEqual(names('slider'), ['RPM1:', 'RPM2:']);
  assert.deepEqual(names('textbox'), ['RPM1 exact value', 'RPM2 exact value']);
  assert.deepEqual(names('checkbox'), ['ZAVO On/Off']);
  assert.ok(tree.filter((n) => ['button', 'slider', 'textbox', 'checkbox', 'combobox'].includes(n.role)).every((n) => n.name));
  await page.close();
});

test('the setup lists in words: the row under the cursor, every row of the list named', async () => {
  const page = await open('?on');
  await passes(page);
  const lcd = async () => page.getAttribute('#Lcd', 'aria-label');
  const key = async (id) => {
    await page.click(`#${id}`);
    await passes(page);
    return lcd();
  };
  assert.equal(await key('Image8'), 'LCD: Main menu: RPM setup');
  assert.equal(await key('Image8'), 'LCD: RPM setup: mode single RPM');
  assert.equal(await key('Button3'), 'LCD: RPM setup: RPM 1 setup');
  // The instrument's cursor wraps after its own last row: each row before must have words.
  for (const [list, first, rows] of [['RPM 1 setup', 'display RPM', 14], ['Timers setup', 'Hobbs RPM 1000', 5]]) {
    if (list === 'Timers setup') {
      await key('Image2');
      await key('Image2');
      await key('Button3');
    }
    const seen = [await key('Image8')];
    for (let i = 1; i <= rows; ++i) seen.push(await key('Button3'));
    assert.equal(seen[0], `LCD: ${list}: ${first}`);
    assert.equal(seen[rows], seen[0], `${list}: back to the first row after ${rows}`);
    assert.equal(new Set(seen).size, rows, `${list}: ${rows} rows of their own: ${seen.join(' | ')}`);
    assert.ok(seen.every((words) => /: \S/.test(words.slice(`LCD: ${list}`.length))), seen.join(' | '));
  }
  await page.close();
});
