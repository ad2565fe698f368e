// The browser build played as a player plays it, in the system's headless Chromium on a
// landscape phone (2400 x 1080 pixels at device scale 3, touch): closes the calendar, taps
// PLAY, wins the first level through its tutorial, reloads and finds the win and the gems
// kept, reloads offline from the service worker, is turned upright and back, and is hidden
// mid-level. A recorded bot run replayed in the page wins as it does headless. Judged by the
// state the page exposes (the JSON of --dump-state) and by screenshots of real frames.
//
//     node --test tests/web/play.test.js      (after make web and make build)
// Settings: WEB_BUILD (build-web), NATIVE (build/leverleap), SHOTS (a folder for the
// screenshots; a temporary one when unset), CHROMIUM (the browser; chromium on PATH).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { REPO, PHONE, serve, launch } = require('./browser');

const WEB = path.resolve(REPO, process.env.WEB_BUILD || 'build-web');
const NATIVE = path.resolve(REPO, process.env.NATIVE || 'build/leverleap');
const SHOTS = process.env.SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'leverleap-web-shots-'));
fs.mkdirSync(SHOTS, { recursive: true });

let server;
let chromium;
let context; // one profile for the player's tests, as one phone has
let page;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

before(async () => {
  server = await serve(WEB);
  chromium = await launch();
  context = chromium.browser.defaultBrowserContext();
  page = await context.newPage();
});

after(async () => {
  if (chromium) await chromium.close();
  if (server) server.stop();
});

// The page's view of the game.
const clock = (p = page) => p.evaluate(() => window.leverleap && window.leverleap.clock());
const state = (p = page) => p.evaluate(() => window.leverleap.state());

async function waitFor(p, what, predicate, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const seen = await p.evaluate(() => window.leverleap && window.leverleap.started
      ? window.leverleap.clock() : null).catch(() => null);
    if (seen && predicate(seen)) return seen;
    if (Date.now() > until) {
      const errors = await p.evaluate(() => window.leverleap && window.leverleap.errors).catch(() => null);
      throw new Error(`waited ${timeoutMs} ms for ${what}; last seen ${JSON.stringify(seen)}; ` +
        `page errors ${JSON.stringify(errors)}`);
    }
    await sleep(20);
  }
}

// Game time on the page's own frames: resolves once the game's unscaled time reaches t.
function untilGameTime(p, t) {
  return p.waitForFunction((at) => window.leverleap.clock().gameTime >= at,
    { polling: 'raf', timeout: 60000 }, t);
}

async function open(p, query = '') {
  await p.goto(server.url + 'index.html' + query, { waitUntil: 'load' });
  await p.waitForFunction(() => window.leverleap && window.leverleap.firstFrameAt !== null,
    { timeout: 60000 });
}

// A finger on an object of the game, where a script's "target" would press it.
async function tap(p, name) {
  const at = await locate(p, name);
  await p.touchscreen.tap(at.x, at.y);
}
async function locate(p, name) {
  const at = await p.evaluate((n) => window.leverleap.locate(n), name);
  assert.ok(at, `${name} is on the screen`);
  const scale = PHONE.deviceScaleFactor;
  return { x: at.x / scale, y: at.y / scale };
}

async function shot(p, name) {
  const file = path.join(SHOTS, name + '.png');
  await p.screenshot({ path: file });
  return file;
}

// The picture holds a real frame: many colours, not one fill (a blank canvas, a cover).
// Counted by the browser itself from the PNG.
async function assertDrawn(p, name) {
  const file = await shot(p, name);
  const png = fs.readFileSync(file).toString('base64');
  const colours = await p.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const probe = document.createElement('canvas');
    probe.width = 120;
    probe.height = 60;
    const g = probe.getContext('2d');
    g.drawImage(img, 0, 0, probe.width, probe.height);
    const px = g.getImageData(0, 0, probe.width, probe.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4) {
      seen.add(((px[i] >> 3) << 10) | ((px[i + 1] >> 3) << 5) | (px[i + 2] >> 3));
    }
    return seen.size;
  }, png);
  assert.ok(colours > 20, `${file} shows a drawn frame (${colours} colours)`);
  return file;
}

