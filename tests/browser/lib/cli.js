// quorvel-cli, the program's windows without a screen.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { binDir } from './paths.js';

export const cliPath = path.join(binDir, 'quorvel-cli');

// Why the command-line tests cannot run, or false.
export function cliMissing() {
  try {
    fs.accessSync(cliPath, fs.constants.X_OK);
  } catch {
    return `quorvel-cli not built at ${cliPath} (build it, or set QUORVEL_BIN_DIR to the program folder)`;
  }
  if (!fs.existsSync(path.join(binDir, 'files'))) return `no files/ folder beside ${cliPath}`;
  return false;
}

function run(args) {
  return execFileSync(cliPath, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], timeout: 30000 });
}

// [{ caption, title }] in the program's order.
export function listWindows() {
  return run(['list']).split(/\r?\n/).filter(Boolean).map((line) => {
    const [caption, title = ''] = line.split('\t');
    return { caption, title };
  });
}

// Writes the window's preview page into dir/files and returns its path.
export function preview(caption, dir, settings = []) {
  const out = run(['preview', caption, ...settings, '--dir', dir]).trim().split(/\r?\n/).pop();
  return out;
}

export function generate(caption, settings = []) {
  return run(['generate', caption, ...settings]);
}

// Acts on a window as a user would (NAME=VALUE, click:NAME), in program folder dir.
export function runWindow(caption, actions, dir) {
  return run(['run', caption, ...actions, '--dir', dir]);
}
