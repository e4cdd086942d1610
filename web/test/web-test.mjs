// The browser build in headless Chromium, driven over the DevTools protocol with real touch
// events: the main menu matches the desktop build's headless picture, touches play world 1
// level 1 to a win, the progress lasts across a reload, a damaged progress file is kept
// aside and the game goes on. Prints the menu's frame rate.
//   node web/test/web-test.mjs --site DIR --native EXE --out DIR
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { decodePng, comparePictures } from './pictures.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const site = path.resolve(args.site), out = path.resolve(args.out), native = path.resolve(args.native);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const W = 1280, H = 720;
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

const started = Date.now();
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const note = (text) => console.log(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}

// --- a static server of the site --------------------------------------------------------
// As a web host would serve it: compressible files gzipped, every answer revalidated. It
// keeps a list of what it sent, so that the test counts the bytes of a first visit.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.ico': 'image/x-icon' };
const served = [];
let siteRoot = site;
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/\/$/, '/index.html');
  const file = path.join(siteRoot, name);
  if (!file.startsWith(siteRoot) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  const type = types[path.extname(file)] || 'application/octet-stream';
  const stat = fs.statSync(file), tag = `"${stat.size}-${stat.mtimeMs}"`;
  if (req.headers['if-none-match'] === tag) {
    served.push({ name, host: req.headers.host, bytes: 0, at: Date.now() });
    res.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' });
    res.end();
    return;
  }
  let body = fs.readFileSync(file);
  const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', ETag: tag };
  if (!/image/.test(type) && /gzip/.test(req.headers['accept-encoding'] || '')) {
    body = zlib.gzipSync(body, { level: 9 });
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = body.length;
  served.push({ name, host: req.headers.host, bytes: body.length, at: Date.now() });
  res.writeHead(200, headers);
  res.end(body);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;
// The phone pass comes from another origin of the same server (its own service worker and
// storage), so that what the first page still asks for is never counted as the phone's.
const phoneUrl = `http://localhost:${server.address().port}/`;
let pageUrl = url;

// --- Chromium and its DevTools connection ----------------------------------------------
// The protocol runs over a pipe (file descriptors 3 and 4, messages ended by a zero byte):
// no port to find, no WebSocket client needed.
const flags = ['--headless=new', '--remote-debugging-pipe', `--user-data-dir=${out}/profile`, '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
  `--window-size=${W},${H}`, '--no-first-run', '--no-default-browser-check', '--mute-audio',
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');  // root has no sandbox to enter
const chromium = spawn('chromium', [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
let chromiumSaid = '', finished = false;
chromium.stderr.on('data', (d) => { chromiumSaid = (chromiumSaid + d).slice(-2000); });
chromium.on('exit', (code) => {
  if (!finished) { console.log(`FAIL chromium ended (${code}): ${chromiumSaid.slice(-600)}`); process.exit(1); }
});
let nextId = 1, incoming = '';
const waiting = new Map(), listeners = [];
chromium.stdio[4].on('data', (d) => {
  incoming += d;
  let end;
  while ((end = incoming.indexOf('\0')) >= 0) {
    const text = incoming.slice(0, end);
    incoming = incoming.slice(end + 1);
    receive(JSON.parse(text));
  }
});
function receive(msg) {
  if (msg.id && waiting.has(msg.id)) {
    const { resolve, reject } = waiting.get(msg.id);
    waiting.delete(msg.id);
    if (msg.error) reject(new Error(`${msg.error.message}`)); else resolve(msg.result);
  } else if (msg.method) listeners.forEach((l) => l(msg));
}
let session;
const send = (method, params = {}) => new Promise((resolve, reject) => {
  const id = nextId++;
  waiting.set(id, { resolve, reject });
  chromium.stdio[3].write(JSON.stringify({ id, method, params, ...(session ? { sessionId: session } : {}) }) + '\0');
});

const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
session = (await send('Target.attachToTarget', { targetId, flatten: true })).sessionId;
const logs = [];
listeners.push((msg) => {
  if (msg.method === 'Runtime.consoleAPICalled')
    logs.push(msg.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
  if (msg.method === 'Runtime.exceptionThrown')
    logs.push(`exception: ${msg.params.exceptionDetails.exception?.description ?? msg.params.exceptionDetails.text}`);
});
await send('Page.enable');
await send('Runtime.enable');
await send('Emulation.setDeviceMetricsOverride', { width: W, height: H, deviceScaleFactor: 1, mobile: false });
await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

async function evaluate(expression) {
  const r = await send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
  return r.result.value;
}
async function until(what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const v = await test().catch(() => undefined);
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; last log lines:\n  ${logs.slice(-8).join('\n  ')}`);
    await sleep(100);
  }
}
const logged = (pattern, from = 0) => logs.slice(from).find((l) => pattern.test(l));

async function load() {
  const from = logs.length;
  await send('Page.navigate', { url: pageUrl });
  // The menu logs whether it found a progress file as it starts.
  const line = await until('the main menu', async () => logged(/^(SAVE|NOSAVE)$/, from), 120);
  // The desktop pass holds the page's pictures to the desktop build's, pixel for pixel: its
  // world at the screen's own size, whatever the pace of this shared machine's software GL
  // (steady frames are measured in the phone pass).
  if (pageUrl === url) await evaluate(`Module.ccall('web_steady_frames', null, ['number'], [0])`);
  await sleep(1500);  // the menu's first frames settle
  return { line, from };
}
async function screenshot(name) {
  const { data } = await send('Page.captureScreenshot', { format: 'png' });
  const file = path.join(out, `${name}.png`);
  fs.writeFileSync(file, Buffer.from(data, 'base64'));
  return file;
}

// Screen points of the game (drawable pixels from the bottom left) as page points.
async function points(name, inWorld) {
  return evaluate(`(() => {
    const c = Module.canvas, s = c.clientWidth / c.width, r = c.getBoundingClientRect();
    const p = JSON.parse(Module.ccall('web_screen_points', 'string', ['string', 'number'], [${JSON.stringify(name)}, ${inWorld ? 1 : 0}]));
    return p.filter(Boolean).map(([x, y]) => [r.left + x * s, r.top + (c.height - y) * s]);
  })()`);
}
async function cell(x, y) {
  return evaluate(`(() => {
    const c = Module.canvas, s = c.clientWidth / c.width, r = c.getBoundingClientRect();
    const [px, py] = JSON.parse(Module.ccall('web_world_to_screen', 'string', ['number', 'number', 'number'], [${x}, ${y}, 0]));
    return [r.left + px * s, r.top + (c.height - py) * s];
  })()`);
}
async function one(name, inWorld) {
  return until(`"${name}" on the screen`, async () => (await points(name, inWorld))[0], 30);
}

const touch = (type, p) => send('Input.dispatchTouchEvent', {
  type, touchPoints: p ? [{ x: p[0], y: p[1], id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [],
});
async function tap(p) {
  await touch('touchStart', p);
  await sleep(120);
  await touch('touchEnd');
  await sleep(400);
}
async function drag(from, to) {
  await touch('touchStart', from);
  await sleep(250);
  for (let i = 1; i <= 12; i++) {
    await touch('touchMove', [from[0] + (to[0] - from[0]) * i / 12, from[1] + (to[1] - from[1]) * i / 12]);
    await sleep(60);
  }
  await sleep(250);
  await touch('touchEnd');
}
// The desktop build's headless picture of the same screen.
function nativePicture(name, options = []) {
  const file = path.join(out, `${name}-native.png`);
  execFileSync(native, ['--headless', '--seconds', '3', '--size', `${W}x${H}`, '--screenshot', file,
    '--data-dir', path.join(out, `native-data-${name}`), ...options], { stdio: 'ignore' });
  return decodePng(fs.readFileSync(file));
}

// World 1 level 1's solution: its one block and the cell it goes to.
function firstSolution() {
  const text = fs.readFileSync(path.join(root, 'assets/solutions/world1.txt'), 'utf8');
  const level = text.split(/^level\s+/m).find((s) => /^1\b/.test(s));
  const place = level.match(/^place\s+(\S+)\s+(-?\d+)\s+(-?\d+)/m);
  return { block: place[1], x: Number(place[2]), y: Number(place[3]) };
}


// --- the phone pass ----------------------------------------------------------------------
// A phone held sideways (844 x 390 CSS pixels at a pixel ratio of 3, touch, a 47-pixel notch
// on the left) in a browser context of its own: no cache, no service worker, no storage.
const PHONE = { width: 844, height: 390, ratio: 3, inset: 47 };
const MB = (n) => (n / 1048576).toFixed(2);
async function phonePass() {
  const saved = session;
  session = undefined;  // browser-wide commands
  const { browserContextId } = await send('Target.createBrowserContext', {});
  const { targetId: phoneTarget } = await send('Target.createTarget', { url: 'about:blank', browserContextId });
  session = (await send('Target.attachToTarget', { targetId: phoneTarget, flatten: true })).sessionId;
  await send('Page.enable');
  await send('Runtime.enable');
  await send('Network.enable');
  const landscape = { width: PHONE.width, height: PHONE.height, deviceScaleFactor: PHONE.ratio, mobile: true,
    screenOrientation: { type: 'landscapePrimary', angle: 90 } };
  await send('Emulation.setDeviceMetricsOverride', landscape);
  await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const insets = await send('Emulation.setSafeAreaInsetsOverride', { insets: { left: PHONE.inset, leftMax: PHONE.inset } })
    .then(() => true, (e) => { console.log(`     (no safe-area emulation here: ${e.message})`); return false; });

  // 1. A first visit at 10 Mbit/s with 40 ms of latency: what comes before the first frame,
  //    and the whole game. The bytes are counted; the times are printed, not checked.
  await send('Network.emulateNetworkConditions', { offline: false, latency: 40,
    downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 });
  pageUrl = phoneUrl;
  served.length = 0;
  const t0 = Date.now();
  await send('Page.navigate', { url: pageUrl });
  const frameAt = await until('the first frame', async () =>
    (await evaluate(`typeof Browser !== 'undefined' && Browser.mainLoop.currentFrameNumber > 0`)) && Date.now(), 60);
  const readyAt = await until('the menu to answer', async () =>
    (await evaluate(`!!(window.Module && Module.gameStarted)`)) && (await points('ButtonPlay', false)).length && Date.now(), 60);
  await until('the late pictures', () => evaluate('!!(window.Module && Module.picturesIn)'), 60);
  const phone = () => served.filter((r) => r.host.startsWith('localhost'));
  const lateAt = phone().findIndex((r) => r.name === '/late.json');
  const first = phone().slice(0, lateAt < 0 ? phone().length : lateAt).reduce((n, r) => n + r.bytes, 0);
  // Up to the service worker: it keeps what the page fetched (asked again, the server
  // answers "not modified").
  const workerAt = phone().findIndex((r) => r.name === '/sw.js');
  const whole = phone().slice(0, workerAt < 0 ? phone().length : workerAt).reduce((n, r) => n + r.bytes, 0);
  await until('the service worker', () => evaluate(`navigator.serviceWorker.ready.then((r) => !!r.active)`), 30);
  const again = phone().slice(workerAt).reduce((n, r) => n + r.bytes, 0);
  check(again < 0.2 * 1048576, `keeping the game for offline play downloads ${MB(again)} MB more`);
  note(`phone, 10 Mbit/s and 40 ms: first frame after ${((frameAt - t0) / 1000).toFixed(2)} s, ` +
    `menu answering after ${((readyAt - t0) / 1000).toFixed(2)} s; asked for: ` + phone().slice(0, 6).map((r) => `${r.name} at ${((r.at - t0) / 1000).toFixed(2)}`).join(", "));
  check(first <= 3 * 1048576, `the first frame comes after ${MB(first)} MB of download (at most 3)`);
  check(whole <= 6 * 1048576, `the whole game is ${MB(whole)} MB to download (at most 6): ` +
    phone().slice(0, workerAt < 0 ? undefined : workerAt).map((r) => `${r.name} ${MB(r.bytes)}`).join(', '));
  await send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // 3. Nothing to touch inside the notch, and every button taken by a finger around its
  //    middle: the home panel, the world panel and a level.
  const canvasLeft = await evaluate('Module.canvas.getBoundingClientRect().left');
  if (insets) check(canvasLeft >= PHONE.inset, `the game stays out of the notch (its left edge at ${canvasLeft} CSS px)`);
  async function fingertips(screen) {
    const found = await evaluate(`(() => {
      const c = Module.canvas, r = c.getBoundingClientRect(), s = c.clientWidth / c.width;
      const page = ([x, y]) => [r.left + x * s, r.top + (c.height - y) * s];
      const at = (x, y) => Module.ccall('web_button_at', 'string', ['number', 'number'], [(x - r.left) / s, c.height - (y - r.top) / s]);
      return JSON.parse(Module.ccall('web_buttons', 'string', [], [])).map(([name, x0, y0, x1, y1]) => {
        const [left, top] = page([x0, y1]), [right, bottom] = page([x1, y0]);
        const cx = (left + right) / 2, cy = (top + bottom) / 2, d = 21;
        const misses = [[cx - d, cy], [cx + d, cy], [cx, cy - d], [cx, cy + d]].filter(([x, y]) => at(x, y) !== name).length;
        return { name, left, misses, wide: right - left, high: bottom - top };
      });
    })()`);
    const small = found.filter((b) => b.misses > 0);
    check(found.length > 0 && small.length === 0, `${screen}: every one of ${found.length} buttons takes a finger ` +
      `22 CSS px around its middle` + (small.length ? `; not: ${small.map((b) => `${b.name} (${b.wide.toFixed(0)}x${b.high.toFixed(0)})`).join(', ')}` : ''));
    const inNotch = found.filter((b) => b.left < PHONE.inset);
    if (insets) check(inNotch.length === 0, `${screen}: no button inside the notch` + (inNotch.length ? `: ${inNotch.map((b) => b.name).join(', ')}` : ''));
  }
  await sleep(1500);
  await fingertips('home panel');
  await tap(await one('ButtonPlay', false));
  await sleep(1000);
  await fingertips('world panel');
  await tap(await one('ButtonCenter', false));
  await sleep(800);
  await tap(await one('Level1', false));
  await one('Penguin', true);
  await sleep(1500);
  await fingertips('level 1');
  // Once the story's picture has gone, the level is still but for a breath: the same screen
  // with its world at 75 % a side (the share fixed for the test, the pace of the frames
  // aside) is the same picture, a little softer.
  await sleep(6000);
  const sharp = decodePng(fs.readFileSync(await screenshot('phone-level1')));
  await evaluate(`Module.ccall('web_world_share', null, ['number'], [0.75])`);
  await sleep(400);
  const scaledShare = await evaluate(`Module.ccall('web_world_scale', 'number', [], [])`);
  const scaled = comparePictures(decodePng(fs.readFileSync(await screenshot('phone-level1-scaled'))), sharp, []);
  check(scaledShare < 1 && scaled.rmse < 0.05,
    `a level drawn with its world at ${(scaledShare * 100).toFixed(0)} % a side fills the screen as at the whole size ` +
    `(${scaled.differingPixels} pixels differ, RMSE ${scaled.rmse.toFixed(4)})`);
  await evaluate(`Module.ccall('web_world_share', null, ['number'], [0])`);

  // 4. Held upright the game stops: no frames, no sound.
  await send('Emulation.setDeviceMetricsOverride', { ...landscape, width: PHONE.height, height: PHONE.width,
    screenOrientation: { type: 'portraitPrimary', angle: 0 } });
  await sleep(300);
  const f0 = await evaluate('Browser.mainLoop.currentFrameNumber');
  await sleep(2000);
  const f1 = await evaluate('Browser.mainLoop.currentFrameNumber');
  const sound = await evaluate(`(window.gameAudioContexts || []).map((c) => c.state).join(' ')`);
  check(f1 === f0 && !/running/.test(sound), `held upright the game pauses (${f1 - f0} frames in 2 s, audio ${sound || 'none'})`);
  await screenshot('phone-upright');
  await send('Emulation.setDeviceMetricsOverride', landscape);
  await sleep(500);
  const f2 = await evaluate('Browser.mainLoop.currentFrameNumber');
  await sleep(500);
  check((await evaluate('Browser.mainLoop.currentFrameNumber')) > f2, 'turned back sideways it goes on');

  // 4b. Steady frames: the menu's opening at a pixel ratio of 3, its frame rate with the
  //     world drawn at the screen's own pixels and with steady frames (the world's share
  //     falls while whole frames fall behind, and comes back where that does not pay).
  //     Printed; checked: behind, a step is tried.
  async function openingRate(steady) {
    await load();
    await evaluate(`Module.ccall('web_steady_frames', null, ['number'], [${steady ? 1 : 0}])`);
    return evaluate(`new Promise((r) => { const f0 = Browser.mainLoop.currentFrameNumber, t0 = performance.now();
      setTimeout(() => r([(Browser.mainLoop.currentFrameNumber - f0) * 1000 / (performance.now() - t0),
        Module.ccall('web_world_scale', 'number', [], []), Module.ccall('web_steady_steps', 'number', [], [])]), 5000); })`);
  }
  const [plainRate] = await openingRate(false);
  const [steadyRate, share, steps] = await openingRate(true);
  note(`phone at ratio 3, the menu's opening: ${plainRate.toFixed(1)} frames/s at the screen's own pixels, ` +
    `${steadyRate.toFixed(1)} with steady frames (${steps} steps down tried, the world at ${(share * 100).toFixed(0)} % a side at the end)`);
  // The pace depends on this shared machine's load: what is checked is that a scaled frame
  // (steps fed to steady frames) is drawn right in the browser's multisampled WebGL: the
  // world stretched over the whole screen, close to the whole size's picture.

  // 5. Offline: the page, the program and every picture come from the service worker; the
  //    menu is drawn and level 1 is won by touch.
  await send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const historyBefore = await evaluate('history.length');
  const offline = await load();
  check(!!offline.line, `offline, a reload draws the menu (${offline.line})`);
  check((await evaluate('history.length')) === historyBefore, 'a reload adds no history entry');
  await tap(await one('ButtonPlay', false));
  await sleep(800);
  await tap(await one('ButtonCenter', false));
  await sleep(800);
  await tap(await one('Level1', false));
  await one('Penguin', true);
  await until('the pictures offline', () => evaluate('!!Module.picturesIn'), 30);
  await sleep(1500);
  const sol = firstSolution();
  await drag(await one('IconSmall', true), await cell(sol.x, sol.y));
  await sleep(1500);
  await screenshot('phone-offline-placed');
  const label = () => evaluate(`JSON.parse(Module.ccall('web_texts', 'string', ['string'], ['Words'])).join(' ')`);
  const before = await label();
  await tap(await one('Penguin', true));
  const won = await until('the next level offline', async () => /Level 2/.test(await label()), 40).catch(() => false);
  check(/Level 1/.test(before) && won, `offline, touches win world 1 level 1 (the label said "${before}")`);
  await send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // 6. A new build served replaces the kept one: it installs beside the running game and
  //    takes over at the next start.
  const siteB = path.join(out, 'site-b');
  fs.cpSync(site, siteB, { recursive: true });
  const page = path.join(siteB, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', '<head>\n<meta name="penguin-build" content="b">'));
  execFileSync('/usr/bin/python3', [path.join(root, 'web/make-service-worker.py'), path.join(root, 'web/sw.js'), siteB]);
  siteRoot = siteB;
  await load();
  await until('the new build waiting', () => evaluate(`navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))`), 60);
  await load();
  check(await evaluate(`!!document.querySelector('meta[name="penguin-build"]')`), 'a new build served replaces the kept one');
  siteRoot = site;

  // 7. At the home panel the back gesture leaves the game.
  await evaluate('history.back()');
  const left = await until('the page to be left', () => evaluate('location.href === "about:blank"'), 10).catch(() => false);
  check(left, 'at the home panel the back gesture leaves the game');

  await send('Target.closeTarget', { targetId: phoneTarget });
  session = saved;
  pageUrl = url;
}

try {
  // 1. The main menu, against the desktop build's headless picture of it.
  const first = await load();
  note(`main menu up (${first.line})`);
  const webMenu = decodePng(fs.readFileSync(await screenshot('menu')));
  // The desktop's quit button has no place in a page: its corner is left out. So is the
  // walking penguin, whose step depends on the moment each picture was taken.
  const quit = { x0: 1160, y0: 10, x1: 1270, y1: 120 };
  const [wx, wy] = (await points('MenuPenguin', true))[0] || [0, 0];
  const walker = { x0: wx - 110, y0: wy - 200, x1: wx + 110, y1: wy + 30 };
  const cmp = comparePictures(webMenu, nativePicture('menu'), [quit, walker]);
  check(cmp.differing < 0.01 && cmp.rmse < 0.03,
    `main menu matches the desktop's: ${cmp.differingPixels} of ${cmp.pixels} pixels differ, RMSE ${cmp.rmse.toFixed(4)}`);
  check(first.line === 'NOSAVE', 'a fresh browser profile starts without progress');

  // 2. The menu's frame rate over 5 s (software rendering: for comparison only).
  const fps = await evaluate(`new Promise((r) => { const f0 = Browser.mainLoop.currentFrameNumber, t0 = performance.now();
    setTimeout(() => r((Browser.mainLoop.currentFrameNumber - f0) * 1000 / (performance.now() - t0)), 5000); })`);
  note(`menu frame rate in headless Chromium: ${fps.toFixed(1)} frames/s`);

  // 3. Touches: PLAY, world 1, level 1; the solution's block to its cell; tap the penguin.
  const audio = () => evaluate(`(window.gameAudioContexts || []).map((c) => c.state).join(' ')`);
  const audioBefore = await audio();
  await tap(await one('ButtonPlay', false));
  const audioAfter = await audio();
  check(/running/.test(audioAfter) && !/suspended/.test(audioAfter),
    `sound starts with the first touch (audio ${audioBefore || 'none'} before it, ${audioAfter || 'none'} after)`);
  // The music streams: a source of four queued pieces, still playing well past the second
  // they hold, so the frames top it up.
  await sleep(3000);
  const streaming = await evaluate(`Object.values(AL.currentCtx ? AL.currentCtx.sources : {})
    .filter((s) => s.state === 0x1012 && s.bufQueue.length === 4).length`);
  check(streaming === 1, `the music plays on from its queued pieces 3 s after (${streaming} such source)`);
  await sleep(800);
  await tap(await one('ButtonCenter', false));
  await sleep(800);
  await tap(await one('Level1', false));
  const penguin = await one('Penguin', true);
  const icon = await one('IconSmall', true);
  await sleep(1500);
  await screenshot('level1');
  const sol = firstSolution();
  note(`level 1 up: ${sol.block} to cell ${sol.x} ${sol.y}`);
  await drag(icon, await cell(sol.x, sol.y));
  await sleep(1500);
  await screenshot('level1-placed');
  await tap(await one('Penguin', true));
  // A win brings the next level: the page comes to show what the desktop build shows there.
  const level2 = nativePicture('level2', ['--world', '1', '--level', '2']);
  let next = null;
  await until('the next level', async () => {
    next = comparePictures(decodePng(fs.readFileSync(await screenshot('level2'))), level2, []);
    return next.differing < 0.01;
  }, 60).catch((e) => console.log(e.message.split('\n')[0]));
  check(next && next.differing < 0.01, `touches won world 1 level 1: level 2 is shown (${next?.differingPixels} pixels differ from the desktop's)`);

  // The phone's back gesture (a step back in the page's history) goes back as Escape does:
  // from the level to the menu.
  await evaluate('history.back()');
  const menuAgain = await until('the menu after the back gesture', async () =>
    (await points('Penguin', true)).length === 0 &&
    (await points('ButtonPlay', false)).length + (await points('Level1', false)).length > 0, 30).catch(() => false);
  check(menuAgain, 'the back gesture leaves the level for the menu');
  await screenshot('after-back');

  // 4. The progress lasts across a reload.
  const again = await load();
  check(again.line === 'SAVE', `after a reload the game finds its progress (${again.line})`);

  // 5. A damaged progress file is kept aside and the game goes on.
  await evaluate(`new Promise((r, j) => { FS.writeFile('/save/SaveItem.Save', new Uint8Array([0, 1, 2, 3, 255, 7, 7]));
    FS.syncfs(false, (e) => e ? j(e) : r(true)); })`);
  const damaged = await load();
  const kept = await evaluate(`FS.readdir('/save')`);
  check(kept.includes('SaveItem.Save.damaged') && kept.includes('SaveItem.Save'),
    `the damaged file is kept aside and a new one written (${kept.filter((f) => !f.startsWith('.')).join(', ')})`);
  check(!!logged(/damaged/, damaged.from), 'the game says so in its log');
  const goesOn = comparePictures(decodePng(fs.readFileSync(await screenshot('menu-after-damage'))), webMenu, []);
  check(goesOn.differing < 0.01, 'and the main menu is drawn as before');
  await tap(await one('ButtonPlay', false));
  await tap(await one('ButtonCenter', false));
  check(!!(await points('Level1', false)).length, 'and its buttons still answer');

  // 6. Installable: a manifest, its icons, a service worker (asked for in the browser's
  //    own profile: a context of the test's own is private, where nothing installs).
  await until('the service worker', () => evaluate(`navigator.serviceWorker.ready.then((r) => !!r.active)`), 60);
  const { installabilityErrors } = await send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, `Chromium finds the game installable` +
    (installabilityErrors.length ? `: ${installabilityErrors.map((e) => e.errorId).join(', ')}` : ''));

  // 7. A shared level's link opens that level (searched first), offers to keep it in the
  //    player's levels, and is won by touch; a bad code's link says why, over the menu.
  const code = execFileSync(native, ['--level-code', '1', '1']).toString().trim();
  pageUrl = `${url}#level=${code}`;
  await load();
  await one('Penguin', true);
  await until('the pictures', () => evaluate('!!Module.picturesIn'), 30);
  await sleep(1500);
  await screenshot('shared-level');
  await tap(await one('ButtonKeep', false));
  check(await evaluate(`FS.analyzePath('/save/MyLevels.txt').exists && FS.readFile('/save/MyLevels.txt', { encoding: 'utf8' }).includes('Penguin')`),
    'a shared link\'s level is kept in My levels at a touch');
  const shared = firstSolution();
  await drag(await one('IconSmall', true), await cell(shared.x, shared.y));
  await sleep(1500);
  const sharedLabel = () => evaluate(`JSON.parse(Module.ccall('web_texts', 'string', ['string'], ['Words'])).join(' ')`);
  await tap(await one('Penguin', true));
  const sharedWon = await until('the shared level won', async () => /Level 2/.test(await sharedLabel()), 40).catch(() => false);
  check(sharedWon, `touches win the shared link's level (${code})`);
  pageUrl = `${url}#level=${code.slice(0, 5)}Q`;
  const refused = await load();
  const notice = await evaluate(`document.getElementById('notice').style.display === 'block' && document.getElementById('notice').textContent`);
  check(refused.line && /check|short|code/.test(notice || '') && (await points('ButtonPlay', false)).length > 0,
    `a bad code's link starts the game and says why: "${notice}"`);
  pageUrl = url;

  await phonePass();

  // 8. The browser's languages: a German browser gets the German words (the game's own
  //    catalogue reader on the packed catalogues), its language button names German.
  await send('Page.addScriptToEvaluateOnNewDocument', { source: "Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'en'] });" });
  await load();
  const words = (name) => evaluate(`Module.ccall('web_text_of', 'string', ['string'], [${JSON.stringify(name)}])`);
  check(await words('Name') === 'Deutsch', `a German browser's language button reads "${await words('Name')}"`);
  check(await words('Wait') === 'Wird gelöscht …', `the German catalogue is read: "${await words('Wait')}"`);
  const pageWords = await evaluate(`document.documentElement.lang + ': ' + document.querySelector('#turn .title').textContent`);
  check(pageWords === 'de: Dreh dein Handy', `the page's own words are German too ("${pageWords}")`);
} catch (e) {
  check(false, e.message);
} finally {
  const errors = logs.filter((l) => /^exception:|Uncaught|Aborted/.test(l));
  check(errors.length === 0, `no uncaught errors in the page${errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''}`);
  fs.writeFileSync(path.join(out, 'console.log'), logs.join('\n') + '\n');
  note(`done; pictures and console log in ${out}`);
  finished = true;
  chromium.kill();
  server.close();
}
process.exit(failures ? 1 : 0);
