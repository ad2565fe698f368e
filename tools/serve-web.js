#!/usr/bin/env node
// Serves a folder (build-web/ unless told) on 127.0.0.1, as any static web server would,
// with the types a browser needs for WebAssembly, gzip-compressed as most servers send them. A service worker works on localhost and
// 127.0.0.1 without HTTPS.
//     node tools/serve-web.js [DIR] [PORT]     (PORT 0: any free port; the address is printed)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(process.argv[2] || 'build-web');
const port = Number(process.argv[3] || 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};

if (!fs.existsSync(path.join(root, 'index.html'))) {
  console.error(`serve-web: ${root} holds no index.html; run make web first`);
  process.exit(2);
}

const server = http.createServer((req, res) => {
  let name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  fs.stat(file, (err, stat) => {
    if (err || !stat.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      // Cross-origin isolation: not needed by the game (it has no threads), but it gives
      // the page's clock its finer grain for the frame figures.
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    };
    if (!/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      res.writeHead(200, { ...headers, 'Content-Length': stat.size });
      fs.createReadStream(file).pipe(res);
      return;
    }
    gzipped(file, stat, (zerr, body) => {
      if (zerr) {
        res.writeHead(500).end();
        return;
      }
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
      res.end(body);
    });
  });
});

// Each file compressed once per version of it.
const compressed = new Map();
function gzipped(file, stat, done) {
  const hit = compressed.get(file);
  if (hit && hit.mtime === stat.mtimeMs && hit.size === stat.size) return done(null, hit.body);
  fs.readFile(file, (err, bytes) => {
    if (err) return done(err);
    zlib.gzip(bytes, { level: 9 }, (zerr, body) => {
      if (!zerr) compressed.set(file, { mtime: stat.mtimeMs, size: stat.size, body });
      done(zerr, body);
    });
  });
}
server.listen(port, '127.0.0.1', () => {
  console.log(`serve-web: http://127.0.0.1:${server.address().port}/ serves ${root}`);
});
