// A calculation's time in the page's module under node against the native MPFR build: the
// worked example's three calculations through the wrapper (what the page pays, the copying of
// the texts included), the best of five rounds, beside the native figure measured in the same
// run. Figures only, never a pass or fail.
//
//   node bench/web_core/chain_time.mjs CORE_FOLDER NATIVE_TIMER [CHAINS]
import { execFileSync } from 'node:child_process';
import { loadCoreFrom } from '../../tests/web_core/load_core.mjs';

const [coreFolder, nativeTimer, chains = '20000'] = process.argv.slice(2);
const started = performance.now();
const core = await loadCoreFrom(coreFolder);
const loaded = performance.now() - started;

let best = Infinity;
for (let round = 0; round < 5; ++round) {
    const start = performance.now();
    for (let i = 0; i < Number(chains); ++i) {
        const slope = core.flowIndex('40', '50', '100', '10', '.').text;
        const intercept = core.intercept('40', slope, '100', '.').text;
        if (core.liquidLimit(slope, intercept, '.').text !== '46.0205999132796') {
            throw new Error('the worked example came out wrong');
        }
    }
    best = Math.min(best, ((performance.now() - start) * 1e6) / Number(chains));
}
const native = Number(execFileSync(nativeTimer, [chains], { encoding: 'utf8' }));
const us = (ns) => (ns / 1000).toFixed(2);
console.log(`web core bench: module loaded in ${loaded.toFixed(1)} ms; the worked example's three ` +
            `calculations ${us(best)} µs in the module under node, ${us(native)} µs natively ` +
            `(MPFR), ratio ${(best / native).toFixed(2)}`);
