#!/usr/bin/env node
// Where the browser build's start goes: opens the page in headless Chromium RUNS times cold (a
// new browser profile each time: no HTTP cache, no service worker, no stored profile) and
// RUNS times from the service worker's cache (reloads of a page the worker controls), and
// prints, for each, the median moment of each step from the navigation (milliseconds), read
// from the marks the page and the game leave (performance.mark "ll:…") and the browser's own
// resource timings. The machine's load average is printed beside them.
//
//     node tests/web/start.js [RUNS]        (after make web; WEB_BUILD, CHROMIUM as for the tests)
// Prints a JSON summary as its last line.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { REPO, serve, launch } = require('./browser');

const WEB = path.resolve(REPO, process.env.WEB_BUILD || 'build-web');
const RUNS = Number(process.argv[2] || 7);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// One start, read off the page once its first home frame is drawn.
async function readStart(p) {
  await p.waitForFunction(() => window.leverleap && window.leverleap.firstFrameAt !== null,
    { timeout: 60000 });
  await sleep(100); // the frame after: the loading cover is gone
  return p.evaluate(() => {
    const at = {};
    for (const m of performance.getEntriesByType('mark')) {
      if (m.name.startsWith('ll:') && !(m.name.slice(3) in at)) at[m.name.slice(3)] = m.startTime;
    }
    const nav = performance.getEntriesByType('navigation')[0];
    at['html'] = nav.responseEnd;
    for (const r of performance.getEntriesByType('resource')) {
      const name = r.name.replace(/^.*\//, '').replace(/\?.*$/, '');
      if (!/^(page\.js|leverleap\.(js|wasm|data)|remote-config\.json)$/.test(name)) continue;
      at[name + ' asked'] = r.startTime;
      at[name + ' arrived'] = r.responseEnd;
      at[name + ' count'] = (at[name + ' count'] || 0) + 1;
    }
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    if (paint) at['first paint (cover)'] = paint.startTime;
    at['first frame'] = window.leverleap.firstFrameAt;
    return { at, controlled: navigator.serviceWorker.controller !== null };
  });
}

const median = (xs) => {
  const s = xs.filter((x) => typeof x === 'number').sort((a, b) => a - b);
  if (!s.length) return null;
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function summarise(runs) {
  const names = [];
  for (const r of runs) for (const n of Object.keys(r.at)) if (!names.includes(n)) names.push(n);
  const out = {};
  for (const n of names) out[n] = median(runs.map((r) => r.at[n]));
  return Object.fromEntries(Object.entries(out).sort((a, b) => (a[1] ?? 0) - (b[1] ?? 0)));
}

function print(title, summary, runs) {
  console.log(`\n${title} (median of ${runs.length}; first frame of each: ` +
    `${runs.map((r) => Math.round(r.at['first frame'])).join(', ')} ms)`);
  for (const [n, v] of Object.entries(summary)) {
    if (v === null) continue;
    console.log(`  ${String(Math.round(v)).padStart(6)}  ${n}`);
  }
}

(async () => {
  const server = await serve(WEB);
  const chromium = await launch((process.env.CHROMIUM_ARGS || '').split(' ').filter((a) => a));
  const load = () => os.loadavg().map((x) => x.toFixed(1)).join(' ');
  const loadBefore = load();
  const cold = [];
  const cached = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      const context = await chromium.browser.createBrowserContext();
      const p = await context.newPage();
      await p.goto(server.url + 'index.html');
      cold.push(await readStart(p));
      if (i === 0) {
        // The worker caches the build, then controls the page's next loads.
        await p.evaluate(() => navigator.serviceWorker.ready);
        await sleep(1500);
        for (let j = 0; j < RUNS + 1; j++) {
          // A start as from the home screen: the last page has gone (a reload would charge
          // its closing, which saves, to the next start).
          await p.goto('about:blank');
          await p.goto(server.url + 'index.html');
          const seen = await readStart(p);
          if (j > 0) cached.push(seen); // the first reload is the one the worker takes over
          await sleep(300);
        }
      }
      await context.close();
    }
  } finally {
    await chromium.close();
    server.stop();
  }
  const summary = { loadAverage: { before: loadBefore, after: load() }, cores: os.cpus().length,
    cold: summarise(cold), cached: summarise(cached),
    coldFirstFrames: cold.map((r) => Math.round(r.at['first frame'])),
    cachedFirstFrames: cached.map((r) => Math.round(r.at['first frame'])),
    cachedControlled: cached.every((r) => r.controlled) };
  print('cold', summary.cold, cold);
  print('from the service worker', summary.cached, cached);
  console.log(`\nload average (1, 5, 15 min) before ${loadBefore}, after ${summary.loadAverage.after}` +
    ` on ${summary.cores} cores`);
  if (process.env.OUT) fs.writeFileSync(process.env.OUT, JSON.stringify(summary, null, 2));
  console.log(JSON.stringify(summary));
})().catch((e) => {
  console.error('start: ' + (e.stack || e));
  process.exit(1);
});