// The bot's presses for level 1, from `leverleap bot --record`, each "at" from the level's load.
function botLines() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'leverleap-bot-'));
  const file = path.join(dir, 'bot.jsonl');
  execFileSync(NATIVE, ['bot', '--levels', '1', '--profile', dir, '--record', file,
    '--screen-size', `${PHONE.width * PHONE.deviceScaleFactor}x${PHONE.height * PHONE.deviceScaleFactor}`]);
  const lines = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l).map((l) => JSON.parse(l));
  fs.rmSync(dir, { recursive: true, force: true });
  return lines;
}

// Plays the bot's presses with a finger as a player does: each press when the game's time
// reaches the bot's moment, each release as long after its press as the bot held, timed by
// the test's own clock as a finger is timed (the game hears each touch in the frame of the
// moment it happened).
// After the first release, whileFlying runs (a screenshot): the next press is seconds away.
async function playWithFinger(p, lines, levelLoadedAt, whileFlying = async () => {}) {
  let pressed = null;
  let released = false;
  for (const line of lines) {
    if (line.pointer === 'down') {
      await untilGameTime(p, levelLoadedAt + line.at);
      const at = await locate(p, line.target);
      await p.touchscreen.touchStart(at.x, at.y);
      pressed = { wall: performance.now(), bot: line.at };
    } else if (line.pointer === 'up') {
      assert.ok(pressed, 'a release follows a press');
      const wait = pressed.wall + (line.at - pressed.bot) * 1000 - performance.now();
      if (wait > 0) await sleep(wait);
      await p.touchscreen.touchEnd();
      pressed = null;
      if (!released) await whileFlying();
      released = true;
    } else if (line.click) {
      await untilGameTime(p, levelLoadedAt + line.at);
      await p.waitForFunction((n) => window.leverleap.locate(n) !== null, { timeout: 5000 },
        line.click).catch(() => {});
      await tap(p, line.click);
    } else {
      throw new Error('a bot line this test cannot play: ' + JSON.stringify(line));
    }
  }
}

const storeInt = (dump, key, fallback = 0) =>
  (typeof dump.store[key] === 'number' ? dump.store[key] : fallback);

let won; // the state after the level was won, for the tests that reload
const figures = {}; // measured on the way, printed by the last test
const quantile = (values, q) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.round(q * (sorted.length - 1)))] : null;
};

test('the first visit: the calendar, PLAY, and the first level won through its tutorial', async () => {
  await open(page);
  const home = await clock();
  assert.equal(home.scene, 'MainScreen');
  await waitFor(page, 'the calendar', () => true);
  await sleep(600); // the calendar's arrival
  await assertDrawn(page, '01-home-calendar');
  let dump = await state();
  assert.ok(dump.objects.some((o) => o.path.endsWith('DailyRewardExitButtonClick') && o.active),
    'the day\'s calendar is open');

  await tap(page, 'DailyRewardExitButtonClick');
  await sleep(500);
  await assertDrawn(page, '02-home');
  await tap(page, 'StartButton');
  const level = await waitFor(page, 'the level', (c) => c.scene === 'GamePlayScreen');
  // A screenshot holds the page up: it is taken where no press is near.
  await playWithFinger(page, botLines(), level.gameTime,
    () => assertDrawn(page, '03-level-1-in-flight'));
  let end;
  for (const until = Date.now() + 20000; Date.now() < until; await sleep(100)) {
    end = await state();
    if (storeInt(end, 'Wave', 1) === 2) break;
  }
  await assertDrawn(page, '04-level-won');
  assert.equal(storeInt(end, 'Wave', 1), 2, 'the first level is won');
  assert.ok(storeInt(end, 'DIAMOND') > 0, 'gems were earned');
  won = end;

  // What the game saved reached the device's storage, one copy at a time.
  await page.waitForFunction(() => window.leverleap.storage.inFlight === 0 &&
    window.leverleap.storage.done > 0, { timeout: 10000 });
  const storage = await page.evaluate(() => window.leverleap.storage);
  figures.storageCopies = { count: storage.done, requested: storage.requested,
    medianMs: quantile(storage.durationsMs, 0.5), p99Ms: quantile(storage.durationsMs, 0.99),
    maxMs: Math.max(...storage.durationsMs) };
  assert.equal(storage.available, true);
  assert.equal(storage.maxInFlight, 1, 'never more than one copy in flight');
  assert.equal(storage.failed, 0);
  const events = await page.evaluate(() => window.leverleap.eventLog());
  assert.ok(events.length > 0, 'the event log is kept in the same storage');
});

