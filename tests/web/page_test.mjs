// The browser version played in Debian's chromium, headless, on a phone-sized page: taps,
// a purchase, saves on hiding and reloading, the offline copy, the main screen beside the
// desktop's headless screenshot of the same save, a save moved through the clipboard and the
// browser's reduced motion. Every wait polls with a deadline.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../../tools/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..', '..');
const site = process.env.IRONCLICK_WEB_DIR || join(repo, 'build-web', 'site');
const desktop = process.env.IRONCLICK_BIN || join(repo, 'build', 'ironclick');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
const shots = join(dirname(site), 'test-shots');

const DEADLINE_MS = 60000;
// A phone: 360 x 640 CSS pixels at three pixels each, the desktop driver's 1080 x 1920.
const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let playwright = null;
let why = '';
if (!existsSync(chromiumPath)) why = `no chromium at ${chromiumPath} (Debian's package "chromium")`;
else if (!existsSync(join(site, 'index.html'))) why = `no web build in ${site} (./dev web builds it)`;
else {
  try {
    playwright = await import('playwright-core');
  } catch (e) {
    why = `playwright-core is not installed (cd tests/web && npm ci): ${e.message}`;
  }
}
const skip = why ? `skipped: ${why}` : false;
if (why) console.log(`# browser test ${skip}`);

let server, browser, origin;

before(async () => {
  if (skip) return;
  server = await serve(site, 0);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await playwright.chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync'],
  });
  mkdirSync(shots, { recursive: true });
});

after(async () => {
  if (browser) await browser.close();
  if (server) await new Promise((ok) => server.close(ok));
});

