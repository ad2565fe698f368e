// The test's browser and server: the build served on 127.0.0.1 by tools/serve-web.js, and
// the system's Chromium (never a downloaded one) started headless through puppeteer-core,
// on a phone-shaped touch screen.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const REPO = path.resolve(__dirname, '../..');

// Chromium from the CHROMIUM setting, else the first of its names on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (tools/setup-web.sh installs Debian\'s); or set CHROMIUM');
}

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(REPO, 'tools/serve-web.js'), dir, '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(out);
      if (m) resolve({ url: m[1], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error('serve-web exited ' + code)));
  });
}

// A landscape phone: 800 x 360 CSS pixels at device scale 3 (2400 x 1080), touch on.
const PHONE = { width: 800, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  isLandscape: true };

// extraArgs: more of Chromium's switches (tests/web/start.js passes CHROMIUM_ARGS).
async function launch(extraArgs = []) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'leverleap-chromium-'));
  const args = ['--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--hide-scrollbars', '--mute-audio',
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  args.push(...extraArgs);
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true,
    userDataDir, args, defaultViewport: PHONE, protocolTimeout: 120000 });
  return { browser, close: async () => {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  } };
}

module.exports = { REPO, PHONE, findChromium, serve, launch };
