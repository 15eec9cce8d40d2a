// Loads the page's number core from the folder the build wrote it to, for the tests under node:
// the module's bytes are handed over, as node's fetch cannot read a file.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export async function loadCoreFrom(folder) {
    const { loadCore } = await import(pathToFileURL(path.resolve(folder, 'core.mjs')).href);
    const wasmBinary = await readFile(path.resolve(folder, 'liquidlimit_core.wasm'));
    return loadCore({ wasmBinary });
}
