// One page of the game under test: follows the game's log on the console
// (the board's cells, the clock, the selection), waits for lines with a time
// limit of their own, taps in the game's pixels, and records every request
// that leaves the origin and every console error.
export class GamePage {
  static async open(context, address, viewport, query, name) {
    const page = await context.newPage();
    const gp = new GamePage(page, address, name);
    await page.setViewport(viewport);
    gp.ratio = viewport.deviceScaleFactor || 1;
    await page.goto(address + query, { waitUntil: 'load', timeout: 30000 });
    gp.query = query;
    return gp;
  }

  constructor(page, address, name) {
    this.page = page;
    this.origin = new URL(address).origin;
    this.address = address;
    this.name = name;
    this.lines = [];
    this.errors = [];
    this.board = new Map(); // "r,c" -> { kind, x, y } from the last listing
    this.expected = 0;      // tiles the last listing announced
    this.listings = 0;
    this.clock = null;
    this.waiters = [];
    page.on('console', (m) => this.onConsole(m));
    page.on('pageerror', (e) => this.errors.push(`${name}: page error: ${e.message}`));
    page.on('request', (r) => {
      const url = r.url();
      if (/^(data|blob|about):/.test(url)) return;
      if (new URL(url).origin !== this.origin) this.errors.push(`${name}: request outside the origin: ${url}`);
    });
  }

  onConsole(message) {
    const text = message.text();
    // The tab's icon is fetched by the browser itself, not by the game; a fetch of it refused
    // while the page reloads or closes says nothing of the game (see the launch flags in run.mjs).
    const favicon = /\/icons\/icon-48\.png$/.test(message.location()?.url ?? '') || /\/icons\/icon-48\.png'/.test(text);
    if (message.type() === 'error' && !favicon) this.errors.push(`${this.name}: console error: ${text}`);
    if (process.env.PAWPATH_WEB_TEST_LOG) console.log(`[${this.name}] ${message.type()}: ${text}`);
    this.lines.push(text);
    let m;
    if ((m = /^board: (\d+) tiles/.exec(text))) {
      this.board = new Map();
      this.expected = Number(m[1]);
      this.listings += 1;
    } else if ((m = /^cell (\d+,\d+) kind (\d+) at (-?\d+),(-?\d+)/.exec(text))) {
      this.board.set(m[1], { kind: Number(m[2]), x: Number(m[3]), y: Number(m[4]) });
    } else if ((m = /^clock (\d+) s/.exec(text))) {
      this.clock = Number(m[1]);
    }
    for (const w of [...this.waiters]) w.check();
  }

  // Where the log stands now, for a wait that must see what an action
  // about to be taken makes the game log.
  mark() { return this.lines.length; }

  // The first line from `from` on (true: the page's first line; default: from
  // now) that matches; fails after `ms`.
  waitFor(pattern, ms, from = this.lines.length) {
    const start = from === true ? 0 : from;
    return new Promise((resolve, reject) => {
      let seen = start;
      const waiter = {
        check: () => {
          for (; seen < this.lines.length; seen += 1) {
            const m = pattern.exec(this.lines[seen]);
            if (m) { done(); resolve(m); return; }
          }
        },
      };
      const timer = setTimeout(() => {
        done();
        reject(new Error(`${this.name}: no log line ${pattern} within ${ms / 1000} s (last: ${this.lines.slice(-3).join(' | ')})`));
      }, ms);
      const done = () => { clearTimeout(timer); this.waiters = this.waiters.filter((w) => w !== waiter); };
      this.waiters.push(waiter);
      waiter.check();
    });
  }

  async waitUntil(condition, ms, what) {
    const end = Date.now() + ms;
    while (!(await condition())) {
      if (Date.now() > end) throw new Error(`${this.name}: ${what}: not within ${ms / 1000} s`);
      await this.sleep(50);
    }
  }

  sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }

  // How many animation frames the page asks the browser for in `ms`: the
  // game's loop asks for one each frame it wants to run.
  async animationFramesIn(ms) {
    await this.page.evaluate(() => {
      if (window.pawpathFrameRequests === undefined) {
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => { window.pawpathFrameRequests += 1; return request(callback); };
      }
      window.pawpathFrameRequests = 0;
    });
    await this.sleep(ms);
    return this.page.evaluate(() => window.pawpathFrameRequests);
  }

  forgetBoard() {
    this.board = new Map();
    this.expected = -1;
  }

  // A new board listing, complete, and no other after it for `quietMs`: a
  // turn lists the board at each step of its fit.
  async waitForSettledBoard(after, ms, quietMs = 600) {
    const end = Date.now() + ms;
    for (;;) {
      const n = this.listings;
      if (n > after && this.lastListingComplete()) {
        await this.sleep(quietMs);
        if (this.listings === n && this.lastListingComplete()) return;
      } else {
        await this.sleep(50);
      }
      if (Date.now() > end) throw new Error(`${this.name}: the board did not settle within ${ms / 1000} s`);
    }
  }

  lastListingComplete() { return this.board.size === this.expected; }

  // Which kind stands in which cell, as one comparable text.
  boardText() {
    return [...this.board.entries()].map(([cell, t]) => `${cell}:${t.kind}`).sort().join(' ');
  }

  cellPoint(cell) {
    const t = this.board.get(cell);
    if (!t) throw new Error(`${this.name}: cell ${cell} is not on the listed board`);
    return [t.x, t.y];
  }

  // Every card's centre, and half a cell's pitch around it, inside the screen.
  checkBoardInside(width, height) {
    const tiles = [...this.board.values()];
    if (tiles.length === 0) throw new Error(`${this.name}: no board listed`);
    const xs = [...new Set(tiles.map((t) => t.x))].sort((a, b) => a - b);
    const ys = [...new Set(tiles.map((t) => t.y))].sort((a, b) => a - b);
    const pitch = (v) => Math.min(...v.slice(1).map((x, i) => x - v[i]).filter((d) => d > 0));
    const half = Math.min(pitch(xs), pitch(ys)) / 2;
    // And fitted to it: a board left at the size of the screen's old shape
    // stays inside too, but small.
    const fill = Math.max((xs[xs.length - 1] - xs[0] + 2 * half) / width, (ys[ys.length - 1] - ys[0] + 2 * half) / height);
    if (fill < 0.5) throw new Error(`${this.name}: the board spans ${(100 * fill).toFixed(0)} % of the ${width}x${height} screen`);
    for (const [cell, t] of this.board) {
      if (t.x - half < 0 || t.y - half < 0 || t.x + half > width || t.y + half > height) {
        throw new Error(`${this.name}: the card of cell ${cell} at ${t.x},${t.y} leaves the ${width}x${height} screen`);
      }
    }
  }

  // The game logs device pixels; touch takes CSS pixels.
  async tapPixels(x, y) { await this.page.touchscreen.tap(x / this.ratio, y / this.ratio); }

  keyPress(key) { return this.page.keyboard.press(key); }

  async shoot(file) { await this.page.screenshot({ path: file }); }

  // Another tab in front: this page becomes hidden, as on a phone.
  async hide() {
    this.cover = await this.page.browserContext().newPage();
    await this.cover.bringToFront();
  }

  async show() {
    await this.page.bringToFront();
    if (this.cover) await this.cover.close();
    this.cover = null;
  }

  async reload() {
    this.forgetBoard();
    await this.page.reload({ waitUntil: 'load', timeout: 30000 });
  }

  // Away to another page: the game sees pagehide.
  async leave() {
    await this.page.goto('about:blank');
    await this.page.close();
  }

  // The game's preference file as the page's file system holds it (read in
  // from IndexedDB at the start).
  storedPreferences() {
    return this.page.evaluate(() => {
      try {
        return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/data/preferences.json')));
      } catch (e) {
        return null;
      }
    });
  }

  // The service worker has every file of the site in its cache.
  async waitForOfflineCopy(ms) {
    await this.page.evaluate(() => navigator.serviceWorker.ready);
    const end = Date.now() + ms;
    for (;;) {
      const kept = await this.page.evaluate(async () => {
        const names = await caches.keys();
        const mine = names.filter((n) => n.startsWith('pawpath-'));
        if (mine.length === 0) return 0;
        return (await (await caches.open(mine[0])).keys()).length;
      });
      if (kept >= 10 && await this.page.evaluate(() => !!navigator.serviceWorker.controller)) return;
      if (Date.now() > end) throw new Error(`${this.name}: the service worker kept ${kept} files, not the site`);
      await this.sleep(200);
    }
  }

  problems() { return this.errors; }
}
