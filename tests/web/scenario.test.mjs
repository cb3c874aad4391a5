// Recording and playing scenario files in the page, as a person does it: what the page
// records replays exactly in qtr5-scenario, and what it plays ends as the runner ends.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  canvasPicture, launchBrowser, litPixels, nativePicture, openPage, passes, pictureDifference, servePage,
} from './support.mjs';

let server, browser, dir;
before(async () => {
  server = await servePage();
  browser = await launchBrowser();
  dir = mkdtempSync(join(tmpdir(), 'qtr5-web-scenario-'));
});
after(async () => {
  await browser?.close();
  server?.stop();
  rmSync(dir, { recursive: true, force: true });
});

// qtr5-scenario on a file in the test's folder, named there as the page names it.
function runner(name, text) {
  writeFileSync(join(dir, name), text);
  const run = spawnSync(process.env.QTR5_SCENARIO, [name], { cwd: dir, encoding: 'utf8' });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

const click = async (page, id) => {
  await page.click(`#${id}`);
  await passes(page);
};
const key = async (page, name) => {
  await page.keyboard.press(name);
  await passes(page);
};
const clock = (page, events) => page.evaluate((n) => window.qtr5.clock(n), events);
const status = (page) => page.textContent('#ScenarioStatus');

async function enterValue(page, field, text) {
  await page.click(`#${field}`);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

async function stopAndDownload(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#StopButton')]);
  assert.match(download.suggestedFilename(), /^qtr5-\d{8}-\d{6}\.scn$/);
  return readFileSync(await download.path(), 'utf8');
}

describe('recording', () => {
  test('Record, clicks, keys, sliders, the box, Off and On, Stop: the file replays exactly', async () => {
    const page = await openPage(browser, `${server.url}?rpm1=35400`);
    await page.click('#RecordButton');
    assert.ok(await page.isDisabled('#PlayButton'), 'no playing while recording');
    await click(page, 'Button1');
    await clock(page, 25);
    await key(page, 'F1');  // acknowledges the overspeed alarm
    await click(page, 'Image8');
    await key(page, 'ArrowDown');
    const knob = await page.locator('#Image8').boundingBox();
    await page.mouse.move(knob.x + knob.width / 2, knob.y + knob.height / 2);
    await page.mouse.wheel(0, -120);
    await passes(page);
    await enterValue(page, 'Label60', '12000');
    await page.click('#Zavo');
    await passes(page);
    await clock(page, 13);
    await page.click('#Button2');
    await page.click('#Image3');  // while off: discarded at "On"
    await clock(page, 3);
    await click(page, 'Button1');
    await page.evaluate(() => {  // two clicks before a pass: the second is lost, here and on replay
      document.getElementById('Image8').click();
      document.getElementById('Button4').click();
    });
    await passes(page);
    await clock(page, 2);
    await passes(page);
    const recording = await stopAndDownload(page);
    assert.equal(await page.isDisabled('#RecordButton'), false);

    const lines = recording.trimEnd().split('\n');
    assert.match(lines[0], /^# Recorded in the QTR-5 Simulator page \d+\.\d+\.\d+ on \d{4}-\d\d-\d\d /);
    for (const step of ['passes-per-clock 0', 'rpm1 35400', 'on', 'click f1', 'click knob', 'click plus', 'rpm2 12000',
      'zavo on', 'off', '# click f2 while off: discarded at "&On"', 'click minus', 'clock 25', 'clock 13'])
      assert.ok(lines.includes(step), `the recording holds "${step}"`);
    assert.equal(lines.filter((line) => line === 'rpm2 12000').length, 1, 'a value entered once is one step');
    assert.match(lines.at(-1), /^expect lcd [0-9a-f]{8}$/);
    assert.ok(lines.includes('expect lamp dark'));

    const replay = runner('recorded.scn', recording);
    assert.equal(replay.status, 0, replay.out + replay.err);
    // The ending checks see a difference: at RPM1 30000 there is no alarm after the second
    // "on", so its knob click opens the menu.
    const altered = runner('altered.scn', recording.replace('\nrpm1 35400\n', '\nrpm1 30000\n'));
    assert.equal(altered.status, 1);
    assert.match(altered.err, /^altered\.scn:\d+: expected screen RunScreen, found MainMenuScreen$/m);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('from mid-session on the page\'s own clock: the state is carried and the file replays exactly', async () => {
    const page = await openPage(browser, `${server.url}?on&rpm1=30000&rpm2=28000&zavo=1`, { realClock: true });
    await passes(page);
    await click(page, 'Image3');  // a mag check, counting down on the clock
    await page.waitForTimeout(700);
    await page.click('#RecordButton');
    await page.waitForTimeout(300);
    await click(page, 'Button3');
    await page.waitForTimeout(400);
    await key(page, 'ArrowDown');
    await enterValue(page, 'Label57', '31000');
    await page.waitForTimeout(500);
    const recording = await stopAndDownload(page);
    assert.ok(recording.includes('\non\n# The instrument\'s state when the recording started:\n'));
    assert.match(recording, /\nset MagCheckCountdown = \d+\n/);
    assert.match(recording, /\nclock\n/, 'clock events of the page\'s own timer');
    const replay = runner('mid-session.scn', recording);
    assert.equal(replay.status, 0, replay.out + replay.err);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// A rotorcraft set up through the menus: ROTOR mode, then back to the run screen.
const RotorSetUp = `# ROTOR mode through the menus
rpm1 30000
rpm2 20000
zavo on
on
pass 2
press knob
press knob
press knob
press plus
press plus
press knob
expect Mode = 2
shot rotor.png
press f1
press f1
pass
movie rotor.gif
seconds 3
end movie
expect screen RunScreen
`;

describe('playing', () => {
  test('?play= of a menu set-up ends on the runner\'s picture, the controls follow, then the person takes over', async () => {
    const page = await openPage(browser, server.url);
    await page.route('**/setups/rotor.scn', (route) => route.fulfill({ body: RotorSetUp, contentType: 'text/plain' }));
    await page.goto(`${server.url}?play=setups/rotor.scn&speed=4`);
    await page.waitForFunction(() => document.getElementById('ScenarioStatus').textContent.startsWith('Playing'));
    for (const name of ['F1', 'Enter', 'ArrowDown', 'F2']) await page.keyboard.press(name);  // the scenario's turn, not the person's
    await page.evaluate(() => window.qtr5.clock(7));
    assert.match(await status(page), /^Playing/, 'the keys came while the scenario played');
    await page.waitForFunction(() => document.getElementById('ScenarioStatus').textContent.startsWith('Played'));
    const text = await status(page);
    assert.match(text, /^Played setups\/rotor\.scn to its end; the instrument is yours\. 3 picture steps were passed over/);
    assert.deepEqual(await page.$$eval('#ScenarioStatus li', (items) => items.map((i) => i.textContent)),
      ['setups/rotor.scn:14: shot rotor.png', 'setups/rotor.scn:18: movie rotor.gif', 'setups/rotor.scn:20: end movie']);
    const shown = await canvasPicture(page);
    assert.ok(litPixels(shown) > 500);
    assert.equal(pictureDifference(shown, await nativePicture(page, RotorSetUp.trimEnd().split('\n'))), '');
    assert.equal(await page.inputValue('#Label57'), '30000');
    assert.equal(await page.inputValue('#ScrollBar30'), '20000');
    assert.ok(await page.isChecked('#Zavo'));
    assert.equal(await page.$eval('#PlaySpeed', (e) => e.value), '4');
    if (process.env.QTR5_WEB_SHOTS) {
      mkdirSync(process.env.QTR5_WEB_SHOTS, { recursive: true });
      writeFileSync(join(process.env.QTR5_WEB_SHOTS, 'played.png'), await page.screenshot());
    }

    await click(page, 'Image8');  // the person's click opens the main menu
    assert.ok(pictureDifference(await canvasPicture(page), shown) !== '', 'the page runs on and takes clicks');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('errors are shown on the page', () => {
  test('a malformed file: the runner\'s FILE:LINE errors, nothing played', async () => {
    const bad = 'on\npass two\npress elbow\nexpect lamp pink\n';
    const expected = runner('bad.scn', bad);
    assert.equal(expected.status, 2);
    const errors = expected.err.split('\n').filter((line) => line.startsWith('bad.scn:'));
    assert.equal(errors.length, 3);

    const page = await openPage(browser, `${server.url}?on`);
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#PlayButton')]);
    await chooser.setFiles({ name: 'bad.scn', mimeType: 'text/plain', buffer: Buffer.from(bad) });
    await page.waitForFunction(() => document.getElementById('ScenarioStatus').classList.contains('error'));
    assert.equal(await page.$eval('#ScenarioStatus', (e) => e.firstChild.textContent), 'bad.scn cannot be played:');
    assert.deepEqual(await page.$$eval('#ScenarioStatus li', (items) => items.map((i) => i.textContent)), errors);
    assert.equal(await page.isDisabled('#RecordButton'), false);
    await passes(page);  // the person's session runs on untouched
    await page.close();
  });

  test('a failing expectation stops playing at its line and hands over', async () => {
    const failing = 'rpm1 35400\non\npass 3\nexpect lamp dark\nexpect screen RunScreen\n';
    const expected = runner('failing.scn', failing);
    assert.equal(expected.status, 1);
    const page = await openPage(browser, server.url);
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#PlayButton')]);
    await chooser.setFiles({ name: 'failing.scn', mimeType: 'text/plain', buffer: Buffer.from(failing) });
    await page.waitForFunction(() => document.getElementById('ScenarioStatus').classList.contains('error'));
    const text = await status(page);
    assert.equal(text, `${expected.err.split('\n')[0]}. Playing stopped here; the instrument is yours.`);
    assert.equal(text.split(':').slice(0, 2).join(':'), 'failing.scn:4');
    assert.equal(await page.$eval('#window', (e) => e.inert), false);
    await key(page, 'F1');  // the person acknowledges the alarm the scenario left
    assert.equal(await page.$eval('#Shape1', (e) => getComputedStyle(e).backgroundColor), 'rgb(128, 0, 0)');
    await page.close();
  });

  test('?play= from another site is refused', async () => {
    const page = await openPage(browser, `${server.url}?play=http://example.com/setup.scn`);
    await page.waitForFunction(() => document.getElementById('ScenarioStatus').textContent !== '');
    assert.match(await status(page), /^play=http:\/\/example\.com\/setup\.scn cannot be played: expected a scenario file on this site/);
    await page.close();
  });
});
