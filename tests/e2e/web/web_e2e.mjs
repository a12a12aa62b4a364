// The browser build in Chromium (headless, WebGL in software): the game's page loads and draws,
// and the test's own page (webcheckmain.cpp) proves by exact pixels that taps, touches, the
// Escape key and the back gesture reach the program, and that stored settings survive a reload.
// No page error and no console error may appear on the way.
//   node web_e2e.mjs --game DIR --check DIR --chromium PATH --out DIR
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { serve } from '../../../web/serve.mjs';
import { decodePng } from './pngpixels.mjs';

const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].slice(2)] = process.argv[i + 1];
for (const name of ['game', 'check', 'chromium', 'out']) {
  if (!options[name]) throw new Error(`missing --${name}`);
}
for (const name of ['game', 'check']) {
  if (!existsSync(`${options[name]}/index.html`)) {
    throw new Error(`no page in ${options[name]}: run scripts/web-build --check RESOURCES first (./test does)`);
  }
}
mkdirSync(options.out, { recursive: true });

const webFolder = fileURLToPath(new URL('../../../web/', import.meta.url));
const { default: puppeteer } = await import(
  pathToFileURL(createRequire(`${webFolder}package.json`).resolve('puppeteer-core')).href);

// Colours of the check page (webchecklayer.cpp).
const kGround = [20, 30, 90];
const kLampOff = [200, 40, 40];
const kLampOn = [40, 200, 40];
const kBackOff = [80, 80, 80];
const kBackOn = [240, 210, 40];
// Probe points in the design frame, 800x480 with y down.
const kGroundPoint = [50, 50];
const kLampPoint = [200, 240];
const kBackPoint = [600, 240];

const kLoadTimeout = 60000;
let browser;
const problems = [];

// A page watched for errors, at the viewport's size, with touch input. Its sound starts held, as
// browsers other than a headless one hold it until the first touch or key.
async function openPage(width, height, checkPage = false) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: true });
  await page.evaluateOnNewDocument(() => {
    const Free = window.AudioContext;
    window.AudioContext = class extends Free {
      constructor(...args) {
        super(...args);
        this.suspend();
      }
    };
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  // The check page has nothing to warn about either: its own warnings count as faults.
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    if (checkPage && message.text().startsWith('W/')) problems.push(`warning: ${message.text()}`);
  });
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  return page;
}

async function load(page, url) {
  await page.goto(url);
  await page.waitForFunction('window.covenFirstFrameAt !== undefined', { timeout: kLoadTimeout });
}

// The canvas's box on the page.
function canvasBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height };
  });
}

// A design point (800x480, y down) in page coordinates.
function toPage(box, [x, y]) {
  return [box.x + (x * box.width) / 800, box.y + (y * box.height) / 480];
}

async function shot(page, name) {
  const png = await page.screenshot({ type: 'png' });
  writeFileSync(`${options.out}/${name}.png`, png);
  return decodePng(png);
}

function near(actual, expected) {
  return actual.every((value, i) => Math.abs(value - expected[i]) <= 3);
}

// Waits (frames of the page, never a fixed sleep) until every probe shows its colour.
async function expectColours(page, name, probes) {
  const box = await canvasBox(page);
  let picture;
  for (let attempt = 0; attempt < 60; ++attempt) {
    picture = await shot(page, name);
    if (probes.every(([point, colour]) => near(picture.pixel(...toPage(box, point).map(Math.round)), colour))) {
      return;
    }
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  }
  for (const [point, colour] of probes) {
    assert.deepEqual(picture.pixel(...toPage(box, point).map(Math.round)), colour,
      `${name}: design point ${point} (see ${options.out}/${name}.png)`);
  }
}

async function syncsDone(page) {
  return page.evaluate(() => Module.covenSyncs);
}

describe('the browser build in Chromium', () => {
  let server;
  let checkServer;
  before(async () => {
    server = await serve(options.game, 0);
    checkServer = await serve(options.check, 0);
    browser = await puppeteer.launch({
      executablePath: options.chromium,
      headless: true,
      args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'],
    });
  });
  after(async () => {
    if (browser) await browser.close();
    server?.close();
    checkServer?.close();
  });

  it("loads the game's page and draws its first scene in the window's 5:3 box", async () => {
    const page = await openPage(1200, 600);
    const started = Date.now();
    await load(page, `http://127.0.0.1:${server.address().port}/`);
    const firstFrame = await page.evaluate(() => window.covenFirstFrameAt);
    console.log(`# game page: first interactive frame ${Math.round(firstFrame)} ms after navigation ` +
                `(${Date.now() - started} ms seen by the test)`);
    assert.equal(await page.evaluate(() => document.getElementById('cover').hidden), true);
    const box = await canvasBox(page);
    assert.deepEqual([box.x, box.y, box.width, box.height], [100, 0, 1000, 600]);
    // Whatever the first scene is, it is drawn: the canvas holds many colours, the bars beside it none.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    const picture = await shot(page, 'game');
    const colours = new Set();
    for (let y = 10; y < 600; y += 20) {
      for (let x = 110; x < 1100; x += 20) colours.add(picture.pixel(x, y).join());
    }
    assert.ok(colours.size >= 8, `only ${colours.size} colours on the first scene`);
    assert.deepEqual(picture.pixel(50, 300), [0, 0, 0]);
    await page.close();
  });

  it('takes a click, a touch, Escape and the back gesture, and keeps the setting over a reload', async () => {
    const page = await openPage(800, 480, true);
    const url = `http://127.0.0.1:${checkServer.address().port}/`;
    await load(page, url);
    await expectColours(page, 'check-start',
      [[kGroundPoint, kGround], [kLampPoint, kLampOff], [kBackPoint, kBackOff]]);

    const soundState = () => page.evaluate(() => Module.SDL2.audioContext.state);
    assert.equal(await soundState(), 'suspended');

    const box = await canvasBox(page);
    const lamp = toPage(box, kLampPoint);
    await page.mouse.click(...lamp);
    await expectColours(page, 'check-clicked', [[kLampPoint, kLampOn]]);
    assert.equal(await soundState(), 'running', 'the first touch starts the sound');
    await page.touchscreen.tap(...lamp);
    await expectColours(page, 'check-touched', [[kLampPoint, kLampOff]]);
    await page.touchscreen.tap(...lamp);
    await expectColours(page, 'check-touched-again', [[kLampPoint, kLampOn]]);
    // A tap outside the lamp changes nothing.
    await page.mouse.click(...toPage(box, kGroundPoint));

    await page.keyboard.press('Escape');
    await expectColours(page, 'check-escape', [[kBackPoint, kBackOn]]);
    await page.goBack();
    await expectColours(page, 'check-back-gesture', [[kBackPoint, kBackOff], [kLampPoint, kLampOn]]);
    assert.equal(page.url(), url, 'the back gesture stays on the page');

    // Three saves; the browser's storage holds the last once its writes are done, and the one
    // before it as the backup.
    await page.waitForFunction(() => Module.covenSyncs >= 1, { timeout: kLoadTimeout });
    assert.equal(await page.evaluate(() => FS.analyzePath('/data/settings.txt.bak').exists), true);
    await page.reload();
    await page.waitForFunction('window.covenFirstFrameAt !== undefined', { timeout: kLoadTimeout });
    await expectColours(page, 'check-reloaded', [[kLampPoint, kLampOn], [kBackPoint, kBackOff]]);
    assert.equal(await syncsDone(page), 0, 'nothing was saved by loading');
    await page.close();
  });

  it('saw no page error and no console error', () => {
    assert.deepEqual(problems, []);
  });
});