test('a reload keeps the win and the gems', async () => {
  assert.ok(won, 'the level was won first');
  await open(page);
  await sleep(300);
  const dump = await state();
  assert.equal(dump.scene, 'MainScreen');
  assert.equal(storeInt(dump, 'Wave', 1), storeInt(won, 'Wave', 1));
  assert.equal(storeInt(dump, 'DIAMOND'), storeInt(won, 'DIAMOND'));
  await assertDrawn(page, '05-reloaded');
});

test('offline, the page starts from the service worker', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload({ waitUntil: 'load' }); // now controlled by the worker
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  await page.setOfflineMode(true);
  try {
    await open(page);
    const dump = await state();
    assert.equal(dump.scene, 'MainScreen');
    assert.equal(storeInt(dump, 'Wave', 1), storeInt(won, 'Wave', 1));
    await sleep(300);
    await assertDrawn(page, '06-offline');
  } finally {
    await page.setOfflineMode(false);
  }
});

test('held upright the page says to turn the phone; turned back the game goes on', async () => {
  await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: false });
  await waitFor(page, 'the game to wait', (c) => c.focused === false && c.paused === true, 5000);
  const turn = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  assert.equal(turn, 'flex', '"turn your phone" is shown');
  await shot(page, '07-upright');
  await page.setViewport(PHONE);
  await waitFor(page, 'the game back', (c) => c.focused === true && c.paused === false, 5000);
  await sleep(500);
  const size = await page.evaluate(() => [document.getElementById('canvas').width,
    document.getElementById('canvas').height]);
  assert.deepEqual(size, [PHONE.width * PHONE.deviceScaleFactor, PHONE.height * PHONE.deviceScaleFactor]);
  await assertDrawn(page, '08-turned-back');
});

// The day's calendar comes back at each start until its gift is claimed: closed, as the
// player closes it.
async function closeCalendar(p) {
  const dump = await state(p);
  if (dump.objects.some((o) => o.path.endsWith('DailyRewardExitButtonClick') && o.active)) {
    await sleep(600);
    await tap(p, 'DailyRewardExitButtonClick');
    await sleep(500);
  }
}

const shown = (dump, name) => dump.objects.some((o) => o.path.endsWith(name) && o.active);

test('the phone\'s back button asks to leave, as Escape does; Escape closes the question', async () => {
  await closeCalendar(page);
  assert.equal(shown(await state(), 'exitPanel'), false);
  await page.goBack(); // the page keeps a history entry of its own for the back button
  await page.waitForFunction(() => window.leverleap.state().objects
    .some((o) => o.path.endsWith('exitPanel') && o.active), { timeout: 5000 });
  await sleep(400);
  await assertDrawn(page, '09a-leave-the-game');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !window.leverleap.state().objects
    .some((o) => o.path.endsWith('exitPanel') && o.active), { timeout: 5000 });
  assert.equal((await clock()).scene, 'MainScreen', 'still playing');
});

test('hidden mid-level, the game pauses, and goes on when shown', async () => {
  await closeCalendar(page);
  await tap(page, 'StartButton');
  await waitFor(page, 'the level', (c) => c.scene === 'GamePlayScreen');
  await sleep(1000);
  const other = await context.newPage(); // the player switches to another tab
  await other.goto('about:blank');
  await other.bringToFront();
  const hidden = await page.evaluate(() => document.visibilityState);
  if (hidden !== 'hidden') {
    // A browser that keeps background tabs visible: the page's own event, as a phone sends it.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
  }
  const paused = await clock();
  assert.equal(paused.paused, true, 'hidden is the background: paused');
  const storage = await page.evaluate(() => window.leverleap.storage);
  assert.ok(storage.started > 0);
  await other.close();
  await page.bringToFront();
  if (hidden !== 'hidden') {
    await page.evaluate(() => {
      delete document.hidden;
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    });
  }
  await waitFor(page, 'the game back', (c) => c.paused === false, 5000);
  await sleep(500);
  await assertDrawn(page, '09-back-from-hidden');
});

test('a second tab on the same profile says so and does not write', async () => {
  const second = await context.newPage();
  await second.goto(server.url + 'index.html', { waitUntil: 'load' });
  await second.waitForFunction(() => window.leverleap.errors.length > 0, { timeout: 10000 });
  const seen = await second.evaluate(() => ({ started: window.leverleap.started,
    message: document.getElementById('message').textContent }));
  assert.equal(seen.started, false, 'the game never started there');
  assert.match(seen.message, /open in another tab/);
  await shot(second, '10-second-tab');
  await second.close();
});

