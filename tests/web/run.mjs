// The browser build in Debian's headless chromium, driven by puppeteer-core:
// a desktop screen won by the auto-play, a phone screen played by touch
// (level select, a hinted pair, a turn to landscape, a hidden page, a reload,
// a page left and opened again), and an offline reload. Every request must
// stay on the page's origin and the console must show no error.
// Usage: node tests/web/run.mjs SITE-FOLDER [SHOTS-FOLDER]
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { startServer } from './server.mjs';
import { GamePage } from './GamePage.mjs';

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = path.resolve(process.argv[3] || path.join(site, '..', 'test-shots'));
const chromium = process.env.PAWPATH_CHROMIUM || '/usr/bin/chromium';
// The whole run's limit: a browser that hangs fails the run, it never stalls CI.
const runLimitMs = Number(process.env.PAWPATH_WEB_TEST_LIMIT_MS || 300000);

fs.mkdirSync(shots, { recursive: true });
const failures = [];
let passed = 0;

const watchdog = setTimeout(() => {
  console.error(`web tests: FAILED: the run took longer than ${runLimitMs / 1000} s and was stopped`);
  process.exit(1);
}, runLimitMs);

async function step(name, body) {
  const started = Date.now();
  try {
    await body();
    passed += 1;
    console.log(`web tests: ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures.push(`${name}: ${e.message}`);
    console.log(`web tests: FAIL ${name}: ${e.message}`);
    throw e;
  }
}

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false };
const phoneTurned = { ...phone, width: 844, height: 390, isLandscape: true };
const desktop = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

const server = await startServer(site);
const args = ['--headless=new', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--mute-audio',
  '--autoplay-policy=user-gesture-required',
  // The test server is on the loopback address. Now and then the browser's own favicon fetch, made
  // while a page reloads or closes, runs from an opaque origin, and the guard for private
  // networks then refuses it with a console error that is not the game's (GamePage leaves that
  // one out). A real site is served from its own origin, where this never happens.
  '--disable-features=BlockInsecurePrivateNetworkRequests,LocalNetworkAccessChecks'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, protocolTimeout: 60000 });
// Each screen has a profile of its own: storage, cache and service worker.
let context = await browser.createBrowserContext();
const pages = [];
async function open(viewport, query, name) {
  const gp = await GamePage.open(context, server.address, viewport, query, name);
  pages.push(gp);
  return gp;
}

try {
  await step('desktop 1280x720: a level won by the auto-play shows its win panel, and a reload keeps maxlevel 2', async () => {
    const game = await open(desktop, '?level=1&autoplay&logcells&noads', 'desktop');
    await game.waitFor(/^first frame shown/, 20000, true);
    await game.waitFor(/^(level 1 started|game: level 1)/, 30000, true);
    await game.waitFor(/^level 1 won/, 120000, true);
    await game.sleep(150); // the panel's entrance; the auto-play goes on a third of a second later
    // A screenshot takes longer than the auto-play waits on the panel: the
    // browser's frames stop for it.
    await game.page.evaluate(() => Module.pauseMainLoop());
    await game.shoot(path.join(shots, 'desktop-win.png'));
    await game.page.evaluate(() => Module.resumeMainLoop());
    // The win opened level 2, and a reload keeps that.
    const reloaded = game.mark();
    await game.reload();
    await game.waitFor(/^first frame shown/, 20000, reloaded);
    const stored = await game.storedPreferences();
    if (!stored || stored.maxlevel !== 2) throw new Error(`maxlevel after the reload: ${stored && stored.maxlevel}, not 2`);
    await game.leave();
    await context.close();
    context = await browser.createBrowserContext();
  });

  let game;
  await step('phone 390x844 at ratio 3: the level select appears and a tap starts level 1 with the sound running', async () => {
    game = await open(phone, '?logcells&noads', 'phone');
    const at = await game.waitFor(/^level button 1 at (\d+),(\d+) size (\d+)x(\d+)/, 30000);
    await game.waitFor(/^first frame shown/, 1000, true);
    const screen = await game.waitFor(/^display: window (\d+)x(\d+) points, (\d+)x(\d+) pixels/, 1000, true);
    if (Number(screen[3]) !== 1170 || Number(screen[4]) !== 2532) {
      throw new Error(`the canvas is ${screen[3]}x${screen[4]} pixels, not the phone's 1170x2532`);
    }
    await game.sleep(500);
    await game.shoot(path.join(shots, 'phone-level-select.png'));
    // Nothing moves on the level select: the game asks the browser for no
    // frames (it would ask 60 a second), and the tap below wakes it.
    const idleFrames = await game.animationFramesIn(3000);
    if (idleFrames > 15) throw new Error(`an idle level select asked for ${idleFrames} frames in 3 s`);
    // Upright, the Relaxed button's lower edge covers the first row's upper
    // half, so the tap goes to the button's lower part.
    // Headless chromium does not hold sound back until a tap as a phone's
    // browser does, so this shows only that the game's sound runs after it.
    const audio = () => game.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    const tapped = game.mark();
    await game.tapPixels(Number(at[1]), Number(at[2]) + 0.38 * Number(at[4]));
    await game.waitFor(/^level 1 started/, 10000, tapped);
    await game.waitUntil(async () => (await audio()) === 'running', 5000, 'sound unlocked by the tap');
    await game.waitFor(/^tile wave over, taps open/, 15000, true);
    await game.waitUntil(() => game.lastListingComplete(), 5000, 'the board listed');
  });

  await step('phone: a hinted pair is removed by two taps', async () => {
    const before = game.board.size;
    let from = game.mark();
    await game.keyPress('h');
    const hint = await game.waitFor(/^hint shown on cells (\d+,\d+) and (\d+,\d+)/, 10000, from);
    const [a, b] = [hint[1], hint[2]];
    from = game.mark();
    await game.tapPixels(...game.cellPoint(a));
    await game.waitFor(new RegExp(`^selected cell ${a}$`), 5000, from);
    from = game.mark();
    await game.tapPixels(...game.cellPoint(b));
    await game.waitFor(/^selection cleared/, 5000, from);
    const left = await game.waitFor(new RegExp(`^board: ${before - 2} tiles`), 5000, from);
    if (!left) throw new Error('the board did not lose the pair');
    await game.sleep(600); // the path line fades
    await game.shoot(path.join(shots, 'phone-portrait.png'));
  });

  await step('phone: turned to landscape, the game refits with every card on the screen', async () => {
    const listings = game.listings;
    let from = game.mark();
    await game.page.setViewport(phoneTurned);
    await game.waitFor(/^Screen\.width : 2532 {3}Screen\.height : 1170/, 10000, from);
    await game.waitForSettledBoard(listings, 10000);
    game.checkBoardInside(2532, 1170);
    await game.shoot(path.join(shots, 'phone-landscape.png'));
    const turned = game.listings;
    from = game.mark();
    await game.page.setViewport(phone);
    await game.waitFor(/^Screen\.width : 1170 {3}Screen\.height : 2532/, 10000, from);
    await game.waitForSettledBoard(turned, 10000);
    game.checkBoardInside(1170, 2532);
  });

  await step('phone: a hidden page pauses the game and its clock stops', async () => {
    await game.waitFor(/^clock \d+ s/, 8000);
    let from = game.mark();
    await game.hide();
    await game.waitFor(/^page hidden/, 5000, from);
    const atHide = game.clock;
    await game.sleep(2500);
    from = game.mark();
    await game.show();
    await game.waitFor(/^page shown/, 5000, from);
    await game.sleep(2500); // shown again, the game stays paused until the player resumes
    if (game.clock !== atHide) throw new Error(`the clock went on from ${atHide} s to ${game.clock} s`);
    await game.shoot(path.join(shots, 'phone-paused.png'));
  });

  await step('phone: a reload keeps "maxlevel" and the level in play', async () => {
    const before = await game.storedPreferences();
    if (!before || !Number.isInteger(before.maxlevel)) throw new Error('no maxlevel stored before the reload');
    const board = game.boardText();
    const from = game.mark();
    await game.reload();
    await game.waitFor(/^first frame shown/, 20000, from);
    const after = await game.storedPreferences();
    if (!after || after.maxlevel !== before.maxlevel) throw new Error(`maxlevel after the reload: ${after && after.maxlevel}`);
    // The level in play went with the reload and came back.
    await game.waitUntil(() => game.lastListingComplete() && game.board.size > 0, 15000, 'the board listed');
    if (game.boardText() !== board) throw new Error('the reload did not continue the same board');
  });

  await step('phone: a page left during a level and opened again continues the same board', async () => {
    const board = game.boardText();
    await game.leave();
    game = await open(phone, '?logcells&noads', 'phone-again');
    await game.waitFor(/^first frame shown/, 20000, true);
    await game.waitUntil(() => game.lastListingComplete() && game.board.size > 0, 15000, 'the board listed');
    if (game.boardText() !== board) throw new Error('the board that came back is not the one that was left');
    await game.waitFor(/^tile wave over, taps open/, 15000, true);
    await game.shoot(path.join(shots, 'phone-continued.png'));
  });

  await step('offline: after the first load, a reload with the network gone still starts the game', async () => {
    await game.waitForOfflineCopy(20000);
    await server.close();
    await game.page.setOfflineMode(true);
    const from = game.mark();
    await game.reload();
    await game.waitFor(/^first frame shown/, 20000, from);
    await game.sleep(500);
    await game.shoot(path.join(shots, 'phone-offline.png'));
  });
} catch {
  // The failure is recorded; the checks below still run.
}

