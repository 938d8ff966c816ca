// quorvel-cli serve: the browser face, started for a test and ended as a
// user ends it (SIGTERM or Ctrl+C).
import { spawn } from 'node:child_process';
import http from 'node:http';
import { cliPath } from './cli.js';
import { pictureFor } from './pictures.js';

// Starts the server on program folder dir; resolves with its address (the
// one line it prints) and a stop() that ends it and resolves with its exit.
export function startServe(dir, args = []) {
  const child = spawn(cliPath, ['serve', '--dir', dir, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal, err })));
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => { child.kill('SIGKILL'); reject(new Error('quorvel-cli serve printed no address')); }, 30000);
    child.stdout.on('data', (d) => {
      out += d;
      const nl = out.indexOf('\n');
      if (nl < 0) return;
      clearTimeout(timer);
      const address = out.slice(0, nl).trim();
      resolve({
        address,
        pid: child.pid,
        output: () => out,
        stop: (signal = 'SIGTERM') => { child.kill(signal); return exited; },
      });
    });
    exited.then(({ code }) => { clearTimeout(timer); reject(new Error(`quorvel-cli serve ended (${code}): ${err}`)); });
  });
}

export function windowAddress(address, caption) {
  return `${address}w/${encodeURIComponent(caption)}/`;
}

// A browser context for the face: clipboard allowed for the server's
// origin; pictures from the web answered with drawings, anything else off
// this machine refused.
export async function faceContext(browser, address) {
  const origin = new URL(address).origin;
  const context = await browser.newContext({ viewport: { width: 1600, height: 900 }, locale: 'zh-CN', timezoneId: 'Asia/Shanghai' });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
  await context.route((url) => url.origin !== origin, (route) => {
    const request = route.request();
    if (request.resourceType() === 'image') {
      return route.fulfill({ status: 200, contentType: 'image/svg+xml', body: pictureFor(request.url()) });
    }
    return route.abort('blockedbyclient');
  });
  return context;
}

// One plain HTTP request with the headers given as they are (Host too).
export function rawRequest(address, { method = 'GET', path, headers = {}, body = '' }) {
  const url = new URL(address);
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: url.port, method, path, headers, timeout: 10000 }, (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (d) => { text += d; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: text }));
    });
    req.on('timeout', () => req.destroy(new Error('timed out')));
    req.on('error', reject);
    req.end(body);
  });
}
