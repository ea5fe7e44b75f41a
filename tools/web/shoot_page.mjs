// Pictures of the web build in Debian's headless chromium: the page in a phone-sized browser
// after a few taps, and in a wide desktop window with the side frame around the game; both
// for a player past the tutorial.
// Usage: node tools/web/shoot_page.mjs [build-web/site] [docs/screens]; needs tests/web's npm set-up.
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

import { serve } from './serve.mjs';

const require = createRequire(resolve('tests/web/package.json'));
const { chromium } = require('playwright-core');
const site = process.argv[2] || 'build-web/site';
const out = process.argv[3] || 'docs/screens';

async function until(probe, ms = 60000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await probe().catch(() => undefined);
    if (v !== undefined) return v;
    if (Date.now() > end) throw new Error('the page did not start');
    await new Promise((ok) => setTimeout(ok, 50));
  }
}
const frame = (page) => page.evaluate(() => (window.ironclick ? JSON.parse(window.ironclick.dump()) : null));
const atFrame = (page, n) => until(async () => ((await frame(page))?.frame >= n ? true : undefined));

const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
// A player past the tutorial: a save of one line, as a hand-written one.
const pastTutorial = () => {
  if (!localStorage.getItem('ironclick/Save.sav')) localStorage.setItem('ironclick/Save.sav', '[save1]\ntutorial=1\nofm=0\n');
};
try {
  const phone = await browser.newContext({ viewport: { width: 360, height: 780 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await phone.addInitScript(pastTutorial);
  const page = await phone.newPage();
  await page.goto(url);
  await atFrame(page, 2);
  for (let k = 0; k < 6; k++) {
    await page.touchscreen.tap(180, 430);
    await atFrame(page, (await frame(page)).frame + 3);
  }
  await page.screenshot({ path: join(out, 'web_phone.png') });

  const desk = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await desk.addInitScript(pastTutorial);
  const wide = await desk.newPage();
  await wide.goto(url);
  await atFrame(wide, 30);
  await wide.screenshot({ path: join(out, 'web_desktop.png') });
} finally {
  await browser.close();
  server.close();
}
