// Plays a whole match of the browser build in headless Chromium: the built-in player plays it to the
// result screen, the game's log must show the kicks and the saved result, and after a reload the
// statistics file and the credits must still be there; a damaged preference file then gives the
// defaults but keeps the statistics. Screenshots of the loading bar, of the match (landscape and
// portrait) and of the page after the reload go to --out.
//   node tests/web/browser_test.mjs --page build-web/page --out DIR [--chromium /usr/bin/chromium]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Browser, serve } from './cdp.mjs';

const opts = { page: 'build-web/page', out: 'build-web/browser-test', chromium: '/usr/bin/chromium',
  seed: '7', timeout: '1800' };
for (let i = 2; i < process.argv.length; i += 2) opts[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
fs.mkdirSync(opts.out, { recursive: true });

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const server = await serve(path.resolve(opts.page));
const base = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sh-chromium-'));
const browser = new Browser(opts.chromium, profile);
const begun = Date.now();
const deadline = begun + Number(opts.timeout) * 1000;

let lines = [];
const pageErrors = [];
let tab;
try {
  tab = await browser.openTab();
  browser.on((msg) => {
    if (msg.sessionId !== tab.sessionId) return;
    if (msg.method === 'Runtime.consoleAPICalled') {
      const line = msg.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description)).join(' ');
      lines.push(line);
      if (line === 'Ball: Kicked' || line === 'Game data saved!') console.log(`     ${line} (${((Date.now() - begun) / 1000).toFixed(0)} s)`);
    }
    if (msg.method === 'Runtime.exceptionThrown') pageErrors.push(msg.params.exceptionDetails.text);
  });
  await tab.send('Runtime.enable');
  await tab.send('Page.enable');

  const evaluate = async (expression) => {
    const r = await tab.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    return r.result.value;
  };
  const waitFor = async (what, test) => {
    while (!test()) {
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
      await sleep(250);
    }
  };
  const count = (text) => lines.filter((l) => l === text).length;
  const size = (width, height) =>
    tab.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
  const screenshot = async (name) => {
    const { data } = await tab.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(path.join(opts.out, name), Buffer.from(data, 'base64'));
  };
  const storedFiles = async () => {
    for (;;) {
      if (!(await evaluate('Module.shStoreBusy()'))) break;
      if (Date.now() > deadline) throw new Error('timed out waiting for the stored data');
      await sleep(100);
    }
    return evaluate(`(() => {
      const read = (p) => { try { return Array.from(Module.FS.readFile(p)); } catch (e) { return null; } };
      const prefs = read('/data/prefs.json');
      return { stats: read('/data/MySaveData.dat'), prefs: prefs && new TextDecoder().decode(new Uint8Array(prefs)) };
    })()`);
  };

  // The first run: a fresh profile, so no stored data; the built-in player plays.
  await size(1280, 720);
  const started = Date.now();
  // Loaded over a slow line first, so that the loading bar is caught half full on screen.
  await tab.send('Network.enable');
  await tab.send('Network.emulateNetworkConditions',
    { offline: false, latency: 20, downloadThroughput: 1e6, uploadThroughput: -1 });
  await tab.send('Page.navigate', { url: `${base}?autoplay&fixed-step&seed=${opts.seed}` });
  let bar = null;
  for (let i = 0; i < 100 && !(bar && bar.fill > 10 && bar.fill < 90); ++i) {
    await sleep(100);
    bar = await evaluate(`(() => {
      const box = document.getElementById('loading');
      if (!box || getComputedStyle(box).display === 'none') return null;
      return { fill: parseFloat(document.getElementById('fill').style.width) || 0 };
    })()`).catch(() => null);  // the page may be between documents
  }
  await screenshot('loading.png');
  check(bar && bar.fill > 10 && bar.fill < 90, `the loading bar shows the download (${bar && bar.fill.toFixed(0)}% full)`);
  await tab.send('Network.emulateNetworkConditions',
    { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await waitFor('the first kick', () => count('Ball: Kicked') >= 1);
  check(lines.includes('Window drawing with OpenGL ES 3.0'), 'the game draws with GL ES 3.0 (WebGL 2)');
  await waitFor('the third kick', () => count('Ball: Kicked') >= 3);
  await screenshot('landscape-match.png');
  // Turned upright mid-match: the canvas and the game follow.
  await size(720, 1280);
  await waitFor('the fourth kick', () => count('Ball: Kicked') >= 4);
  await screenshot('portrait-match.png');
  await size(1280, 720);
  await waitFor('the result to be saved', () => lines.includes('Game data saved!'));
  const matchSeconds = (Date.now() - started) / 1000;
  await sleep(1500);
  await screenshot('landscape-result.png');
  await evaluate('Module.pauseMainLoop()');
  fs.writeFileSync(path.join(opts.out, 'console-match.txt'), lines.join('\n') + '\n');

  const kicks = count('Ball: Kicked');
  check(kicks >= 10, `a whole match was kicked (${kicks} kicks, ${matchSeconds.toFixed(0)} s)`);
  check(lines.includes('Go to the next shot, increase shot number'), 'the game went from shot to shot');
  check(lines.includes('Match Intro awake') && lines.includes('Game data saved!'),
    'the result screen counted the match and saved the statistics');
  const errorsFirst = lines.filter((l) => l.startsWith('ERROR'));
  check(errorsFirst.length === 0, `no error lines in the match (${errorsFirst.slice(0, 3).join(' | ')})`);
  const before = await storedFiles();
  check(before.stats && before.stats.length > 0, 'the statistics file was written');
  const coinsBefore = before.prefs && JSON.parse(before.prefs).myCoins;
  check(typeof coinsBefore === 'number', `the credits were written (${coinsBefore})`);

  // The second run: the same profile, so only what the page stored can bring the progress back.
  lines = [];
  await tab.send('Page.navigate', { url: `${base}?seed=${opts.seed}` });
  await waitFor('the game to start again', () => lines.includes('Check Sound Status Finished'));
  await sleep(2000);
  fs.writeFileSync(path.join(opts.out, 'console-reload.txt'), lines.join('\n') + '\n');
  await screenshot('landscape-after-reload.png');
  const after = await storedFiles();
  check(JSON.stringify(after.stats) === JSON.stringify(before.stats), 'the statistics file survived the reload');
  check(after.prefs && JSON.parse(after.prefs).myCoins === coinsBefore, `the credits survived the reload (${coinsBefore})`);
  check(!lines.includes('There is no data saved for player statistics!'), 'the game read the statistics back');
  check(!lines.some((l) => l.startsWith('ERROR')), 'no error lines after the reload');

  // The third run: a damaged preference file in storage. The loader's catch must work in this build
  // (how it throws is a build setting): the game logs it, keeps it aside and reads the copy that
  // every save writes beside it, so the credits stay, while the statistics file, which is apart
  // from it, stays as it was.
  const damaged = '{"myCoins": ' + coinsBefore + ', "soundSt';
  await evaluate(`Module.FS.writeFile('/data/prefs.json', ${JSON.stringify(damaged)}); Module.shStoreData()`);
  await storedFiles();
  lines = [];
  await tab.send('Page.navigate', { url: `${base}?autoplay&fixed-step&seed=${opts.seed}` });
  await waitFor('the game to start on a damaged preference file', () => lines.includes('Check Sound Status Finished'));
  await sleep(2000);
  fs.writeFileSync(path.join(opts.out, 'console-damaged.txt'), lines.join('\n') + '\n');
  await screenshot('landscape-damaged-prefs.png');
  const fallback = lines.filter((l) => l.startsWith('ERROR: Preferences file /data/prefs.json is damaged ('));
  check(fallback.length === 1 && fallback[0].endsWith('kept as /data/prefs.json.damaged'),
    `the damaged preference file was caught and kept aside (${fallback[0]})`);
  check(lines.filter((l) => l.startsWith('ERROR')).length === fallback.length, 'no other error lines');
  const fromCopy = await storedFiles();
  const kept = await evaluate(`new TextDecoder().decode(Module.FS.readFile('/data/prefs.json.damaged'))`);
  check(kept === damaged, 'the damaged file is kept as it was');
  check(lines.includes('Preferences read from the copy /data/prefs.json.copy'), 'the game read the copy instead');
  check(fromCopy.prefs && JSON.parse(fromCopy.prefs).myCoins === coinsBefore,
    `the credits survived the damaged file (${coinsBefore})`);
  check(JSON.stringify(fromCopy.stats) === JSON.stringify(before.stats),
    'the statistics file survived the damaged preference file');
  check(!lines.includes('There is no data saved for player statistics!'), 'the game still read the statistics');
  check(pageErrors.length === 0, `no script errors on the page (${pageErrors.slice(0, 3).join(' | ')})`);
} catch (e) {
  failures.push(e.message);
  console.log(`FAIL ${e.message}`);
  fs.writeFileSync(path.join(opts.out, 'console-last.txt'), lines.join('\n') + '\n');
} finally {
  browser.close();
  server.close();
  setTimeout(() => fs.rmSync(profile, { recursive: true, force: true }), 2500).unref();
}
console.log(failures.length ? `browser test: ${failures.length} failed` : 'browser test: passed');
process.exitCode = failures.length ? 1 : 0;
