// Opens the WebAssembly build of the penalty-frame timing in headless Chromium and prints its line.
//   node tests/web/bench_page.mjs [--page build-web/bench-page] [--chromium /usr/bin/chromium]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Browser, serve } from './cdp.mjs';

const opts = { page: 'build-web/bench-page', chromium: '/usr/bin/chromium', timeout: '600' };
for (let i = 2; i < process.argv.length; i += 2) opts[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const server = await serve(path.resolve(opts.page));
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sh-chromium-'));
const browser = new Browser(opts.chromium, profile);
let code = 1;
try {
  const tab = await browser.openTab();
  const result = new Promise((resolve) => {
    browser.on((msg) => {
      if (msg.sessionId !== tab.sessionId || msg.method !== 'Runtime.consoleAPICalled') return;
      const line = msg.params.args.map((a) => String(a.value)).join(' ');
      if (line.startsWith('penalty_frame_us')) resolve(line);
    });
  });
  await tab.send('Runtime.enable');
  await tab.send('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/index.html` });
  const timeout = new Promise((resolve) => setTimeout(() => resolve(null), Number(opts.timeout) * 1000).unref());
  const line = await Promise.race([result, timeout]);
  if (line) {
    console.log(line);
    code = 0;
  } else {
    console.log('no timing line from the page');
  }
} finally {
  browser.close();
  server.close();
  setTimeout(() => fs.rmSync(profile, { recursive: true, force: true }), 2500).unref();
}
process.exitCode = code;