test('storage refused: the game plays from memory with one notice', async () => {
  const privateWindow = await chromium.browser.createBrowserContext();
  const p = await privateWindow.newPage();
  await p.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get: () => undefined });
  });
  await open(p);
  const notices = await p.evaluate(() => window.leverleap.notices);
  assert.equal(notices.length, 1);
  assert.match(notices[0], /progress lasts only until the page is closed/);
  assert.equal((await clock(p)).scene, 'MainScreen');
  await sleep(500);
  await assertDrawn(p, '11-no-storage');
  await privateWindow.close();
});

test('a browser without WebGL gets a readable message, not a blank page', async () => {
  const other = await chromium.browser.createBrowserContext();
  const p = await other.newPage();
  await p.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
    };
  });
  await p.goto(server.url + 'index.html', { waitUntil: 'load' });
  const message = await p.evaluate(() => document.getElementById('message').textContent);
  assert.match(message, /WebGL/);
  await shot(p, '11a-no-webgl');
  await other.close();
});

// The calendar closed, PLAY, and the bot's presses for level 1: a script that wins it.
function winScript() {
  const loadAt = 1.0 + 0.01 + 2.5; // PLAY tapped at 1 s; the level loads 2.5 s after its release
  const lines = [{ at: 0.5, click: 'DailyRewardExitButtonClick' }, { at: 1.0, click: 'StartButton' },
    ...botLines().map((l) => ({ ...l, at: Math.round((l.at + loadAt) * 100) / 100 }))];
  return lines.map((l) => JSON.stringify(l)).join('\n') + '\n';
}

// What differs between two stored profiles, one line a key, as a start would see them: a
// start sets the progress of a quest still locked back to nothing, whatever was kept.
function storeDifferences(shown, kept) {
  const asAStartSees = (store) => {
    const out = { ...store };
    const locked = store['Daily Quest Locked'] || [];
    if (Array.isArray(out['Daily Quest Value'])) {
      out['Daily Quest Value'] = out['Daily Quest Value'].map((v, i) => (locked[i] ? 0 : v));
    }
    return out;
  };
  const a = asAStartSees(shown);
  const b = asAStartSees(kept);
  return Object.keys({ ...a, ...b }).filter((k) => JSON.stringify(a[k]) !== JSON.stringify(b[k]))
    .map((k) => `${k}: shown ${JSON.stringify(a[k])}, kept ${JSON.stringify(b[k])}`);
}

// The tab killed (its process crashed: no pagehide, no last save), then opened again.
async function killAndReopen(context, p, query = '') {
  const cdp = await p.createCDPSession();
  const crashed = new Promise((resolve) => p.once('error', resolve));
  cdp.send('Page.crash').catch(() => {}); // never answered: the tab is gone
  await crashed;
  await p.close().catch(() => {});
  const again = await context.newPage();
  await open(again, query);
  return again;
}

