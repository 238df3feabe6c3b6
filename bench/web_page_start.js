#!/usr/bin/env node
// From the page's navigation to its login screen in Debian's headless Chromium, a fresh
// profile each time (nothing cached): median of RUNS, and the files' sizes as sent.
//   bench/web_page_start.js [--page build/web/page] [--runs 5]
'use strict';
const fs = require('fs');
const path = require('path');
const ROOT = path.resolve(__dirname, '..');
module.paths.push(path.join(ROOT, 'tests/web/node_modules'));
const { startServer, launch, openGame } = require(path.join(ROOT, 'tests/web/page_session'));

const args = require('util').parseArgs({
  options: { page: { type: 'string', default: path.join(ROOT, 'build/web/page') }, runs: { type: 'string', default: '5' } },
}).values;

(async () => {
  const server = await startServer(args.page);
  const times = [];
  try {
    for (let i = 0; i < Number(args.runs); i++) {
      const browser = await launch();
      try {
        times.push(await openGame(await browser.newPage(), server.url, { width: 375, height: 667, deviceScaleFactor: 2 }));
      } finally {
        await browser.close();
      }
    }
  } finally {
    server.stop();
  }
  times.sort((a, b) => a - b);
  let sent = 0;
  const files = [];
  (function walk(dir) {
    for (const name of fs.readdirSync(dir)) {
      const p = path.join(dir, name);
      if (fs.statSync(p).isDirectory()) { walk(p); continue; }
      if (name.endsWith('.gz')) continue;
      const size = fs.existsSync(p + '.gz') ? fs.statSync(p + '.gz').size : fs.statSync(p).size;
      sent += size;
      files.push(path.relative(args.page, p) + ' ' + (size / 1024).toFixed(0) + ' KB');
    }
  })(args.page);
  console.log('start to the login screen: median ' + times[times.length >> 1] + ' ms of ' + times.join(', '));
  console.log('sent (gzip where it helps): ' + (sent / 1048576).toFixed(2) + ' MB: ' + files.join(', '));
})();
