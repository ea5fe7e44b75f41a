// The page at rest against the floor: the built page (build-web/site) on its main screen and a
// page that only clears a canvas of the same size every animation frame, both open in one
// Debian chromium, headless, on a phone-sized page. Each round measures the two renderer
// processes over the same span, so both see the same load; prints the median renderer CPU and
// resident memory of each over the rounds, their ranges and their ratios, and the same memory
// once more after a walk through the screens and back.
//   node bench/page_bench.mjs [SITE_DIR] [ROUNDS] [SECONDS]
import { createRequire } from 'node:module';
import { existsSync, readFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../tools/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..');
const site = resolve(process.argv[2] || join(repo, 'build-web', 'site'));
const rounds = Number(process.argv[3] || 5);
const span = Number(process.argv[4] || 5);
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SAVE = '[save1]\ntutorial=1\nofm=0\n';  // past the tutorial, nothing earned while away

for (const [what, path] of [['the web build', join(site, 'index.html')], ['chromium', chromiumPath]]) {
  if (!existsSync(path)) {
    console.error(`missing ${what} at ${path}`);
    process.exit(1);
  }
}
const { chromium } = createRequire(join(repo, 'tests', 'web', 'package.json'))('playwright-core');
const hz = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim()) || 100;

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
async function until(what, probe, ms = 60000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await probe().catch(() => undefined);
    if (v !== undefined) return v;
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
    await sleep(50);
  }
}

// User and system seconds a process has run, and its resident memory in MB.
function cpuSeconds(pid) {
  const f = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const after = f.slice(f.lastIndexOf(')') + 2).split(' ');  // fields from the state on
  return (Number(after[11]) + Number(after[12])) / hz;
}
function residentMB(pid) {
  const m = /VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'));
  return m ? Number(m[1]) / 1024 : NaN;
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const range = (xs, d) => `${Math.min(...xs).toFixed(d)}–${Math.max(...xs).toFixed(d)}`;

const gameServer = await serve(site, 0);
const floorServer = await serve(here, 0);
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  // No spare renderer waiting: each page's renderer appears when it opens.
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-features=SpareRendererForSitePerProcess'],
});
try {
  const cdp = await browser.newBrowserCDPSession();
  const renderers = async () => new Set((await cdp.send('SystemInfo.getProcessInfo')).processInfo
    .filter((p) => p.type === 'renderer').map((p) => p.id));

  // Opens a page in a context of its own and returns it with its renderer's pid.
  async function openPage(url, init, isReady) {
    const before = await renderers();
    const context = await browser.newContext(PHONE);
    if (init) await context.addInitScript(init);
    const page = await context.newPage();
    await page.goto(url);
    await until(`${url} to run`, async () => ((await page.evaluate(isReady)) ? true : undefined));
    // A page brings a second renderer that sits idle: the page's is the one that works.
    const fresh = [...(await renderers())].filter((id) => !before.has(id));
    await sleep(1000);
    const t0 = fresh.map(cpuSeconds);
    await sleep(2000);
    const busy = fresh.map((id, i) => cpuSeconds(id) - t0[i]);
    const pid = fresh[busy.indexOf(Math.max(...busy))];
    if (pid === undefined) throw new Error(`no renderer appeared for ${url}`);
    return { page, pid };
  }

  const floor = await openPage(`http://127.0.0.1:${floorServer.address().port}/clearing_page.html`, null,
    () => window.cleared > 10);
  const game = await openPage(`http://127.0.0.1:${gameServer.address().port}/`,
    (save) => { if (!localStorage.getItem('ironclick/Save.sav')) localStorage.setItem('ironclick/Save.sav', save); },
    () => { const d = window.ironclick && JSON.parse(window.ironclick.dump()); return d && d.frame > 60; });
  const gameFrame = async () => JSON.parse(await game.page.evaluate(() => window.ironclick.dump())).frame;
  const floorFrame = () => floor.page.evaluate(() => window.cleared);
  await sleep(span * 1000);  // start-up is not rest

  async function measure() {
    const [c0, g0, cf0, gf0] = [cpuSeconds(floor.pid), cpuSeconds(game.pid), await floorFrame(), await gameFrame()];
    const t0 = Date.now();
    await sleep(span * 1000);
    const [c1, g1, cf1, gf1] = [cpuSeconds(floor.pid), cpuSeconds(game.pid), await floorFrame(), await gameFrame()];
    const secs = (Date.now() - t0) / 1000;
    return {
      floorCpu: c1 - c0, gameCpu: g1 - g0, floorRss: residentMB(floor.pid), gameRss: residentMB(game.pid),
      floorFps: (cf1 - cf0) / secs, gameFps: (gf1 - gf0) / secs,
    };
  }

  const rest = [];
  for (let r = 0; r < rounds; r++) rest.push(await measure());

  // A walk: each screen move of the keys, there and back, waiting until the camera stands.
  const camera = async () => JSON.parse(await game.page.evaluate(() => window.ironclick.dump())).camera;
  const settle = () => until('the camera to stand', async () => {
    const c = await camera();
    return Math.abs(c.x - c.xTo) < 0.5 && Math.abs(c.y - c.yTo) < 0.5 ? c : undefined;
  });
  const home = await settle();
  for (const [go, back] of [['ArrowRight', 'ArrowLeft'], ['ArrowLeft', 'ArrowRight'], ['ArrowUp', 'ArrowDown'],
    ['ArrowDown', 'ArrowUp']]) {
    for (let k = 0; k < 3; k++) {
      await game.page.keyboard.press(go);
      await sleep(200);
      await settle();
    }
    for (;;) {
      const c = await camera();
      if (Math.abs(c.x - home.x) < 0.5 && Math.abs(c.y - home.y) < 0.5) break;
      await game.page.keyboard.press(back);
      await sleep(200);
      const s = await settle();
      if (s.x === c.x && s.y === c.y) throw new Error(`${back} does not lead home from ${c.x}, ${c.y}`);
    }
  }
  await sleep(span * 1000);
  const walked = [];
  for (let r = 0; r < rounds; r++) walked.push(await measure());

  const f = (xs, d = 2) => `${median(xs).toFixed(d)} (${range(xs, d)})`;
  const col = (rows, key, d) => f(rows.map((x) => x[key]), d);
  console.log(`page ${PHONE.viewport.width}x${PHONE.viewport.height} CSS px at ${PHONE.deviceScaleFactor}x; ` +
    `${rounds} rounds of ${span} s, medians (ranges); renderer processes ${floor.pid} (clearing), ${game.pid} (game)`);
  console.log(`clearing page: renderer CPU ${col(rest, 'floorCpu', 3)} s, resident ${col(rest, 'floorRss', 1)} MB, ` +
    `${col(rest, 'floorFps', 1)} frames/s`);
  console.log(`game at rest:  renderer CPU ${col(rest, 'gameCpu', 3)} s, resident ${col(rest, 'gameRss', 1)} MB, ` +
    `${col(rest, 'gameFps', 1)} frames/s`);
  console.log(`CPU ratio at rest: ${f(rest.map((x) => x.gameCpu / x.floorCpu))}x`);
  console.log(`resident above the clearing page at rest: ${f(rest.map((x) => x.gameRss - x.floorRss), 1)} MB`);
  console.log(`after a walk through the screens and back: renderer CPU ratio ` +
    `${f(walked.map((x) => x.gameCpu / x.floorCpu))}x, resident above the clearing page ` +
    `${f(walked.map((x) => x.gameRss - x.floorRss), 1)} MB`);
} finally {
  await browser.close();
  gameServer.close();
  floorServer.close();
}