test('a killed tab keeps everything the game had shown, once its copy to storage ended', async () => {
  const phone = await chromium.browser.createBrowserContext();
  let p = await phone.newPage();
  const clockAt = '2026-12-23T10:00:00'; // the same day when opened again: no new day's changes
  await open(p, '?' + new URLSearchParams({ script: winScript(), clock: clockAt, seed: '1' }));
  await p.waitForFunction(() => {
    const s = window.leverleap.state();
    return s.store.Wave === 2;
  }, { polling: 100, timeout: 60000 });
  // What the game shows now, once the copies it asked for have ended.
  await p.waitForFunction(() => window.leverleap.storage.unsaved === 0 &&
    window.leverleap.storage.inFlight === 0, { timeout: 10000 });
  const shown = (await state(p)).store;
  const storage = await p.evaluate(() => window.leverleap.storage);
  p = await killAndReopen(phone, p, '?clock=' + clockAt);
  const kept = (await state(p)).store;
  assert.equal(storeInt({ store: kept }, 'Wave', 1), 2, 'the win was kept');
  const differ = storeDifferences(shown, kept);
  assert.deepEqual(differ, [], 'everything shown before the kill was kept');

  // The worst moment: killed as soon as the game shows a change (the day's gift claimed),
  // while its copy may still be on the way. What it lost, if anything, is the figure.
  await p.waitForFunction(() => window.leverleap.storage.unsaved === 0 &&
    window.leverleap.storage.inFlight === 0, { timeout: 10000 });
  await sleep(600); // the calendar's arrival
  const before = storeInt(await state(p), 'DIAMOND');
  const claim = await p.evaluate(() => window.leverleap.locate('DailyRewardClaimButton 0'));
  let worst = null;
  if (claim) {
    await p.touchscreen.tap(claim.x / PHONE.deviceScaleFactor, claim.y / PHONE.deviceScaleFactor);
    const seen = await p.waitForFunction(() => window.leverleap.storage.unsaved > 0 &&
      window.leverleap.clock().frame, { polling: 'raf', timeout: 5000 }).then((h) => h.jsonValue())
      .catch(() => null);
    if (seen) {
      const showing = (await state(p)).store;
      p = await killAndReopen(phone, p, '?clock=' + clockAt);
      const after = (await state(p)).store;
      worst = { shownGems: storeInt({ store: showing }, 'DIAMOND'),
        keptGems: storeInt({ store: after }, 'DIAMOND'),
        gemsBefore: before, lost: storeDifferences(showing, after) };
    }
  }
  figures.killedTab = { commits: storage.unsavedFrames.length,
    unsavedFramesMedian: quantile(storage.unsavedFrames, 0.5),
    unsavedFramesP99: quantile(storage.unsavedFrames, 0.99),
    unsavedFramesMax: Math.max(...storage.unsavedFrames),
    unsavedMsMedian: quantile(storage.unsavedMs, 0.5), unsavedMsMax: Math.max(...storage.unsavedMs),
    worst };
  console.log('killed tab: ' + JSON.stringify(figures.killedTab));
  await phone.close();
});

// A clock string moved on by seconds, in the --clock format.
function clockPlus(at, seconds) {
  const t = new Date(Date.parse(at + 'Z') + seconds * 1000);
  return t.toISOString().slice(0, 19);
}

// Leaves the page as a player does (pagehide: the game quits, saving) and opens it again.
async function closeAndReopen(p, query = '') {
  await p.goto('about:blank');
  await open(p, query);
}

test('the sound switched off stays off after a reload, and nothing sounds while it is', async () => {
  const phone = await chromium.browser.createBrowserContext();
  const p = await phone.newPage();
  await open(p);
  await closeCalendar(p);
  const heard = (await state(p)).sounds;
  assert.ok(heard.length > 0, 'with sound on, the buttons are heard: ' + JSON.stringify(heard));
  await tap(p, 'ShowSetting');
  await sleep(400);
  await tap(p, 'Onsound'); // the face showing sound on turns it off
  await sleep(200);
  await tap(p, 'CloseSetting');
  await p.waitForFunction(() => window.leverleap.storage.unsaved === 0 &&
    window.leverleap.storage.inFlight === 0, { timeout: 10000 });
  assert.equal(storeInt(await state(p), 'Audio'), 1, 'switched off');

  await closeAndReopen(p);
  let dump = await state(p);
  assert.equal(storeInt(dump, 'Audio'), 1, 'still off after the reload');
  await closeCalendar(p);
  await tap(p, 'ShowSetting');
  await sleep(400);
  dump = await state(p);
  assert.ok(shown(dump, 'Offsound') && !shown(dump, 'Onsound'), 'the switch shows off');
  await shot(p, '13-sound-off-after-reload');
  await tap(p, 'CloseSetting');
  await sleep(200);
  await tap(p, 'StartButton');
  await waitFor(p, 'the level', (c) => c.scene === 'GamePlayScreen');
  await sleep(2500);
  const at = await locate(p, 'StartButton').catch(() => ({ x: PHONE.width / 2, y: PHONE.height / 2 }));
  await p.touchscreen.touchStart(at.x, at.y); // a press and a jump, which sound when on
  await sleep(300);
  await p.touchscreen.touchEnd();
  await sleep(2000);
  dump = await state(p);
  assert.deepEqual(dump.sounds, [], 'nothing sounded while the sound was off');
  await phone.close();
});

