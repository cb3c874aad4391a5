// What the page's tests share: the built page served on 127.0.0.1, the system's
// Chromium, pages that record console errors, the LCD canvas read back, and the
// native picture of the same steps from the scenario runner.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const LcdWidth = 160;
export const LcdHeight = 128;

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (run the tests through CTest or scripts/run-tests.sh)`);
  return value;
}

// Python's own server, as scripts/run-web.sh uses it, on a port the system picks.
export async function servePage() {
  const root = resolve(required('QTR5_WEB_ROOT'));
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', root],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = await new Promise((done, fail) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = /port (\d+)/.exec(text);
      if (found) done(Number(found[1]));
    });
    server.on('exit', (code) => fail(new Error(`the web server ended with ${code}`)));
  });
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

// Debian's Chromium, never a downloaded one; Playwright gives it a new empty profile.
export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.QTR5_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// A page of the simulator, with the instrument's clock left to the test unless
// realClock is set; console errors, warnings and page errors are collected.
export async function openPage(browser, url, { realClock = false, scale = 1, viewport } = {}) {
  const context = await browser.newContext({ deviceScaleFactor: scale, viewport: viewport || { width: 1100, height: 700 } });
  const page = await context.newPage();
  page.errors = [];
  page.warnings = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
    if (message.type() === 'warning') page.warnings.push(message.text());
  });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  if (!realClock) await page.addInitScript(() => { window.qtr5ManualClock = true; });
  await page.goto(url);
  await page.waitForFunction(() => window.qtr5 !== undefined);
  return page;
}

// The page served and the browser started once for a test file: gives open(query,
// options), which opens a page of the simulator at the page's address plus query.
export function pageSession() {
  let server, browser;
  before(async () => {
    server = await servePage();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    server?.stop();
  });
  return (query = '', options = {}) => openPage(browser, server.url + query, options);
}

// Waits until the loop has run at least this many more passes, so a key clicked
// before has been read by the screen and the picture shows the result.
export async function passes(page, count = 3) {
  const start = await page.evaluate(() => window.qtr5.passes);
  await page.waitForFunction((target) => window.qtr5.passes >= target, start + count);
}

// Pixels travel out of the page as base64: far faster than arrays of numbers.
function pageBytes(page, script, argument) {
  return page.evaluate(async ([source, arg]) => {
    const result = await (0, eval)(source)(arg);
    let text = '';
    for (let i = 0; i < result.data.length; i += 0x8000) text += String.fromCharCode(...result.data.subarray(i, i + 0x8000));
    return { width: result.width, height: result.height, data: btoa(text) };
  }, [script.toString(), argument]).then((r) => ({ ...r, data: Buffer.from(r.data, 'base64') }));
}

export async function canvasPicture(page) {
  const picture = await pageBytes(page, () => window.qtr5.lcdPicture());
  return picture.data;
}

// The scenario runner's PNG of the same steps, decoded by the browser as it is.
export async function nativePicture(page, scenarioLines, scale = 1) {
  const dir = mkdtempSync(join(tmpdir(), 'qtr5-web-'));
  const scenario = join(dir, 'steps.scenario');
  writeFileSync(scenario, [...scenarioLines, `shot native.png ${scale}`].join('\n') + '\n');
  try {
    execFileSync(required('QTR5_SCENARIO'), [scenario], { stdio: ['ignore', 'ignore', 'inherit'] });
    const picture = await decodePng(page, readFileSync(join(dir, 'native.png')));
    if (picture.width !== LcdWidth * scale || picture.height !== LcdHeight * scale)
      throw new Error(`native picture ${picture.width} x ${picture.height}`);
    return picture.data;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// RGBA bytes of a PNG, decoded by the browser without any colour conversion.
export function decodePng(page, png) {
  return pageBytes(page, async (data) => {
    const blob = await (await fetch(`data:image/png;base64,${data}`)).blob();
    const image = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height);
  }, png.toString('base64'));
}

// Empty when both pictures are equal; otherwise how many LCD pixels differ and where.
export function pictureDifference(actual, expected) {
  let count = 0, left = LcdWidth, top = LcdHeight, right = -1, bottom = -1;
  for (let y = 0; y < LcdHeight; ++y) {
    for (let x = 0; x < LcdWidth; ++x) {
      const i = 4 * (y * LcdWidth + x);
      if (actual[i] === expected[i] && actual[i + 1] === expected[i + 1] && actual[i + 2] === expected[i + 2]) continue;
      ++count;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y);
    }
  }
  return count ? `${count} pixels differ within x ${left}..${right}, y ${top}..${bottom}` : '';
}

export function litPixels(picture) {
  let lit = 0;
  for (let i = 0; i < picture.length; i += 4) if (picture[i] || picture[i + 1] || picture[i + 2]) ++lit;
  return lit;
}

// The LCD as the screen shows it: every LCD pixel must be a whole square block of device
// pixels of its own colour, from the LCD canvas's top left corner. Gives the block size
// and how many device pixels are wrong.
// The browser keeps positions in fractions of a pixel, so the shot is taken from a corner
// on a whole device pixel a little outside the LCD, and the LCD found in it.
export async function lcdOnScreen(page, scale) {
  const box = await page.locator('#Lcd').boundingBox();
  const block = await page.evaluate(() => window.qtr5.lcdBlock());
  const corner = (v) => {
    let c = Math.max(0, Math.floor(v) - 1);
    while ((c * scale) % 1 !== 0) --c;
    return c;
  };
  const clip = { x: corner(box.x), y: corner(box.y) };
  clip.width = Math.ceil(box.x + box.width - clip.x) + 2;
  clip.height = Math.ceil(box.y + box.height - clip.y) + 2;
  const shot = await decodePng(page, await page.screenshot({ clip }));
  const left = Math.round((box.x - clip.x) * scale), top = Math.round((box.y - clip.y) * scale);
  const lcd = await canvasPicture(page);
  let wrong = 0;
  for (let y = 0; y < LcdHeight * block; ++y) {
    for (let x = 0; x < LcdWidth * block; ++x) {
      const s = 4 * ((top + y) * shot.width + left + x), l = 4 * (Math.floor(y / block) * LcdWidth + Math.floor(x / block));
      if (shot.data[s] !== lcd[l] || shot.data[s + 1] !== lcd[l + 1] || shot.data[s + 2] !== lcd[l + 2]) ++wrong;
    }
  }
  return { block, wrong };
}