// Polls `probe` until it returns something other than undefined, or fails at the deadline.
async function until(what, probe, ms = DEADLINE_MS) {
  const end = Date.now() + ms;
  let last;
  for (;;) {
    try {
      const v = await probe();
      if (v !== undefined) return v;
    } catch (e) {
      last = e;
    }
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}${last ? `: ${last.message}` : ''}`);
    await new Promise((ok) => setTimeout(ok, 50));
  }
}

async function dump(page) {
  const text = await page.evaluate(() => (window.ironclick ? window.ironclick.dump() : 'null'));
  return JSON.parse(text);
}

// The page has loaded its files and run at least `frames` frames.
async function ready(page, frames = 2) {
  return until('the game to run', async () => {
    const d = await dump(page);
    return d && d.frame >= frames ? d : undefined;
  });
}

// A save the page finds in its storage when it first opens (kept over reloads).
async function seedSave(context, save) {
  await context.addInitScript((text) => {
    if (!localStorage.getItem('ironclick/Save.sav')) localStorage.setItem('ironclick/Save.sav', text);
  }, save);
}

async function open(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.goto(`${origin}/`);
  await ready(page);
  return page;
}

// The centre of the n-th live entity of a kind (or the first that `n` accepts), in the page's CSS pixels: the world point
// through the view fitted into the canvas, as the game maps a touch back.
async function centreOf(page, kind, n = 0) {
  const d = await dump(page);
  const all = d.entities.filter((x) => x.kind === kind && x.active);
  const e = typeof n === 'function' ? all.find(n) : all[n];
  assert.ok(e && e.area, `no such ${kind} with an area`);
  const c = await page.evaluate(() => {
    const el = document.getElementById('canvas');
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, w: r.width, h: r.height, pw: el.width, ph: el.height };
  });
  const v = { w: d.view.w, h: d.view.h, left: d.camera.x - d.view.w / 2, top: d.camera.y - d.view.h / 2 };
  const scale = Math.min(c.pw / v.w, c.ph / v.h);
  const ox = (c.pw - v.w * scale) / 2, oy = (c.ph - v.h * scale) / 2;
  const wx = (e.area[0] + e.area[2]) / 2, wy = (e.area[1] + e.area[3]) / 2;
  return {
    x: c.left + (ox + (wx - v.left) * scale) * (c.w / c.pw),
    y: c.top + (oy + (wy - v.top) * scale) * (c.h / c.ph),
  };
}

// A finger's tap on an entity, held down as a person's is, over a few game frames (a button
// acts on the release, after its press has closed the input gate for one frame); then a wait
// until `done(dump)` says it took.
async function tapOn(page, kind, n, done, what) {
  const p = await centreOf(page, kind, n);
  if (!page.cdp) page.cdp = await page.context().newCDPSession(page);
  await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y }] });
  // The page has the touch now; the next frame takes it, and the one after reopens the gate.
  const start = (await dump(page)).frame;
  await until(`the finger on ${kind} seen`, async () => ((await dump(page)).frame >= start + 3 ? true : undefined));
  await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  return until(what, async () => {
    const d = await dump(page);
    return done(d) ? d : undefined;
  });
}

// A first start opens the tutorial's picture pages over the main screen: turn them all, as a
// player does, one tap a page. Returns the taps it took.
async function finishTutorial(page) {
  for (let turns = 0; turns < 20; turns++) {
    const d = await dump(page);
    const tut = d.entities.find((e) => e.kind === 'tut_01' && e.active);
    if (!tut) {
      assert.equal(d.globals.tutorial, 1, 'the tutorial is done once its pages are gone');
      return turns;
    }
    const look = `${tut.sprite}/${tut.frame}`;
    await tapOn(page, 'tut_01', 0, (x) => {
      const t = x.entities.find((e) => e.kind === 'tut_01' && e.active);
      return !t || `${t.sprite}/${t.frame}` !== look;
    }, `tutorial page ${turns + 1} turned`);
  }
  assert.fail('the tutorial did not end in 20 taps');
}

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// A file of the game's storage (IndexedDB) as text, null where there is none; and one written.
function storedFile(page, name) {
  return page.evaluate((n) => new Promise((ok, fail) => {
    const req = indexedDB.open('ironclick', 1);
    req.onupgradeneeded = () => req.result.createObjectStore('files');
    req.onerror = () => fail(req.error);
    req.onsuccess = () => {
      const db = req.result;
      const get = db.transaction('files').objectStore('files').get(`ironclick/${n}`);
      get.onsuccess = () => {
        db.close();
        const v = get.result;
        ok(v === undefined ? null : typeof v === 'string' ? v : String.fromCharCode(...v));
      };
      get.onerror = () => fail(get.error);
    };
  }), name);
}
function storeFile(page, name, text) {
  return page.evaluate(([n, t]) => new Promise((ok, fail) => {
    const req = indexedDB.open('ironclick', 1);
    req.onupgradeneeded = () => req.result.createObjectStore('files');
    req.onerror = () => fail(req.error);
    req.onsuccess = () => {
      const db = req.result;
      const tx = db.transaction('files', 'readwrite');
      tx.objectStore('files').put(t, `ironclick/${n}`);
      tx.oncomplete = () => { db.close(); ok(true); };
      tx.onerror = () => fail(tx.error);
    };
  }), [name, text]);
}
const saveText = (page) => storedFile(page, 'Save.sav');
const key = (text, name) => {
  const m = new RegExp(`^${name}=(.*)$`, 'm').exec(text || '');
  return m ? Number(m[1]) : undefined;
};

// Mean difference of two PNGs per colour channel (0 to 255), both shrunk to a quarter so
// that antialiasing counts little and a moved panel counts much.
async function pictureDifference(page, a, b) {
  const urls = [a, b].map((f) => `data:image/png;base64,${readFileSync(f).toString('base64')}`);
  return page.evaluate(async (srcs) => {
    const imgs = await Promise.all(srcs.map((s) => new Promise((ok, fail) => {
      const i = new Image();
      i.onload = () => ok(i);
      i.onerror = fail;
      i.src = s;
    })));
    const w = 270, h = 480;
    const px = imgs.map((i) => {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const g = c.getContext('2d');
      g.drawImage(i, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    });
    let sum = 0;
    for (let k = 0; k < px[0].length; k += 4)
      for (let ch = 0; ch < 3; ch++) sum += Math.abs(px[0][k + ch] - px[1][k + ch]);
    return sum / (w * h * 3);
  }, urls);
}

test('a phone plays, saves and comes back, also without a network', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    // The browser is asked to keep the saves once there is a purchase to keep.
    await context.addInitScript(() => {
      window.persistAsked = 0;
      if (navigator.storage) navigator.storage.persist = () => { window.persistAsked++; return Promise.resolve(true); };
    });
    let page = await open(context);
    let d = await dump(page);
    assert.equal(d.globals.money, 0);
    assert.equal(d.globals.number_of_taps, 0);
    assert.equal(d.view.w, 405, 'a 1080 x 1920 canvas gives a view 405 wide');
    const pages = await finishTutorial(page);

    // Ten taps on the biceps, each seen by the game before the next.
    for (let k = 1; k <= 10; k++)
      d = await tapOn(page, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `tap ${k}`);
    const g = d.globals;
    assert.equal(g.lifetime_number_of_taps, 10);
    assert.ok(g.money >= 10, `ten taps of at least 1 Gain each: ${g.money}`);
    assert.equal(g.lifetime_earning, 10, 'ten taps earn 10 Gains, whatever rewards add to the balance');
    // The desktop's driver, turning the same pages and tapping ten times from a fresh start,
    // comes to the same balance.
    if (existsSync(desktop)) {
      const tap = (kind) => `press-on ${kind}\nframes 3\nrelease-on ${kind}\nframes 3\n`;
      const taps = tap('tut_01').repeat(pages) + tap('tap_gain_invisible').repeat(10);
      const fresh = mkdtempSync(join(tmpdir(), 'ironclick-web-'));
      let out;
      try {
        out = execFileSync(desktop, ['--headless', '--save-dir', fresh], { input: `frames 2\n${taps}dump\nquit\n`, timeout: 120000 });
      } finally {
        rmSync(fresh, { recursive: true, force: true });
      }
      const desk = JSON.parse(out.toString().trim().split('\n').pop());
      assert.equal(desk.globals.number_of_taps, 10);
      assert.equal(desk.globals.tutorial, 1);
      assert.equal(g.money, desk.globals.money, 'the page and the desktop pay ten taps alike');
    }

    // Hiding the page saves at once; showing it again pays nothing twice.
    await setHidden(page, true);
    const hiddenSave = await until('the save on hiding', async () => {
      const t = await saveText(page);
      return key(t, 'taps') === 10 ? t : undefined;
    });
    assert.equal(key(hiddenSave, 'money'), g.money);
    await setHidden(page, false);
    d = await ready(page, d.frame + 5);
    assert.equal(d.globals.number_of_taps, 10);
    assert.ok(d.globals.money >= g.money && d.globals.money <= g.money + 1, `money after the return: ${d.globals.money}`);

    // A reload keeps the taps; the main screen as the phone shows it.
    await page.reload();
    d = await ready(page, 60);
    assert.equal(d.globals.number_of_taps, 10);
    assert.ok(d.globals.money >= g.money, `money kept over the reload: ${d.globals.money}`);
    const webShot = join(shots, 'web-main.png');
    await page.screenshot({ path: webShot });

    // The desktop's headless screenshot of the same save, at its stored time.
    const save = await saveText(page);
    if (existsSync(desktop)) {
      const dir = mkdtempSync(join(tmpdir(), 'ironclick-web-'));
      try {
        writeFileSync(join(dir, 'Save.sav'), save);
        const deskShot = join(shots, 'desktop-main.png');
        execFileSync(desktop, ['--headless', '--save-dir', dir, '--display', '1080x1920', '--clock', String(key(save, 'time'))],
          { input: `frames 60\nscreenshot ${deskShot}\nquit\n`, timeout: 120000 });
        const diff = await pictureDifference(page, webShot, deskShot);
        console.log(`# main screen, page against desktop: mean difference ${diff.toFixed(2)} of 255`);
        assert.ok(diff < 6, `the page's main screen differs from the desktop's: ${diff.toFixed(2)}`);
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    } else {
      console.log(`# no desktop build at ${desktop}: the pictures are not compared`);
    }

    // A hand-edited save with more Gains, then a purchase in the grocery shop.
    await page.close();
    const edit = await context.newPage();
    await edit.goto(`${origin}/manifest.webmanifest`);
    // As a player edits it by hand: the game's own check line goes with the edit.
    const kept = await storedFile(edit, 'Save.sav');
    await storeFile(edit, 'Save.sav', kept.replace(/^money=.*$/m, 'money=1000').replace(/^;check .*\n?/m, ''));
    await edit.close();
    page = await open(context);
    d = await dump(page);
    assert.ok(d.globals.money >= 1000, `the edited save is read: ${d.globals.money}`);
    const price = d.tables.MPSArray[1][1];
    await tapOn(page, 'move_shop', 0, (x) => Math.abs(x.camera.x - 1400) < 1, 'the grocery shop in view');
    const gpsBefore = d.globals.mps;
    // Row 1 of the list, the first of the rows that the save keeps.
    const eggs = (e) => e.vars.mps_array === 1;
    d = await tapOn(page, 'upgrade_mps', eggs, (x) => x.globals.groceries === 1, 'the first grocery bought');
    assert.ok(d.globals.mps > gpsBefore);
    assert.equal(d.tables.MPSArray[1][2], 1, 'bought once');
    const bought = await saveText(page);
    assert.equal(key(bought, 'groceries'), 1, 'a purchase saves at once');
    await until('the browser asked to keep the saves', async () =>
      ((await page.evaluate(() => window.persistAsked)) === 1 ? true : undefined), 10000);
    assert.ok(key(bought, 'money') <= 1000 - price + 1e-9);

    // The offline copy: the service worker has the files, the page starts without a network.
    await until('the service worker', () => page.evaluate(() => (navigator.serviceWorker.controller ? true : undefined)));
    await context.setOffline(true);
    await page.reload();
    d = await ready(page, 2);
    assert.equal(d.globals.groceries, 1);
    assert.equal(d.globals.number_of_taps, 10);
    assert.deepEqual(page.errors, []);
    await context.setOffline(false);
  } finally {
    await context.close();
  }
});

