#!/usr/bin/env node
// The game's page in Debian's headless Chromium, driven through the DevTools protocol with
// real mouse, touch and key input: log in, play a minute, build a mine, reload and find it
// there; a second tab, a hidden tab, the back gesture; the main scene and the battle
// screen compared loosely with the desktop build's offscreen render of the same state.
//
//   browser_test.js --page build/web/page [--desktop build/release/starhive] [--out DIR]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { startServer, launch, openGame, query, node, waitFor, tapNode } = require('./page_session');

const args = require('util').parseArgs({
  options: { page: { type: 'string' }, desktop: { type: 'string' }, out: { type: 'string' },
    'play-seconds': { type: 'string', default: '60' } },
}).values;
if (!args.page) { console.error('usage: browser_test.js --page DIR [--desktop BIN] [--out DIR]'); process.exit(2); }
const out = args.out || fs.mkdtempSync(path.join(os.tmpdir(), 'starhive-web-'));
fs.mkdirSync(out, { recursive: true });

let passed = 0, failed = 0;
function check(name, ok, detail) {
  if (ok) { passed++; console.log('ok   ' + name); }
  else { failed++; console.log('FAIL ' + name + (detail !== undefined ? ': ' + JSON.stringify(detail) : '')); }
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The desktop's offscreen render of the same steps, through the headless driver.
function desktopShots(binary) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'starhive-desk-'));
  const main = path.join(out, 'desktop-main.png'), battle = path.join(out, 'desktop-battle.png');
  const script = [
    { cmd: 'press', path: 'LoginButton' }, { cmd: 'advance', seconds: 2.5 },
    { cmd: 'press', path: 'NewGuide/CloseGuideButton' }, { cmd: 'advance', seconds: 3 },
    { cmd: 'screenshot', file: main },
    { cmd: 'press', path: 'ButtonUI/EnterBattle' }, { cmd: 'advance', seconds: 1 },
    { cmd: 'press', path: 'InvadeButton' }, { cmd: 'advance', seconds: 1.5 },
    { cmd: 'screenshot', file: battle }, { cmd: 'quit' },
  ].map((c) => JSON.stringify(c)).join('\n') + '\n';
  const r = spawnSync(binary, ['--headless', '--script', '-', '--data-dir', path.join(dir, 'd')],
    { input: script, encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  fs.rmSync(dir, { recursive: true, force: true });
  const answers = r.stdout.trim().split('\n').map((l) => JSON.parse(l));
  return answers.every((a) => a.ok) ? { main, battle } : null;
}

// Mean difference of two pictures shrunk to 30x53, from 0 (same) to 1: only layout and
// colour count, not a pixel's exact shade or an animation's phase.
// With `part` ([x, y, w, h] in design units) only that part, shrunk to 20x6.
async function difference(page, a, b, part) {
  const urls = [a, b].map((f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64'));
  return page.evaluate(async (urls, part) => {
    const shrink = async (url) => {
      const img = new Image();
      img.src = url;
      await img.decode();
      const c = document.createElement('canvas');
      const [w, h] = part ? [20, 6] : [30, 53];
      c.width = w; c.height = h;
      const g = c.getContext('2d');
      const s = img.naturalWidth / 750;
      const [x0, y0, pw, ph] = part || [0, 0, 750, 1334];
      g.drawImage(img, x0 * s, y0 * s, pw * s, ph * s, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    };
    const [x, y] = [await shrink(urls[0]), await shrink(urls[1])];
    let sum = 0;
    for (let i = 0; i < x.length; i += 4)
      for (let k = 0; k < 3; k++) sum += Math.abs(x[i + k] - y[i + k]);
    return sum / (x.length / 4 * 3 * 255);
  }, urls, part || null);
}

async function canvasShot(page, file) {
  const el = await page.$('#canvas');
  await el.screenshot({ path: file });
}

(async () => {
  const server = await startServer(args.page);
  const browser = await launch();
  const errors = [];
  try {
    // Phone-sized, with a device pixel ratio of 2: the canvas holds the design's 750x1334.
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    const started = await openGame(page, server.url, { width: 375, height: 667, deviceScaleFactor: 2, hasTouch: true });
    console.log('start to the login screen: ' + started + ' ms');
    check('the page shows the login screen', (await node(page, 'LoginButton')).visible);
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, document.title]);
    check('the canvas has the viewport times the pixel ratio, the page its title', size[0] === 750 && size[1] === 1334 && size[2] === '星巢', size);

    // Turned to landscape and back: the canvas follows, the game letterboxes inside it.
    await page.setViewport({ width: 800, height: 450, deviceScaleFactor: 1, hasTouch: true });
    await sleep(500);
    const turned = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    await page.setViewport({ width: 375, height: 667, deviceScaleFactor: 2, hasTouch: true });
    await sleep(500);
    const back = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check('the canvas follows a turn of the screen', turned[0] === 800 && turned[1] === 450 && back[0] === 750, [turned, back]);

    // A save file chosen on the page lands where the game's import reads it.
    await page.click('#menu');
    const chosen = path.join(out, 'chosen-save.txt');
    fs.writeFileSync(chosen, 'STARHIVE1 test\n');
    await (await page.$('#import-file')).uploadFile(chosen);
    await page.waitForFunction(() => /已放入/.test(document.getElementById('saves-status').textContent), { timeout: 5000 });
    const placed = await page.evaluate(() => FS.readFile(Module.starhiveDataPrefix + 'save-export.txt', { encoding: 'utf8' }));
    check('a chosen save file is put where the game imports from', placed === 'STARHIVE1 test\n', placed);
    await page.click('#menu');

    await tapNode(page, 'LoginButton', 'touch');
    await sleep(2500);
    await tapNode(page, 'NewGuide/CloseGuideButton', 'mouse');
    await sleep(3000);
    check('a touch and a click pass the login and the guide', (await waitFor(page, 'PlanetView1')).visible);
    const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check('the sound plays after the first tap', audio === 'running', audio);
    await canvasShot(page, path.join(out, 'browser-main.png'));

    // Back and Escape close the topmost panel, as in the window.
    await tapNode(page, 'ButtonUI/EnterBattle', 'touch');
    await sleep(1000);
    const mapOpen = await waitFor(page, 'InvadeButton');
    await tapNode(page, 'InvadeButton', 'mouse');
    await sleep(1500);
    check('the battle screen opens from the star map', mapOpen.visible && (await waitFor(page, 'BattleScreen')).visible);
    await canvasShot(page, path.join(out, 'browser-battle.png'));
    await page.keyboard.press('Escape');
    await sleep(600);
    check('Escape closes the battle screen', !(await waitFor(page, 'BattleScreen', false)).visible);
    await page.evaluate(() => history.back());
    await sleep(800);
    const mapAfterBack = await waitFor(page, 'InvadeButton', false);
    check('the back gesture closes the star map', !mapAfterBack.visible, mapAfterBack);

    // A mine started, then a minute of play harvesting now and then by touch and by mouse.
    await tapNode(page, 'PlanetView1/MineSlot1/UnLockMine', 'mouse');
    await sleep(1000);
    const coins0 = (await query(page, { cmd: 'table', name: 'player_data' })).data[0].star_coin;
    check('building a mine starts', (await waitFor(page, 'PlanetView1/MineSlot1/UnlockProgress')).visible);
    const playFor = Number(args['play-seconds']) * 1000, until = Date.now() + playFor;
    let harvests = 0, touchHarvests = null;
    while (Date.now() < until || harvests < 2) {
      await sleep(Math.min(8000, Math.max(0, until - Date.now())));
      await query(page, { cmd: 'log' });
      const how = harvests % 2 === 0 ? 'touch' : 'mouse';
      await tapNode(page, 'PlanetView1/HarvestButton', how);
      await sleep(400);
      const raised = (await query(page, { cmd: 'log' })).entries.filter((e) => e.kind === 'event' && e.name === 'harvest');
      if (how === 'touch' && touchHarvests === null) touchHarvests = raised.length;
      harvests++;
    }
    check('a touch tap presses once (no second press from the mouse it imitates)', touchHarvests === 1, touchHarvests);
    const coins1 = (await query(page, { cmd: 'table', name: 'player_data' })).data[0].star_coin;
    check('a minute of play earns star coins', coins1 > coins0, [coins0, coins1]);
    for (let i = 0; i < 60 && !(await node(page, 'PlanetView1/MineSlot1/MineType')).visible; i++) await sleep(1000);
    const built = await node(page, 'PlanetView1/MineSlot1/MineType');
    check('the mine is built', built.visible && /^Lv\.1 /.test(built.text), built);
    await sleep(1000);
    await canvasShot(page, path.join(out, 'browser-built.png'));

    // A second tab of the game neither starts nor writes.
    const second = await browser.newPage();
    await second.goto(server.url);
    await second.waitForFunction('window.starhiveStoppedWith || window.starhiveReady', { timeout: 20000 });
    const secondState = await second.evaluate(() => [window.starhiveStoppedWith, document.getElementById('notice-text').textContent]);
    check('a second tab says the game runs in another and does not start', secondState[0] === 'second-tab' && /另一个标签页/.test(secondState[1]), secondState);
    await second.close();

    // Reload: the mine is still there, on the screen too.
    await page.evaluate(() => Module.starhiveSaves.idle());
    const storedState = await page.evaluate(() => Module.starhiveSaves.state());
    console.log('copies of the saves stored so far: ' + storedState.stored + ', the last of ' + storedState.bytes + ' bytes');
    check('every change is stored in the browser', !storedState.dirty && !storedState.writing && !storedState.failed, storedState);
    await page.reload();
    await page.waitForFunction('window.starhiveReady', { timeout: 20000 });
    await tapNode(page, 'LoginButton', 'mouse');
    await sleep(2500);
    if ((await node(page, 'OfflineIncomeDialog')).visible) { await page.keyboard.press('Escape'); await sleep(600); }
    const again = await waitFor(page, 'PlanetView1/MineSlot1/MineType');
    check('after a reload the mine is still built', again.visible && again.text === built.text, [again, built.text]);
    await sleep(1000);
    await canvasShot(page, path.join(out, 'browser-reloaded.png'));
    const moved = await difference(page, path.join(out, 'browser-built.png'), path.join(out, 'browser-reloaded.png'));
    check('the reloaded screen shows the mines as before the reload', moved < 0.03, moved);

    // Export: the save text to the clipboard and as a downloaded file.
    const downloads = path.join(out, 'downloads');
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads, { recursive: true });
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await tapNode(page, 'EnterMusicSettings', 'touch');
    await sleep(800);
    await tapNode(page, 'SaveCareButton', 'touch');
    await sleep(800);
    await tapNode(page, 'ExportSaveButton', 'mouse');
    const file = path.join(downloads, 'starhive-save.txt');
    for (let i = 0; i < 50 && !fs.existsSync(file); i++) await sleep(100);
    const downloaded = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
    await waitFor(page, 'SaveCareStatus');
    const status = (await node(page, 'SaveCareStatus')).text || '';
    check('export downloads the save and copies it', downloaded.startsWith('STARHIVE') && /剪贴板/.test(status), [downloaded.slice(0, 20), status]);
    await page.keyboard.press('Escape');
    await sleep(600);

    // Hidden: the pause saves and notes the time; back an hour later, the offline income.
    const hide = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await hide(true);
    await page.evaluate(() => Module.starhiveSaves.idle());
    const exitTime = (await query(page, { cmd: 'table', name: 'player_data' })).data[0].exit_time;
    check('a hidden tab pauses the game and saves the time it left', exitTime > 0, exitTime);
    await page.evaluate(() => { const real = Date.now; Date.now = () => real() + 3600e3; });
    await hide(false);
    await sleep(1500);
    check('coming back an hour later offers the offline income', (await waitFor(page, 'OfflineIncomeDialog')).visible);

    if (args.desktop) {
      const desk = desktopShots(args.desktop);
      check('the desktop build renders the same steps offscreen', desk !== null);
      if (desk) {
        const dm = await difference(page, desk.main, path.join(out, 'browser-main.png'));
        const db = await difference(page, desk.battle, path.join(out, 'browser-battle.png'));
        console.log('difference from the desktop render: main scene ' + dm.toFixed(3) + ', battle screen ' + db.toFixed(3));
        check('the main scene looks as on the desktop', dm < 0.06, dm);
        // A control left undrawn by a partial redraw barely moves the whole picture's figure.
        const button = await node(page, 'PlanetView1/HarvestButton');
        const part = [button.position[0], button.position[1], button.size[0], button.size[1]];
        const dh = await difference(page, desk.main, path.join(out, 'browser-main.png'), part);
        check('the harvest button is drawn as on the desktop', dh < 0.08, dh);
        check('the battle screen looks as on the desktop', db < 0.06, db);
      }
    }
    check('no script error on the page', errors.length === 0, errors);
  } catch (e) {
    check('the browser run finished', false, String(e && e.stack || e));
  } finally {
    await browser.close();
    server.stop();
  }
  console.log('pictures in ' + out);
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
})();
