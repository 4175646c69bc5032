// A static server for the page on 127.0.0.1, for a person to play
// (make web-serve) and for the browser tests, which start and stop it.
// Files go gzipped to a browser that takes gzip.
//   node serve.mjs FOLDER [PORT]   (port 0 picks a free one)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// The path a request names, or null when it is not a path at all ("/%").
function requestPath(url) {
  try {
    return decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
}

// Each file gzipped once for as long as it stays the same.
const gzipped = new Map();
async function gzippedBody(file, body) {
  const { mtimeMs, size } = await stat(file);
  const key = `${mtimeMs}:${size}`;
  const kept = gzipped.get(file);
  if (kept && kept.key === key) return kept.body;
  const made = gzipSync(body, { level: 9 });
  gzipped.set(file, { key, body: made });
  return made;
}

function answer(root) {
  return async (req, res) => {
    const path = requestPath(req.url);
    if (path === null || path.includes('\0')) {
      res.writeHead(400, { 'Content-Type': 'text/plain' }).end('bad request\n');
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = await gzippedBody(file, body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  };
}

// Resolves with { server, url } once it listens.
export function serve(folder, port = 0) {
  const server = createServer(answer(resolve(folder)));
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      ok({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder || !/^\d+$/.test(port) || Number(port) > 65535) {
    console.error('usage: node serve.mjs FOLDER [PORT]  (PORT from 0 to 65535)');
    process.exit(2);
  }
  try {
    const { url } = await serve(folder, Number(port));
    console.log(`Quorvane is at ${url} (Ctrl-C stops the server)`);
  } catch (err) {
    const why = {
      EADDRINUSE: `port ${port} is in use: give another, as in make web-serve WEB_PORT=8081`,
      EACCES: `port ${port} is not allowed here: give another, as in make web-serve WEB_PORT=8081`,
    }[err.code] || err.message;
    console.error(`quorvane: ${why}`);
    process.exit(1);
  }
}