test('a fading gain text keeps its black ring and is faded as one piece', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    // A player past the tutorial; every stroke of a gain text ("+ 1") that the page's canvases
    // take, with its colour and opacity.
    await context.addInitScript(() => {
      if (!localStorage.getItem('ironclick/Save.sav')) localStorage.setItem('ironclick/Save.sav', '[save1]\ntutorial=1\nofm=0\n');
      window.gainStrokes = [];
      const fill = CanvasRenderingContext2D.prototype.fillText;
      CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
        if (String(text).startsWith('+ ')) window.gainStrokes.push({ text: String(text), colour: this.fillStyle, alpha: this.globalAlpha });
        return fill.call(this, text, ...rest);
      };
    });
    const page = await open(context);
    await tapOn(page, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === 1, 'the tap');
    // Twenty frames of the text's fading life, its opacity falling from the first.
    const strokes = await until('the gain text drawn fading', async () => {
      const s = await page.evaluate(() => window.gainStrokes);
      return s.filter((k) => k.colour === '#bde90f').length >= 20 ? s : undefined;
    });
    const faces = strokes.filter((k) => k.colour === '#bde90f'), rings = strokes.filter((k) => k.colour === '#000000');
    assert.ok(faces.every((k) => k.text === '+ 1'), JSON.stringify(faces[0]));
    assert.equal(rings.length, 8 * faces.length, 'eight strokes of black around every face');
    assert.deepEqual([...new Set(strokes.map((k) => k.alpha))], [1], 'ring and face drawn opaque, the whole then faded');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('time with the page hidden is paid once, as time away', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    // OFG 5 and no other income: the start pays the hour away, then only hidden time pays.
    await seedSave(context, '[save1]\ntutorial=1\nofm=5\n');
    const page = await open(context);
    let d = await ready(page, 5);
    assert.equal(d.globals.mps, 0);
    const away = async (ms) => {
      const before = (await dump(page)).globals.money;
      const from = Date.now();
      await setHidden(page, true);
      if (ms) await new Promise((ok) => setTimeout(ok, ms));
      await setHidden(page, false);
      const seconds = (Date.now() - from) / 1000;
      d = await ready(page, d.frame + 3);
      return { paid: d.globals.money - before, seconds };
    };
    const long = await away(2000);
    assert.ok(long.paid >= 5 * (long.seconds - 0.5) && long.paid <= 5 * long.seconds + 1e-9,
      `${long.seconds} s hidden at OFG 5 paid ${long.paid}`);
    const blink = await away(0);
    assert.ok(blink.paid >= 0 && blink.paid <= 5 * blink.seconds + 1e-9, `a blink paid ${blink.paid}: the time before it again?`);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('the page survives storage that refuses every write', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(() => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
      IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };
    });
    const page = await open(context);
    await finishTutorial(page);
    let d = await dump(page);
    for (let k = 1; k <= 3; k++)
      d = await tapOn(page, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `tap ${k}`);
    await setHidden(page, true);
    await setHidden(page, false);
    d = await ready(page, d.frame + 5);
    assert.equal(d.globals.number_of_taps, 3, 'nothing is read back over the running game when the save failed');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('the page starts on localStorage when IndexedDB never answers', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(() => {
      if (!localStorage.getItem('ironclick/Save.sav')) localStorage.setItem('ironclick/Save.sav', '[save1]\ntutorial=1\nofm=0\nmoney=77\n');
      IDBFactory.prototype.open = function () { return {}; };  // a request that never fires
    });
    const page = await open(context);
    assert.equal((await dump(page)).globals.money, 77);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('a second tab of the game reads the first one\'s saves and writes none of its own', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    const first = await open(context);
    await finishTutorial(first);
    let d = await dump(first);
    for (let k = 1; k <= 2; k++)
      d = await tapOn(first, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `first tab, tap ${k}`);
    await setHidden(first, true);
    await until('the first tab\'s save', async () => (key(await saveText(first), 'taps') === 2 ? true : undefined));
    await setHidden(first, false);  // back in view, it holds on to the saves

    const second = await open(context);
    d = await dump(second);
    assert.equal(d.globals.number_of_taps, 2, 'the second tab starts from the first one\'s save');
    for (let k = 3; k <= 5; k++)
      d = await tapOn(second, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `second tab, tap ${k}`);
    await setHidden(second, true);
    assert.equal(key(await saveText(second), 'taps'), 2, 'the second tab saved over the first');
    assert.deepEqual([...first.errors, ...second.errors], []);
  } finally {
    await context.close();
  }
});

