// The number core for the page: loads the WebAssembly module beside this file and gives its
// calculations and text rules JavaScript strings in and out. Nothing else of the page computes.
import createCore from './liquidlimit_core.mjs';

// The classes of a failure, in the order of the core's answer kinds (kind 0 is a text).
const failureClasses = ['EConvertError', 'EZeroDivide', 'EInvalidOp', 'EOverflow'];

// What the desktop's error box keeps of a long quote at either end before it measures the box.
const keptByTheBox = 160;

// Loads the module. `options` go to the emscripten module (under node, for instance, `wasmBinary`
// with the module's bytes, as node's fetch cannot read a file).
export async function loadCore(options = {}) {
    const m = await createCore(options);

    // Calls the core function `name` with the strings `texts`, each as a buffer and its length,
    // followed by the numbers `rest`, and reads its answer.
    const call = (name, texts, ...rest) => {
        const buffers = texts.map((text) => {
            const s = String(text);
            const at = m._ll_buffer(s.length);
            const units = m.HEAPU16.subarray(at >> 1, (at >> 1) + s.length);
            for (let i = 0; i < s.length; ++i) units[i] = s.charCodeAt(i);
            return [at, s.length];
        });
        const block = m[name](...buffers.flat(), ...rest);
        for (const [at] of buffers) m._ll_release(at);
        // The heap may have grown during the call: the views are taken afresh.
        const kind = m.HEAPU32[block >> 2];
        const length = m.HEAPU32[(block >> 2) + 1];
        const start = (block + 8) >> 1;
        let text = '';
        for (let i = 0; i < length; i += 8192) {
            text += String.fromCharCode(...m.HEAPU16.subarray(start + i, start + Math.min(length, i + 8192)));
        }
        m._ll_release(block);
        return kind === 0 ? { text } : { failure: failureClasses[kind - 1], message: text };
    };
    const separatorCode = (separator) => {
        const s = String(separator);
        if (s.length !== 1) throw new RangeError(`a decimal separator is one character, not '${s}'`);
        return s.charCodeAt(0);
    };

    return Object.freeze({
        flowIndex: (w2, w1, n2, n1, separator) =>
            call('_ll_flow_index', [w2, w1, n2, n1], separatorCode(separator)),
        intercept: (w2, slope, n2, separator) =>
            call('_ll_intercept', [w2, slope, n2], separatorCode(separator)),
        liquidLimit: (slope, intercept, separator) =>
            call('_ll_liquid_limit', [slope, intercept], separatorCode(separator)),
        typedDigits: (text) => call('_ll_typed_digits', [text]).text,
        errorBoxText: (message, kept = keptByTheBox) =>
            call('_ll_error_box_text', [message], kept).text,
    });
}