test('a value served in remote-config.json changes the game', async () => {
  const phone = await chromium.browser.createBrowserContext();
  const p = await phone.newPage();
  let served = JSON.stringify({ offline_reward_gems_per_block: 3, offline_reward_video_limited: 0 });
  await p.setRequestInterception(true);
  p.on('request', (request) => {
    if (!request.url().endsWith('/remote-config.json')) return request.continue();
    if (served === null) return request.respond({ status: 404, body: 'not found' });
    return request.respond({ status: 200, contentType: 'application/json', body: served });
  });
  const first = '2026-12-23T10:00:00';
  await open(p, '?clock=' + first);
  await p.waitForFunction(() => {
    const c = window.leverleap.state().remoteConfig;
    return c && c.offline_reward_gems_per_block && c.offline_reward_gems_per_block.source === 'remote';
  }, { timeout: 10000 });
  let dump = await state(p);
  assert.equal(dump.remoteConfig.offline_reward_gems_per_block.value, 3);
  await closeCalendar(p);
  await p.waitForFunction(() => window.leverleap.storage.unsaved === 0 &&
    window.leverleap.storage.inFlight === 0, { timeout: 10000 });
  const left = (await state(p)).store['Offline Reward Old Day'];
  assert.ok(left, 'the moment the player left is kept');

  // Ten minutes later, the server gone: five blocks of three gems, not of one.
  served = null;
  await closeAndReopen(p, '?clock=' + clockPlus(left, 600));
  dump = await state(p);
  assert.equal(storeInt(dump, 'Offline Reward Reward'), 15);
  assert.equal(dump.remoteConfig.offline_reward_gems_per_block.value, 3);
  await phone.close();
});

test('a full storage: one notice, play goes on from memory, and what was stored stays', async () => {
  const phone = await chromium.browser.createBrowserContext();
  let p = await phone.newPage();
  // A full device, as IndexedDB reports it: each transaction that writes is aborted by the
  // storage once the writes are asked for (Chromium's quota override does not reach a test's
  // browser context).
  await p.evaluateOnNewDocument(() => {
    const real = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
      const t = real.call(this, names, mode, ...rest);
      if (window.storageFull && mode === 'readwrite') setTimeout(() => t.abort(), 0);
      return t;
    };
  });
  const clockAt = '2026-12-23T10:00:00';
  await open(p, '?clock=' + clockAt);
  await closeCalendar(p);
  await p.waitForFunction(() => window.leverleap.storage.unsaved === 0 &&
    window.leverleap.storage.inFlight === 0 && window.leverleap.storage.done > 0, { timeout: 10000 });
  const stored = (await state(p)).store;

  // The device's storage fills up: nothing more fits.
  await p.evaluate(() => {
    window.storageFull = true;
  });
  await tap(p, 'StartButton'); // play on: the level, and what it saves
  await waitFor(p, 'the level', (c) => c.scene === 'GamePlayScreen');
  await p.waitForFunction(() => window.leverleap.storage.failed > 0, { timeout: 20000 });
  await sleep(1500);
  const seen = await p.evaluate(() => ({ notices: window.leverleap.notices,
    shown: getComputedStyle(document.getElementById('notice')).display,
    failed: window.leverleap.storage.failed, errors: window.leverleap.errors }));
  assert.equal(seen.notices.length, 1, 'one notice: ' + JSON.stringify(seen.notices));
  assert.match(seen.notices[0], /could not be saved/);
  assert.equal(seen.shown, 'block', 'the notice is on the page');
  await assertDrawn(p, '14-storage-full');
  const playing = await clock(p);
  assert.equal(playing.scene, 'GamePlayScreen', 'play goes on');
  assert.notDeepEqual((await state(p)).store, stored, 'the game has moved on, in memory');

  // What was stored before the storage filled is all still there.
  p = await killAndReopen(phone, p, '?clock=' + clockAt);
  const kept = (await state(p)).store;
  assert.deepEqual(storeDifferences(stored, kept), [], 'nothing stored was lost');
  await phone.close();
});

