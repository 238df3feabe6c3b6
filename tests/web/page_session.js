// The shared steps of the browser test and the page's benchmark: the page served on
// 127.0.0.1, Debian's Chromium, and the game's nodes found and tapped by real input.
'use strict';
const path = require('path');
const { spawn } = require('child_process');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(__dirname, '../..');

async function startServer(dir) {
  const port = 20000 + Math.floor(Math.random() * 20000);
  const proc = spawn('/usr/bin/python3', [path.join(ROOT, 'tools/web/serve.py'), '--port', String(port), dir], { stdio: 'inherit' });
  const url = 'http://127.0.0.1:' + port + '/';
  for (let i = 0; i < 50; i++) {
    try { await fetch(url); return { url, stop: () => proc.kill() }; } catch (e) { await new Promise((r) => setTimeout(r, 100)); }
  }
  proc.kill();
  throw new Error('the page server did not start');
}

function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
      '--autoplay-policy=no-user-gesture-required'],
  });
}

// Opens the page; answers the milliseconds from the navigation to the login screen.
async function openGame(page, url, viewport) {
  await page.setViewport({ isMobile: false, ...viewport });
  const t0 = Date.now();
  await page.goto(url);
  await page.waitForFunction('window.starhiveReady || window.starhiveStoppedWith', { timeout: 30000 });
  const ms = Date.now() - t0;
  const stopped = await page.evaluate(() => window.starhiveStoppedWith);
  if (stopped) throw new Error('the game did not start: ' + stopped);
  return ms;
}

async function query(page, command) {
  return page.evaluate((c) => JSON.parse(Module.ccall('starhive_query', 'string', ['string'], [c])), JSON.stringify(command));
}

async function node(page, p) {
  const a = await query(page, { cmd: 'get', path: p });
  return a.ok ? { ok: true, ...a.node } : { ok: false, visible: false, error: a.error };
}

// A design point (750x1334, letterboxed into the canvas) in the page's CSS pixels.
async function design(page, x, y) {
  return page.evaluate((x, y) => {
    const r = Module.canvas.getBoundingClientRect();
    const s = Math.min(r.width / 750, r.height / 1334);
    return [r.left + (r.width - 750 * s) / 2 + x * s, r.top + (r.height - 1334 * s) / 2 + y * s];
  }, x, y);
}

// The node once it is shown (or hidden, with visible false), waiting up to `ms`; a slow
// machine runs the same steps late, not differently.
async function waitFor(page, p, visible = true, ms = 15000) {
  const until = Date.now() + ms;
  for (;;) {
    const n = await node(page, p);
    if (n.visible === visible || Date.now() > until) return n;
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function tapNode(page, p, how) {
  const n = await waitFor(page, p);
  if (!n.ok || !n.visible) throw new Error('cannot tap ' + p + ': ' + JSON.stringify(n));
  const at = await query(page, { cmd: 'press_point', path: p });
  const [x, y] = await design(page, at.x, at.y);
  if (how === 'touch') await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

module.exports = { startServer, launch, openGame, query, node, waitFor, tapNode, design };