// The two-tab sequence: the first tab hidden, a second opened (it takes the saves), back to
// the first with the second still open: the first plays kept from the saves, and once the
// second closes it takes them and every one of its taps is saved.
test('a tab kept from the saves takes them once the other lets go, with every tap it played', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    const a = await open(context);
    await finishTutorial(a);
    let d = await dump(a);
    for (let k = 1; k <= 2; k++)
      d = await tapOn(a, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `tab A, tap ${k}`);
    await setHidden(a, true);
    await until('tab A\'s save on hiding', async () => (key(await saveText(a), 'taps') === 2 ? true : undefined));
    const b = await open(context);
    assert.equal((await dump(b)).globals.number_of_taps, 2);
    assert.equal((await dump(b)).entities.some((e) => e.kind === 'save_notice'), false, 'tab A let go when it hid');
    await setHidden(a, false);
    await until('tab A kept from the saves, and saying so', async () =>
      ((await dump(a)).entities.some((e) => e.kind === 'save_notice') ? true : undefined));
    for (let k = 3; k <= 17; k++)
      d = await tapOn(a, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `tab A, tap ${k}`);
    assert.equal(key(await saveText(a), 'taps'), 2, 'tab B holds the saves');
    await b.close({ runBeforeUnload: true });
    await until('tab A\'s taps saved once tab B has gone', async () => (key(await saveText(a), 'taps') === 17 ? true : undefined));
    assert.deepEqual(a.errors, []);
  } finally {
    await context.close();
  }
});