test('the bot\'s recorded run, replayed in the page, wins as it does headless', async () => {
  const script = winScript();
  const clockAt = '2026-12-23T10:00:00';
  const seconds = 16;

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'leverleap-replay-'));
  fs.writeFileSync(path.join(dir, 'script.jsonl'), script);
  execFileSync(NATIVE, ['--headless', '--profile', path.join(dir, 'profile'), '--script',
    path.join(dir, 'script.jsonl'), '--clock', clockAt, '--seed', '1', '--seconds', String(seconds),
    '--screen-size', `${PHONE.width * PHONE.deviceScaleFactor}x${PHONE.height * PHONE.deviceScaleFactor}`,
    '--dump-state', path.join(dir, 'native.json')], { stdio: ['ignore', 'ignore', 'inherit'] });
  const native = JSON.parse(fs.readFileSync(path.join(dir, 'native.json'), 'utf8'));
  fs.rmSync(dir, { recursive: true, force: true });
  assert.equal(storeInt(native, 'Wave', 1), 2, 'headless, the bot\'s run wins');

  const fresh = await chromium.browser.createBrowserContext();
  const p = await fresh.newPage();
  await open(p, '?' + new URLSearchParams({ script, clock: clockAt, seed: '1',
    frames: String(Math.round(seconds * 100)) }).toString());
  // The level's frames, timed by the game in the page, for the figures.
  await p.waitForFunction(() => window.leverleap.clock().scene === 'GamePlayScreen',
    { polling: 'raf', timeout: 60000 });
  await p.evaluate(() => window.leverleap.frameTimes()); // the home screen's are left out
  await p.waitForFunction(() => window.leverleap.ended !== null, { timeout: 120000 });
  const times = await p.evaluate(() => window.leverleap.frameTimes());
  figures.levelFrameInPage = { frames: times.stepMs.length,
    medianUs: Math.round(1000 * quantile(times.stepMs, 0.5)),
    p99Us: Math.round(1000 * quantile(times.stepMs, 0.99)),
    drawMedianMs: quantile(times.drawMs, 0.5), drawP99Ms: quantile(times.drawMs, 0.99),
    clockGrainUs: await p.evaluate(() => (window.crossOriginIsolated ? 5 : 100)) };
  if (process.env.NATIVE_BENCH) {
    // The same script, natively, in the same run (bench/bench_web.cpp).
    const file = path.join(os.tmpdir(), 'leverleap-replay.jsonl');
    fs.writeFileSync(file, script);
    const out = execFileSync(path.resolve(REPO, process.env.NATIVE_BENCH),
      ['--benchmark_format=json'], { env: { ...process.env, LEVERLEAP_REPLAY_SCRIPT: file } });
    const bench = JSON.parse(out.toString()).benchmarks[0];
    figures.levelFrameNative = { frames: bench.frames, medianUs: bench.median_us, p99Us: bench.p99_us };
  }
  const web = await state(p);
  await assertDrawn(p, '12-replayed');
  await fresh.close();
  assert.equal(web.frame, native.frame, 'stopped on the same frame');
  assert.equal(storeInt(web, 'Wave', 1), 2, 'in the page, the bot\'s run wins');
  assert.deepEqual(web.store, native.store, 'the same run: the same stored profile');
  assert.deepEqual(web.game, native.game, 'the hero ends where he ends headless');
});

test('figures: the download, and the start cold and from the cache', async () => {
  // What a first visit fetches, compressed as the server sends it.
  const files = ['index.html', 'page.js', 'leverleap.js', 'leverleap.wasm', 'leverleap.data',
    'manifest.webmanifest', 'sw.js', ...fs.readdirSync(WEB).filter((f) => /^icon-.*\.png$/.test(f))];
  let gzip = 0;
  for (const f of files) gzip += zlib.gzipSync(fs.readFileSync(path.join(WEB, f)), { level: 9 }).length;

  const fresh = await chromium.browser.createBrowserContext();
  const p = await fresh.newPage();
  const cdp = await p.createCDPSession();
  await cdp.send('Network.enable');
  let transferred = 0;
  cdp.on('Network.dataReceived', (e) => { transferred += e.encodedDataLength; });
  await open(p);
  const cold = await p.evaluate(() => window.leverleap.firstFrameAt);
  await p.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1500); // the worker caches the build
  const cached = [];
  for (let i = 0; i < 3; i++) {
    // As from the home screen: the last page gone first (a reload would charge its
    // closing, which saves, to the next start). tests/web/start.js breaks these down.
    await p.goto('about:blank');
    await open(p);
    cached.push(await p.evaluate(() => window.leverleap.firstFrameAt));
  }
  await fresh.close();
  Object.assign(figures, { downloadGzipBytes: gzip, firstVisitTransferredBytes: transferred,
    coldStartMs: Math.round(cold), cachedStartMs: cached.map(Math.round) });
  console.log('web figures: ' + JSON.stringify(figures));
  fs.writeFileSync(path.join(SHOTS, 'figures.json'), JSON.stringify(figures, null, 2));
  assert.ok(gzip > 0 && cold > 0);
});