// The steps below need no state from the ones above and run even when one of
// those failed.
await server.close().catch(() => {});
const server2 = await startServer(site);

// A page whose browser says these languages first (set before the page's own script runs).
async function openWithLanguages(languages, query, name) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'languages', { get: () => list });
    Object.defineProperty(navigator, 'language', { get: () => list[0] });
  }, languages);
  const gp = new GamePage(page, server2.address, name);
  pages.push(gp);
  await page.setViewport(desktop);
  await page.goto(server2.address + query, { waitUntil: 'load', timeout: 30000 });
  return gp;
}

try {
  await step('language: the browser\'s first language decides, ?lang forces', async () => {
    const cases = [
      [['vi-VN', 'en-US'], '?noads', 'Vietnamese'],
      [['en-GB', 'vi'], '?noads', 'English'],
      [['vi-VN', 'en-US'], '?noads&lang=en', 'English'],
      [['en-US'], '?noads&lang=vi', 'Vietnamese'],
    ];
    for (const [languages, query, expected] of cases) {
      const gp = await openWithLanguages(languages, query, `language ${languages[0]} ${query}`);
      const m = await gp.waitFor(/^language: (\w+)/, 20000, true);
      if (m[1] !== expected) throw new Error(`${languages.join(',')} with ${query}: ${m[1]}, not ${expected}`);
      if (expected === 'Vietnamese' && query === '?noads') {
        await gp.waitFor(/^first frame shown/, 10000, true);
        await gp.sleep(800);
        await gp.shoot(path.join(shots, 'desktop-vietnamese.png'));
      }
      await gp.page.close();
    }
  });

  await step('a damaged store gives the defaults and a log line, not a broken start', async () => {
    const gp = await openWithLanguages(['en-US'], '?noads&logcells', 'damaged store');
    await gp.waitFor(/^first frame shown/, 20000, true);
    // Damage the kept file the way a half-written store would, then start again.
    await gp.page.evaluate(() => {
      Module.FS.writeFile('/data/preferences.json', '{"maxlevel": 7, "save": "1-2');
      Module.pawpathKeepFiles(1);
    });
    await gp.sleep(500);
    const from = gp.mark();
    await gp.reload();
    await gp.waitFor(/preferences\.json.*is damaged/, 20000, from);
    await gp.waitFor(/^first frame shown/, 20000, from);
    await gp.waitFor(/^level button 1 at/, 10000, from); // the level select: nothing to continue
    await gp.page.close();
  });

  await step('a browser without WebAssembly or WebGL gets a message that says so', async () => {
    const cases = [
      ['WebAssembly', () => { delete window.WebAssembly; }, /needs WebAssembly/],
      ['WebGL', () => { HTMLCanvasElement.prototype.getContext = () => null; }, /draws with WebGL/],
    ];
    for (const [what, takeAway, expected] of cases) {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(takeAway);
      await page.goto(server2.address, { waitUntil: 'load', timeout: 30000 });
      const text = await page.$eval('#message', (e) => (e.hidden ? '' : e.textContent));
      if (!expected.test(text)) throw new Error(`without ${what} the page says "${text}"`);
      await page.close();
    }
  });
} catch {
  // Recorded above.
}
await server2.close().catch(() => {});

for (const gp of pages) failures.push(...gp.problems());
await browser.close().catch(() => {});
await server.close().catch(() => {});
clearTimeout(watchdog);
console.log(`web tests: screenshots in ${shots}`);
if (failures.length > 0) {
  console.log(`web tests: FAILED (${passed} steps passed)`);
  for (const f of failures) console.log(`  ${f}`);
  process.exit(1);
}
console.log(`web tests: all ${passed} steps passed, no request outside the origin, no console error`);
