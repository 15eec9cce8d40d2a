// The same calculations through the page's module under node and through the native MPFR build:
// random cases from a fixed seed and the edge cases of the number texts, as chains of the three
// calculations the way the page makes them (a result read back as the next one's text). Every
// text and every failure with its message must be the same.
//
//   node tests/web_core/differential.mjs CORE_FOLDER NATIVE_PROGRAM [CHAINS]
import { spawnSync } from 'node:child_process';
import { loadCoreFrom } from './load_core.mjs';

const [coreFolder, nativeProgram, chainCount = '3000'] = process.argv.slice(2);
if (!coreFolder || !nativeProgram) {
    console.error('usage: differential.mjs CORE_FOLDER NATIVE_PROGRAM [CHAINS]');
    process.exit(2);
}
const core = await loadCoreFrom(coreFolder);

// A small generator of its own (mulberry32), so that the cases are the same on every machine.
let seed = 0x21c0de;
const random = () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const below = (n) => Math.floor(random() * n);
const pick = (items) => items[below(items.length)];
const digits = (n) => Array.from({ length: n }, () => String(below(10))).join('');

const separators = ['.', ',', '\u066B'];
// Texts at the edges of what is read: blanks, signs, a lone separator, the ends of the extended
// range and of the exponent, digits of other scripts, a separator of another region. "." stands
// for the decimal separator of the case.
const edges = ['', ' ', '.', '-', '+', '+.5', '-.', '0', '-0', '00', '1e', '1E+', '1e-', '.e5',
               'E5', '1e4932', '1.18973149535723e4932', '1.2e4932', '1e4933', '1e5000', '1e-4951',
               '1e-5000', '3.6e-4951', '1e499', '1e500', '1e0500', '9'.repeat(40), '0.000123',
               '123456789012345678', '12 3', '1\t2', 'abc', ' 12 ', '1,5', '1.5', '1\u066B5',
               '\u06F1\u06F2', '\u0661\u0662', '12\u0628' + '3', '-13.9794000867204', '25', '100',
               '10', '1', '-1', '1e-3', '0.5', '2.5e-7', '1e15', '1e16', '.0000000000000000001'];

// A number text of random shape: how many digits, where the separator is, the exponent.
function randomNumber() {
    let text = pick(['', '', '', '-', '+']) + digits(below(22));
    if (random() < 0.7) text += '.' + digits(below(22));
    if (random() < 0.3) {
        const magnitude = pick([below(10), below(100), below(5000), 4900 + below(60)]);
        text += pick(['e', 'E']) + pick(['', '-', '+']) + String(magnitude);
    }
    if (random() < 0.05) text = ' '.repeat(below(3)) + text + ' '.repeat(below(3));
    return text;
}

function randomText(separator) {
    const raw = random() < 0.15 ? pick(edges) : randomNumber();
    // Most texts use the case's own separator; some keep "." in a region of another.
    return random() < 0.9 ? raw.replaceAll('.', separator) : raw;
}

// The calls of one chain, each with what the module answered; a result read back into the next.
function chain() {
    const separator = pick(separators);
    const [w1, n1, w2, n2] = [randomText(separator), randomText(separator), randomText(separator),
                              randomText(separator)];
    const calls = [];
    const run = (operation, texts, calculate) => {
        const answer = calculate(...texts, separator);
        calls.push({ operation, texts: [...texts, separator], answer });
        return answer.text ?? randomText(separator);
    };
    const slope = run('F', [w2, w1, n2, n1], core.flowIndex);
    const intercept = run('I', [w2, slope, n2], core.intercept);
    run('L', [slope, intercept], core.liquidLimit);
    return calls;
}

const hex = (text) => Array.from({ length: text.length },
                                 (_, i) => text.charCodeAt(i).toString(16).toUpperCase().padStart(4, '0')).join('');
const calls = Array.from({ length: Number(chainCount) }, chain).flat();
const native = spawnSync(nativeProgram, {
    input: calls.map((c) => [c.operation, ...c.texts.map(hex)].join('\t') + '\n').join(''),
    encoding: 'utf8',
    maxBuffer: 1 << 28,
});
if (native.status !== 0) {
    console.error(`differential: ${nativeProgram} failed: ${native.stderr || native.error}`);
    process.exit(1);
}
const answers = native.stdout.split('\n');
const show = (texts) => texts.map((t) => JSON.stringify(t)).join(', ');
const counts = { text: 0, EConvertError: 0, EZeroDivide: 0, EInvalidOp: 0, EOverflow: 0 };
let differences = 0;
calls.forEach((call, i) => {
    const { answer } = call;
    const expected = answer.text !== undefined ? `T\t${hex(answer.text)}` : `${answer.failure}\t${hex(answer.message)}`;
    counts[answer.failure ?? 'text'] += 1;
    if (answers[i] !== expected) {
        differences += 1;
        if (differences <= 20) {
            console.error(`differential: ${call.operation}(${show(call.texts)}): module ${JSON.stringify(answer)}, native ${answers[i]}`);
        }
    }
});
console.log(`differential: ${calls.length} calculations (${Object.entries(counts).map(([k, v]) => `${v} ${k}`).join(', ')}), ` +
            `${differences} differences between the module and the native MPFR build`);
process.exit(differences === 0 ? 0 : 1);
