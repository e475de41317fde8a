// The browser build's figures on this machine, in Debian's headless chromium
// over a local server: the download compressed (and the shares of the module,
// the art, the fonts and the sounds), the first frame from a cold and a warm
// cache, the main thread's time per frame of active play with the share of
// late frames, and the module's heap after ten auto-played levels.
// Usage: node bench/platform/web/web_figures.mjs SITE-FOLDER ASSET-FOLDER [--quick] [--query '&renderer=software']
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { startServer } from '../../../tests/web/server.mjs';

const require = createRequire(new URL('../../../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build/web/site');
const assets = path.resolve(process.argv[3] || 'build/web/native/assets');
const quick = process.argv.includes('--quick');
// --query '&renderer=software' and the like: more of the page's command line.
const extra = process.argv.includes('--query') ? process.argv[process.argv.indexOf('--query') + 1] : '';
const gz = (bytes) => zlib.gzipSync(bytes, { level: 9 }).length;
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';

// Download: every file the service worker keeps, gzip -9 as a server would send it.
function downloadFigures() {
  const files = fs.readdirSync(site, { recursive: true }).filter((f) => fs.statSync(path.join(site, f)).isFile());
  let total = 0;
  let raw = 0;
  const shares = { module: 0, data: 0, page: 0, icons: 0 };
  for (const f of files) {
    const bytes = fs.readFileSync(path.join(site, f));
    const z = gz(bytes);
    total += z;
    raw += bytes.length;
    if (f === 'game.wasm' || f === 'game.js') shares.module += z;
    else if (f === 'game.data') shares.data += z;
    else if (f.startsWith('icons')) shares.icons += z;
    else shares.page += z;
  }
  // The data file's parts, each compressed on its own, split the data's share.
  const kinds = { art: /\.(png|json)$/, fonts: /\.ttf$/, sounds: /\.wav$/ };
  const part = { art: 0, fonts: 0, sounds: 0, other: 0 };
  for (const f of fs.readdirSync(assets)) {
    if (f.startsWith('icon-')) continue; // not packed: the page's icons are counted above
    const z = gz(fs.readFileSync(path.join(assets, f)));
    const kind = Object.keys(kinds).find((k) => kinds[k].test(f)) || 'other';
    part[kind] += z;
  }
  const partSum = Object.values(part).reduce((a, b) => a + b, 0);
  const pct = (n) => ((100 * n) / total).toFixed(0) + ' %';
  console.log(`download: ${mb(total)} compressed (${mb(raw)} as stored), ${files.length} files`);
  console.log(`  module (wasm + js) ${mb(shares.module)} ${pct(shares.module)}`);
  for (const k of Object.keys(part)) {
    const n = (shares.data * part[k]) / partSum;
    console.log(`  ${k.padEnd(6)} ${mb(n)} ${pct(n)}`);
  }
  console.log(`  page, manifest, worker ${mb(shares.page)} ${pct(shares.page)}; icons ${mb(shares.icons)} ${pct(shares.icons)}`);
}

// Marks the page's clock when the game's log says a line, and times each
// animation frame's callback (the game's frame runs inside it).
function instrument() {
  window.__marks = {};
  window.__frames = [];
  const log = console.log.bind(console);
  console.log = (...a) => {
    const text = a.join(' ');
    const m = /^(first frame shown|level \d+ (won|started))/.exec(text);
    if (m && !(m[1] in window.__marks)) window.__marks[m[1]] = performance.now();
    log(...a);
  };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    const start = performance.now();
    cb(t);
    if (window.__recording) window.__frames.push([t, performance.now() - start]);
  });
}

async function launch() {
  const args = ['--headless=new', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.PAWPATH_CHROMIUM || '/usr/bin/chromium', headless: true, args });
}

async function waitMark(page, name, ms) {
  await page.waitForFunction((n) => n in window.__marks, { timeout: ms, polling: 50 }, name);
  return page.evaluate((n) => window.__marks[n], name);
}

async function firstFrames(browser, address) {
  const cold = [];
  const warm = [];
  for (let i = 0; i < (quick ? 1 : 3); i += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 720 });
    await page.evaluateOnNewDocument(instrument);
    await page.goto(address + '?noads' + extra);
    cold.push(await waitMark(page, 'first frame shown', 30000));
    // Warm: the service worker has the files and the browser its compiled module.
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 20000 });
    await new Promise((r) => setTimeout(r, 1000));
    await page.reload();
    warm.push(await waitMark(page, 'first frame shown', 30000));
    await context.close();
  }
  const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)].toFixed(0);
  console.log(`first frame after the page opened: cold ${median(cold)} ms, warm ${median(warm)} ms ` +
    `(median of ${cold.length}; each: cold ${cold.map((v) => v.toFixed(0)).join(', ')}; warm ${warm.map((v) => v.toFixed(0)).join(', ')})`);
}

async function playFigures(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.evaluateOnNewDocument(instrument);
  await page.goto(address + '?level=1&autoplay&noads' + extra);
  await waitMark(page, 'level 1 started', 30000);
  await new Promise((r) => setTimeout(r, 3000)); // past the wave, into play
  await page.evaluate(() => { window.__frames = []; window.__recording = true; });
  await new Promise((r) => setTimeout(r, quick ? 4000 : 10000));
  const frames = await page.evaluate(() => { window.__recording = false; return window.__frames; });
  const work = frames.map((f) => f[1]).sort((a, b) => a - b);
  const gaps = frames.slice(1).map((f, i) => f[0] - frames[i][0]);
  const period = [...gaps].sort((a, b) => a - b)[Math.floor(gaps.length / 2)];
  const late = gaps.filter((g) => g > period * 1.5).length;
  const q = (p) => work[Math.min(work.length - 1, Math.floor(p * work.length))].toFixed(2);
  console.log(`active play at 1280x720 (auto-play): ${frames.length} frames, ${(1000 / period).toFixed(1)} fps; ` +
    `main thread per frame median ${q(0.5)} ms, 95th ${q(0.95)} ms, most ${q(0.9999)} ms; ` +
    `late frames ${late} (${((100 * late) / Math.max(1, gaps.length)).toFixed(2)} %)`);

  if (quick) { await context.close(); return; }
  await waitMark(page, 'level 11 started', 600000);
  const heap = await page.evaluate(() => Module.HEAP8.length);
  console.log(`module heap after ten levels: ${(heap / 1048576).toFixed(1)} MB (WebAssembly memory)`);
  await context.close();
}

downloadFigures();
const server = await startServer(site);
const browser = await launch();
try {
  await firstFrames(browser, server.address);
  await playFigures(browser, server.address);
} finally {
  await browser.close();
  await server.close();
}
