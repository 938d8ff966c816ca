// Where things are: the repository, its data folder and the program folder.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export const testsDir = path.resolve(here, '..');
export const repoRoot = path.resolve(testsDir, '..', '..');
export const fixturesDir = path.join(testsDir, 'fixtures');
export const repoFilesDir = path.join(repoRoot, 'files');

// The program folder holds quorvel-cli and a copy of files/.
export const binDir = path.resolve(repoRoot, process.env.QUORVEL_BIN_DIR || 'build/dev/bin');