// A browser of its own on a real profile folder, killed with SIGKILL a second after the save
// made on hiding: the next start of the same profile has that save.
test('a browser killed a second after the save on hiding keeps it', { skip }, async () => {
  const profile = mkdtempSync(join(tmpdir(), 'ironclick-profile-'));
  // Its own process group, so that the kill takes every process of the browser at once.
  const start = async () => {
    const child = spawn(chromiumPath, ['--headless=new', `--user-data-dir=${profile}`, '--remote-debugging-port=0',
      '--no-first-run', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--window-size=360,640', ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []), 'about:blank'],
    { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
    let text = '';
    child.stderr.on('data', (c) => { text += c; });
    const ws = await until('the browser\'s DevTools address', async () => {
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      return m ? m[1] : undefined;
    });
    const cdp = await playwright.chromium.connectOverCDP(ws);
    const page = cdp.contexts()[0].pages()[0] || await cdp.contexts()[0].newPage();
    return { child, cdp, page };
  };
  let run = null;
  try {
    run = await start();
    let page = run.page;
    await page.goto(`${origin}/manifest.webmanifest`);
    await page.evaluate(() => localStorage.setItem('ironclick/Save.sav', '[save1]\ntutorial=1\nofm=0\n'));
    await page.goto(`${origin}/`);
    let d = await ready(page);
    const taps = 4;
    for (let k = 1; k <= taps; k++) {
      const p = await centreOf(page, 'tap_gain_invisible');
      await page.mouse.move(p.x, p.y);
      await page.mouse.down();
      const at = (await dump(page)).frame;
      await until('the press seen', async () => ((await dump(page)).frame >= at + 3 ? true : undefined));
      await page.mouse.up();
      d = await until(`tap ${k}`, async () => { const x = await dump(page); return x.globals.number_of_taps === k ? x : undefined; });
    }
    await setHidden(page, true);
    await until('the save on hiding', async () => (key(await saveText(page), 'taps') === taps ? true : undefined));
    // One second; IRONCLICK_KILL_AFTER_MS measures other delays.
    await new Promise((ok) => setTimeout(ok, Number(process.env.IRONCLICK_KILL_AFTER_MS || 1000)));
    process.kill(-run.child.pid, 'SIGKILL');
    await new Promise((ok) => run.child.once('exit', ok));
    run = null;

    run = await start();
    page = run.page;
    await page.goto(`${origin}/`);
    d = await ready(page);
    assert.equal(d.globals.number_of_taps, taps, 'the save made a second before the kill');
  } finally {
    if (run) {
      try { process.kill(-run.child.pid, 'SIGKILL'); } catch (e) {}
    }
    rmSync(profile, { recursive: true, force: true });
  }
});

// The settings screen, above the main one, by the up key.
async function toSettings(page) {
  await page.keyboard.press('ArrowUp');
  return until('the settings screen in view', async () => {
    const d = await dump(page);
    return Math.abs(d.camera.y - 360) < 1 && Math.abs(d.camera.x - 1000) < 1 ? d : undefined;
  });
}

const card = (d) => d.entities.find((e) => e.kind === 'save_card');
const progressOf = (d) => ({
  tables: d.tables,
  ...Object.fromEntries(['money', 'mpc', 'mps', 'lifetime_earning', 'number_of_taps', 'lifetime_number_of_taps',
    'tutorial', 'groceries', 'biceps_color'].map((k) => [k, d.globals[k]])),
});

test('a save exported from one page imports into a fresh one, and a bad line changes nothing', { skip }, async () => {
  const grant = (c) => c.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
  const from = await browser.newContext(PHONE);
  const to = await browser.newContext(PHONE);
  try {
    await grant(from);
    await grant(to);
    let a = await open(from);
    await finishTutorial(a);
    for (let k = 1; k <= 3; k++) await tapOn(a, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `tap ${k}`);
    await toSettings(a);
    const exported = await tapOn(a, 'save_export', 0, (x) => card(x) !== undefined, 'the export');
    assert.equal(card(exported).vars.title, 'Save copied');
    const line = await a.evaluate(() => navigator.clipboard.readText());
    // The save, and after a dot the player's records.
    assert.match(line, /^IRONCLICK-SAVE-1:[A-Za-z0-9+/]+=*\.[A-Za-z0-9+/]+=*$/);
    // The desktop reads the browser's line and writes one the browser reads: the line is one format.
    let deskLine = line;
    if (existsSync(desktop)) {
      const dir = mkdtempSync(join(tmpdir(), 'ironclick-web-'));
      try {
        writeFileSync(join(dir, 'Save.sav'), '[save1]\ntutorial=1\n');
        const script = `frames 2\nclipboard ${line}\nkey paste\nframes 1\npress-on import_yes\nframes 3\n` +
          'release-on import_yes\nframes 3\nkey copy\nframes 1\nclipboard-show\nquit\n';
        const out = execFileSync(desktop, ['--headless', '--save-dir', dir], { input: script, timeout: 120000 });
        deskLine = JSON.parse(out.toString().trim().split('\n').pop()).clipboard;
        assert.match(deskLine, /^IRONCLICK-SAVE-1:/);
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    }
    const before = progressOf(await dump(a));

    // A fresh page with no save of its own: a damaged line by Ctrl+V is refused and changes nothing.
    const b = await open(to);
    await b.bringToFront();
    await finishTutorial(b);
    await toSettings(b);
    const fresh = await saveText(b);
    const mine = progressOf(await dump(b));
    await b.evaluate((t) => navigator.clipboard.writeText(t), line.slice(0, -12));
    await b.keyboard.press('Control+V');
    let d = await until('the refusal', async () => {
      const x = await dump(b);
      return card(x) ? x : undefined;
    });
    assert.equal(card(d).vars.title, 'Nothing imported');
    assert.match(card(d).vars.body, /damaged/);
    assert.ok(!d.entities.some((e) => e.kind === 'import_yes'));
    assert.deepEqual(progressOf(d), mine);
    assert.equal(await saveText(b), fresh);
    d = await tapOn(b, 'save_card', 0, (x) => card(x) === undefined, 'the message closed');

    // The Import button reads the clipboard, asks, and the answer yes makes it the same game.
    await b.evaluate((t) => navigator.clipboard.writeText(t), deskLine);
    d = await tapOn(b, 'save_import', 0, (x) => x.entities.some((e) => e.kind === 'import_yes'), 'the question');
    assert.equal(card(d).vars.title, 'Import this save?');
    d = await tapOn(b, 'import_yes', 0, (x) => x.globals.number_of_taps === 3 && !card(x), 'the import');
    assert.deepEqual(progressOf(d), before);
    assert.equal(await storedFile(b, 'Save.sav.before-import') !== null, true);
    assert.deepEqual([...a.errors, ...b.errors], []);
  } finally {
    await from.close();
    await to.close();
  }
});

test('the browser\'s reduced motion turns reduce motion on until the player says otherwise', { skip }, async () => {
  const context = await browser.newContext({ ...PHONE, reducedMotion: 'reduce' });
  try {
    const page = await open(context);
    const motion = (d) => d.entities.find((e) => e.kind === 'motion').vars.reduce_motion;
    assert.equal(motion(await dump(page)), 1);
    await finishTutorial(page);
    // A move is made at once: the frame after the one that set out has the view there (a
    // glide would still be hundreds of pixels away for many frames).
    await page.keyboard.press('ArrowUp');
    const set = await until('the move to the settings', async () => {
      const x = await dump(page);
      return x.camera.yTo === 360 ? x : undefined;
    });
    const next = await ready(page, set.frame + 1);
    assert.equal(next.camera.y, 360, `frame ${next.frame}, ${next.frame - set.frame} after the move`);
    await tapOn(page, 'motion', 0, (x) => motion(x) === 0, 'reduce motion off');
    assert.match(await storedFile(page, 'settings.ini'), /reduce_motion=0/);
    await page.reload();
    assert.equal(motion(await ready(page)), 0, 'the player\'s choice outlives the browser\'s');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('the text size switch draws the page\'s texts larger, as the desktop draws them, and the page keeps it', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    const page = await open(context);
    await finishTutorial(page);
    await toSettings(page);
    const large = (d) => d.entities.find((e) => e.kind === 'text_size').vars.large_text;
    assert.equal(large(await dump(page)), 0, 'normal text at first');
    await tapOn(page, 'text_size', 0, (x) => large(x) === 1, 'large text on');
    assert.match(await storedFile(page, 'settings.ini'), /text_size=1/);
    await page.reload();
    assert.equal(large(await ready(page)), 1, 'kept over a reload');
    const at = await toSettings(page);
    await ready(page, at.frame + 30);
    const webShot = join(shots, 'web-large-text.png');
    await page.screenshot({ path: webShot });
    // The desktop's pictures of the same save (hiding the page writes it), at large and at
    // normal text: the page's is the first, not the second.
    await setHidden(page, true);
    const save = await until('the save on hiding', async () => (await saveText(page)) || undefined);
    await setHidden(page, false);
    if (existsSync(desktop)) {
      const dir = mkdtempSync(join(tmpdir(), 'ironclick-web-'));
      try {
        const diffs = {};
        for (const size of [1, 0]) {
          writeFileSync(join(dir, 'Save.sav'), save);
          writeFileSync(join(dir, 'settings.ini'), `[settings]\ntext_size=${size}\n`);
          const deskShot = join(shots, `desktop-text-size-${size}.png`);
          execFileSync(desktop, ['--headless', '--save-dir', dir, '--display', '1080x1920', '--clock', String(key(save, 'time'))],
            { input: `key up\nframes 120\nscreenshot ${deskShot}\nquit\n`, timeout: 120000 });
          diffs[size] = await pictureDifference(page, webShot, deskShot);
        }
        console.log(`# stats screen at large text, page against desktop: ${diffs[1].toFixed(2)} (at normal: ${diffs[0].toFixed(2)})`);
        assert.ok(diffs[1] < 6, `the page's large text differs from the desktop's: ${diffs[1].toFixed(2)}`);
        assert.ok(diffs[1] < diffs[0], `the page's texts are not the desktop's large ones: ${JSON.stringify(diffs)}`);
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    } else {
      console.log(`# no desktop build at ${desktop}: the pictures are not compared`);
    }
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('a phone held sideways is asked to turn; upright, the game fits the safe area of a tall phone', { skip }, async () => {
  const context = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625,
    isMobile: true, hasTouch: true });
  try {
    const page = await open(context);
    const turn = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
    assert.equal(await turn(), true, 'sideways: the card shows');
    await page.screenshot({ path: join(shots, 'sideways.png') });
    // The card takes the tap: the game under it sees none.
    const before = await dump(page);
    const taps = before.globals.lifetime_number_of_taps;
    await page.touchscreen.tap(457, 206);
    await ready(page, before.frame + 10);
    assert.equal((await dump(page)).globals.lifetime_number_of_taps, taps);

    await page.setViewportSize({ width: 412, height: 960 });
    await until('the card to go', async () => ((await turn()) ? undefined : true));
    // A notch above and a home bar below: the canvas stands between them, and a new start
    // fits the view to it, narrower than 9:19.5, so 332 wide and taller than a screen.
    const cdp = await context.newCDPSession(page);
    let insets = true;
    try {
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 32, bottom: 24, left: 0, right: 0 } });
    } catch (e) {
      insets = false;
      console.log(`# no safe-area emulation in this chromium: ${e.message}`);
    }
    await page.reload();
    const d = await ready(page);
    const box = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, left: r.left, right: r.right, w: c.width, h: c.height };
    });
    const [top, bottom] = insets ? [32, 960 - 24] : [0, 960];
    assert.ok(Math.abs(box.top - top) < 1 && Math.abs(box.bottom - bottom) < 1, JSON.stringify(box));
    assert.ok(Math.abs(box.left) < 1 && Math.abs(box.right - 412) < 1, JSON.stringify(box));
    assert.ok(Math.round(720 * box.w / box.h) < 332, JSON.stringify(box));
    assert.deepEqual(d.view, { w: 332, h: Math.round(332 * box.h / box.w) });
    await page.screenshot({ path: join(shots, 'safe_area.png') });
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

// A tap or a click as quick as a device can make one: down and up at once, between two frames.
async function quickTap(page, kind, n, done, what, mouse = false) {
  const p = await centreOf(page, kind, n);
  if (mouse) {
    await page.mouse.click(p.x, p.y);  // no delay between down and up
  } else {
    if (!page.cdp) page.cdp = await page.context().newCDPSession(page);
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y }] });
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  return until(what, async () => {
    const d = await dump(page);
    return done(d) ? d : undefined;
  });
}

const tutorialPage = (d) => {
  const t = d.entities.find((e) => e.kind === 'tut_01' && e.active);
  return t ? t.frame : 8;
};

test('instant touch taps and 0 ms mouse clicks each count as one', { skip }, async () => {
  for (const [name, options, mouse] of [['touch', { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, false],
    ['mouse', { viewport: { width: 600, height: 900 } }, true]]) {
    const context = await browser.newContext(options);
    try {
      const page = await open(context);
      // The tutorial's eight pages: one quick tap each.
      for (let k = 1; k <= 8; k++) {
        await quickTap(page, 'tut_01', 0, (d) => tutorialPage(d) === k, `${name}: tutorial page ${k}`, mouse);
      }
      let d = await dump(page);
      assert.equal(d.globals.tutorial, 1, name);
      // Buttons that act on their release: to the shop and back.
      const home = d.camera.xTo;
      await quickTap(page, 'move_shop', 0, (x) => x.camera.xTo === home + 400 && Math.abs(x.camera.x - home - 400) < 1,
        `${name}: the move to the shop`, mouse);
      await quickTap(page, 'back_left', 0, (x) => x.camera.xTo === home && Math.abs(x.camera.x - home) < 1,
        `${name}: the move back`, mouse);
      for (let k = 1; k <= 10; k++) {
        await quickTap(page, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `${name}: tap ${k}`, mouse);
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  }
});

test('on a phone the save goes out as a file and comes back by the paste box or the file', { skip }, async () => {
  const context = await browser.newContext({
    viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, acceptDownloads: true,
  });
  // The clipboard refuses the game every read.
  await context.addInitScript(() => {
    if (navigator.clipboard) navigator.clipboard.readText = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
  });
  const dir = mkdtempSync(join(tmpdir(), 'ironclick-file-'));
  try {
    const page = await open(context);
    await finishTutorial(page);
    for (let k = 1; k <= 3; k++) await tapOn(page, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `tap ${k}`);
    await toSettings(page);
    let d = await tapOn(page, 'save_export', 0, (x) => card(x) !== undefined, 'the export');
    assert.doesNotMatch(card(d).vars.body, /Ctrl|Save\.sav/);
    const before = progressOf(d);
    // The page offers the same line as a file, named with the day.
    await page.waitForSelector('#download:not(.hidden)');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#downloadsave')]);
    assert.match(download.suggestedFilename(), /^ironclick-save-\d{4}-\d{2}-\d{2}\.txt$/);
    const file = join(dir, download.suggestedFilename());
    await download.saveAs(file);
    const line = readFileSync(file, 'utf8').trim();
    assert.match(line, /^IRONCLICK-SAVE-1:/);
    await tapOn(page, 'save_card', 0, (x) => card(x) === undefined, 'the message closed');

    // Import: the clipboard is refused, so the page shows its paste box; a line pasted there imports.
    // Between the screens by their buttons, as a finger goes.
    const at = (x, y) => (d) => Math.abs(d.camera.x - x) < 1 && Math.abs(d.camera.y - y) < 1;
    const importBack = async (how) => {
      await tapOn(page, 'move_stats', 0, at(1000, 360), `${how}: the settings screen`);
      await tapOn(page, 'save_import', 0, (x) => card(x) !== undefined, `${how}: the refusal`);
      const refused = card(await dump(page));
      assert.equal(refused.vars.title, 'Nothing imported');
      assert.match(refused.vars.body, /paste the save in the box/);
      await page.waitForSelector('#pastebox:not(.hidden)');
      await tapOn(page, 'save_card', 0, (x) => card(x) === undefined, `${how}: the message closed`);
      if (how === 'box') {
        await page.fill('#pasteline', line);
        await page.click('#pasteimport');
      } else {
        await page.setInputFiles('#savefile', file);
      }
      await until(`${how}: the question`, async () => ((await dump(page)).entities.some((e) => e.kind === 'import_yes') ? true : undefined));
      const q = card(await dump(page));
      assert.doesNotMatch(q.vars.body, /Save\.sav/);
      return tapOn(page, 'import_yes', 0, (x) => x.globals.number_of_taps === 3 && !card(x), `${how}: the import`);
    };
    for (const how of ['box', 'file']) {
      // More progress first, which the import then replaces.
      await tapOn(page, 'back_down', (e) => e.y < 720, at(1000, 1080), `${how}: the main screen`);
      await tapOn(page, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === 4, `${how}: one more tap`);
      d = await importBack(how);
      assert.deepEqual(progressOf(d), before, how);
    }
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

// Played by keys alone, as a screen reader's user plays it: the tutorial's pages turned by
// Space, ten taps, a purchase and a refusal in the grocery shop, each heard in the page's
// live region; the canvas says what it is.
test('the page is played by keys alone and its live region says what happened', { skip }, async () => {
  const context = await browser.newContext({ viewport: { width: 405, height: 720 } });
  try {
    await seedSave(context, '[save1]\ntutorial=0\nmoney=300\nofm=0\n');
    const page = await open(context);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { role: c.getAttribute('role'), label: c.getAttribute('aria-label') || '' };
    });
    assert.equal(canvas.role, 'application');
    assert.match(canvas.label, /Ironclick/);
    const regions = await page.evaluate(() => ['said', 'asked'].map((id) => document.getElementById(id).getAttribute('aria-live')));
    assert.deepEqual(regions, ['polite', 'assertive']);
    // The region's lines, newest last (an achievement may come right after a purchase).
    const said = () => page.evaluate(() => [...document.getElementById('said').children].map((p) => p.textContent));
    // Each key waits for the game to have taken it, and then for a few frames, as a player's
    // next key comes after the input gate has opened again.
    const press = async (key, done, what) => {
      await page.keyboard.press(key);
      const d = await until(what, async () => { const x = await dump(page); return done(x) ? x : undefined; });
      await until('the gate open again', async () => ((await dump(page)).frame >= d.frame + 3 ? true : undefined));
      return d;
    };
    const tut = (d) => d.entities.find((e) => e.kind === 'tut_01' && e.active);
    for (let turns = 0; tut(await dump(page)); turns++) {
      assert.ok(turns < 20, 'the tutorial did not end in 20 presses of Space');
      const look = `${tut(await dump(page)).sprite}/${tut(await dump(page)).frame}`;
      await press('Space', (d) => !tut(d) || `${tut(d).sprite}/${tut(d).frame}` !== look, `tutorial page ${turns + 1} turned`);
    }
    assert.equal((await dump(page)).globals.tutorial, 1);

    let d;
    for (let k = 1; k <= 10; k++) d = await press('Space', (x) => x.globals.number_of_taps === k, `tap ${k} by Space`);
    // Read now, not at the tenth tap: an achievement the taps earned pays in the frames after.
    const balance = Math.floor((await dump(page)).globals.money);
    await page.keyboard.press('b');
    await until('the balance said', async () => ((await said()).includes(`Balance ${balance} Gains.`) ? true : undefined));

    await press('ArrowRight', (x) => Math.abs(x.camera.x - 1400) < 1, 'the grocery shop in view');
    await press('Digit1', (x) => x.globals.groceries === 1, 'the eggs bought by 1');
    await until('the purchase said', async () => {
      // The balance left: about what the dump holds, less what the eggs have earned since.
      const line = (await said()).find((t) => t.startsWith('Bought Eggs for 250.'));
      const left = line && line.match(/^Bought Eggs for 250\. Balance ([\d.]+) Gains\.$/);
      return left && Math.abs(Number(left[1]) - (balance - 250)) < 1 ? true : undefined;
    });
    await page.keyboard.press('Digit1');
    const refusal = await until('the refusal said', async () => {
      return (await said()).find((t) => /need \d+ more/.test(t));
    });
    assert.match(refusal, /^Eggs costs \d+ Gains: need \d+ more\.$/);
    assert.equal((await dump(page)).globals.groceries, 1, 'the refused purchase bought nothing');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

// What the page's canvas keeps of the sprite files: the paths holding a decoded image or a
// raster, and how many pictures it has drawn.
const canvasKeeps = (page) => page.evaluate(() => {
  const p = window.Module.page;
  const held = p.files.filter((f) => f && (f.img || f.raster)).map((f) => f.path);
  return { held, rasters: p.files.filter((f) => f && f.raster).map((f) => f.path), files: p.files.length, draws: p.draws };
});

test('the page redraws only a changed picture and keeps the sprites of the screens near the view', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    await seedSave(context, '[save1]\ntutorial=1\nofm=0\n');
    const page = await open(context);
    const at = (x) => (d) => Math.abs(d.camera.x - x) < 0.5 && Math.abs(d.camera.xTo - x) < 0.5;
    const go = async (key, x) => {
      await page.keyboard.press(key);
      await until(`the camera at ${x}`, async () => (at(x)(await dump(page)) ? true : undefined));
    };
    const home = await until('the main screen drawn', async () => {
      const k = await canvasKeeps(page);
      return k.held.some((f) => f.endsWith('/spr_room_01.svg')) ? k : undefined;
    });
    // The TV's frames come one after another: each is drawn from its image, none kept as a raster.
    assert.ok(!home.rasters.some((f) => /spr_tv_bad\//.test(f)), `${home.rasters}`);
    await go('ArrowRight', 1400);
    await go('ArrowRight', 1800);
    // The screen two along: once its picture is drawn, nothing on it moves, so the canvas is
    // left alone while the game's frames go on.
    const settled = await until('the picture to settle', async () => {
      const a = await canvasKeeps(page);
      const f = (await dump(page)).frame;
      await new Promise((ok) => setTimeout(ok, 500));
      const b = await canvasKeeps(page);
      return b.draws === a.draws && (await dump(page)).frame > f + 20 ? b : undefined;
    });
    const there = join(shots, 'far-screen.png');
    await page.screenshot({ path: there });
    assert.ok(settled.held.length < settled.files / 2, `${settled.held.length} of ${settled.files} files held`);
    // Its own background, which the main screen did not draw.
    const own = settled.rasters.filter((f) => /spr_bg_/.test(f) && !home.rasters.includes(f));
    assert.ok(own.length > 0, `no background of its own drawn at 1800: ${settled.rasters}`);

    // Three screens back the other way that screen is far: its images and rasters go.
    for (const x of [1400, 1000, 600]) await go('ArrowLeft', x);
    await until('the far screen let go', async () => {
      const k = await canvasKeeps(page);
      return own.every((f) => !k.held.includes(f)) ? true : undefined;
    });
    // Back there, it is decoded and drawn again as it was.
    for (const x of [1000, 1400, 1800]) await go('ArrowRight', x);
    await until('the background drawn again', async () => {
      const k = await canvasKeeps(page);
      return own.every((f) => k.rasters.includes(f)) && k.draws > settled.draws ? true : undefined;
    });
    const again = join(shots, 'far-screen-again.png');
    await until('the same picture', async () => {
      await page.screenshot({ path: again });
      return (await pictureDifference(page, there, again)) < 0.5 ? true : undefined;
    });
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('the page makes its sound at the first touch, each buffer as its sound first plays, the music first', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    await seedSave(context, '[save1]\ntutorial=1\nofm=0\n');
    const page = await open(context);
    const audio = () => page.evaluate(() => {
      const p = window.Module.page;
      return {
        context: p.audio ? p.audio.state : p.audio, sounds: p.pcm.length, buffers: p.sounds.filter(Boolean).length,
        waiting: p.waitingLoops.length, loops: p.slots.filter((s) => s.loop).length,
        shots: p.slots.filter((s) => !s.loop).length,
      };
    });
    await ready(page, 30);
    const before = await audio();
    assert.deepEqual([before.context, before.buffers, before.waiting], [null, 0, 1], 'the music waits for a touch');
    assert.ok(before.sounds > 2);
    // The first tap wakes the sound and starts the music; the next is heard.
    for (let k = 1; k <= 2; k++)
      await tapOn(page, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === k, `tap ${k}`);
    const after = await until('the music and a tap heard', async () => {
      const a = await audio();
      return a.context === 'running' && a.loops === 1 && a.shots > 0 ? a : undefined;
    });
    assert.equal(after.waiting, 0);
    assert.ok(after.buffers >= 2 && after.buffers < after.sounds, `${after.buffers} of ${after.sounds} buffers made`);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('at rest the page decodes only what is on the view, and a touch brings the screens around', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    await seedSave(context, '[save1]\ntutorial=1\nofm=0\n');
    const page = await open(context);
    await ready(page, 60);
    // The screens above and below (those beside it show a sliver under the view's frame).
    const around = (k) => ['spr_bg_stats', 'spr_bg_achievements'].filter((n) => k.held.some((f) => f.endsWith(`/${n}.svg`)));
    const still = await until('the main screen drawn', async () => {
      const k = await canvasKeeps(page);
      return k.held.some((f) => f.endsWith('/spr_room_01.svg')) ? k : undefined;
    });
    assert.deepEqual(around(still), [], 'nothing of the screens around is decoded before the player plays');
    // The TV's frames come slowly: the room behind it, as big as the screen, is drawn from its
    // image, and no raster of it is kept.
    const room = (k, list) => k[list].some((f) => f.endsWith('/spr_room_01.svg'));
    await until('the room drawn from its image', async () => {
      const k = await canvasKeeps(page);
      return room(k, 'held') && !room(k, 'rasters') ? true : undefined;
    });
    await tapOn(page, 'tap_gain_invisible', 0, (x) => x.globals.number_of_taps === 1, 'a tap');
    await until('the screens around decoded', async () => (around(await canvasKeeps(page)).length === 2 ? true : undefined));
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('at rest the page redraws only the part that changed, and the canvas is then what a whole redraw makes', { skip }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    await seedSave(context, '[save1]\ntutorial=1\nofm=0\n');
    const page = await open(context);
    await ready(page, 60);
    // The TV's next frame is drawn in its own part; then the same picture drawn whole (the canvas
    // told it is stale) must leave every pixel as it was. A new TV frame in between spoils a
    // try, so it is tried again.
    const changed = () => page.evaluate(async () => {
      const p = window.Module.page;
      const next = () => new Promise((ok) => {
        const d = p.draws;
        (function f() { if (p.draws !== d) ok(); else requestAnimationFrame(f); })();
      });
      const pixels = () => p.ctx.getImageData(0, 0, p.canvas.width, p.canvas.height).data;
      const parts = p.parts;
      await next();
      if (p.parts === parts) return undefined;  // that one was drawn whole
      const inPart = pixels();
      p.stale = true;
      await next();
      const whole = pixels();
      let n = 0;
      for (let i = 0; i < whole.length; i++) if (whole[i] !== inPart[i]) n++;
      return n;
    });
    await until('a part redrawn as the whole is', async () => ((await changed()) === 0 ? true : undefined));
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});
