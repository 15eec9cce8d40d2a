// A STAND-IN for the number core, computing in JavaScript doubles: it lets the page be built and
// tried before the WebAssembly core exists, and is deleted once the real core is merged. Its
// numbers are not the product's: they are rounded to doubles and written with 15 digits.
const persianZero = 0x06f0;
const arabicIndicZero = 0x0660;

export function typedDigits(text) {
    return text.replace(/[\u06f0-\u06f9\u0660-\u0669]/g, (c) => {
        const code = c.charCodeAt(0);
        return String(code >= persianZero ? code - persianZero : code - arabicIndicZero);
    });
}

class Failure extends Error {
    constructor(failure, message) {
        super(message);
        this.failure = failure;
    }
}

function read(text, separator) {
    const escaped = separator.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const pattern = new RegExp(`^\\s*[+-]?(\\d+(${escaped}\\d*)?|${escaped}\\d+)([eE][+-]?\\d+)?\\s*$`);
    if (!pattern.test(text)) {
        throw new Failure('EConvertError', `'${text}' is not a valid floating point value`);
    }
    return Number(text.trim().replace(separator, '.'));
}

function write(value, separator) {
    if (!Number.isFinite(value)) {
        throw new Failure(Number.isNaN(value) ? 'EInvalidOp' : 'EOverflow',
            Number.isNaN(value) ? 'Invalid floating point operation' : 'Floating point overflow');
    }
    return String(Number(value.toPrecision(15))).replace('.', separator);
}

function guarded(compute) {
    try {
        return { text: compute() };
    } catch (e) {
        if (e instanceof Failure) {
            return { failure: e.failure, message: e.message };
        }
        throw e;
    }
}

function divide(a, b) {
    if (b === 0) {
        throw a === 0 ? new Failure('EInvalidOp', 'Invalid floating point operation')
            : new Failure('EZeroDivide', 'Floating point division by zero');
    }
    return a / b;
}

function log10(x) {
    if (x < 0) {
        throw new Failure('EInvalidOp', 'Invalid floating point operation');
    }
    if (x === 0) {
        throw new Failure('EZeroDivide', 'Floating point division by zero');
    }
    return Math.log10(x);
}

export function errorBoxText(message) {
    const kept = 160;
    let text = message;
    const end = text.lastIndexOf("' is not a valid");
    if (text.startsWith("'") && end > 0 && end - 1 > 2 * kept + 1) {
        text = `'${text.slice(1, 1 + kept)}\u2026${text.slice(end - kept, end)}${text.slice(end)}`;
    }
    return text !== '' && text.charCodeAt(text.length - 1) > 0x2e ? `${text}.` : text;
}

export async function loadCore() {
    return {
        typedDigits,
        errorBoxText,
        flowIndex: (w2, w1, n2, n1, sep) => guarded(() => {
            const [a, b, c, d] = [read(w2, sep), read(w1, sep), read(n2, sep), read(n1, sep)];
            return write(divide(a - b, log10(divide(c, d))), sep);
        }),
        intercept: (w2, slope, n2, sep) => guarded(() => {
            const [a, s, n] = [read(w2, sep), read(slope, sep), read(n2, sep)];
            return write(a - s * log10(n), sep);
        }),
        liquidLimit: (slope, intercept, sep) => guarded(() => {
            const [s, c] = [read(slope, sep), read(intercept, sep)];
            return write(c + s * Math.log10(25), sep);
        }),
    };
}
