// The three preview pages and a stand-in for the program's "show in preview
// page": the marker is replaced by the content, the result is written next
// to the source page as GBK (GB18030 for characters outside GBK).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { repoFilesDir, fixturesDir } from './paths.js';

export const PAGES = {
  shop: { source: 'Quorvel-淘宝网.html', output: 'Quorvel-淘宝网2.html', marker: '这里是自定主内容', column: 950 },
  tmall: { source: '首页-Quorvel-天猫.html', output: '首页-Quorvel-天猫2.html', marker: '这里是自定义内容', column: 990 },
  bare: { source: 'html代码预览.html', output: 'html代码预览2.html', marker: '这里是自定义内容', column: null },
};

export function toGbk(text) {
  return execFileSync('iconv', ['-f', 'UTF-8', '-t', 'GB18030'], { input: Buffer.from(text, 'utf8') });
}

export function fromGbk(bytes) {
  return new TextDecoder('gb18030').decode(bytes);
}

export function readFixture(name) {
  return fs.readFileSync(path.join(fixturesDir, name), 'utf8');
}

// A private copy of a data folder, so tests never write into the source
// tree or the build.
export function copyFilesDir(from = repoFilesDir) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-preview-'));
  fs.cpSync(from, path.join(dir, 'files'), { recursive: true });
  return dir;
}

function replaceAll(bytes, marker, content) {
  const parts = [];
  let from = 0;
  for (;;) {
    const at = bytes.indexOf(marker, from);
    if (at < 0) break;
    parts.push(bytes.subarray(from, at), content);
    from = at + marker.length;
  }
  parts.push(bytes.subarray(from));
  return Buffer.concat(parts);
}

// Writes the output page of `kind` with `content` (UTF-8 text, LF or CR LF)
// into dir/files and returns its path.
export function writePreview(dir, kind, content) {
  const page = PAGES[kind];
  const filesDir = path.join(dir, 'files');
  const source = fs.readFileSync(path.join(filesDir, page.source));
  const body = toGbk(content.replace(/\r?\n/g, '\r\n'));
  const out = path.join(filesDir, page.output);
  fs.writeFileSync(out, replaceAll(source, toGbk(page.marker), body));
  return out;
}
