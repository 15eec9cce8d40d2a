#pragma once

// The arithmetic steps of the flow-line calculations, each checked on the spot so that a
// failure is raised by the step that causes it. The arithmetic runs with every exception
// masked; these checks stand in for the traps. Operands are finite: every value comes from
// ReadNumber or from an earlier checked step.

#include "calc/extended.h"
#include "calc/failures.h"

namespace calc {
inline namespace LL_CALC_PROVIDER {

inline Extended Divide(Extended dividend, Extended divisor) {
    if (divisor == Extended{0}) {
        if (dividend == Extended{0}) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    const Extended quotient = dividend / divisor;
    if (IsInfinite(quotient)) {
        throw EOverflow();
    }
    return quotient;
}

inline Extended Multiply(Extended a, Extended b) {
    const Extended product = a * b;
    if (IsInfinite(product)) {
        throw EOverflow();
    }
    return product;
}

inline Extended Add(Extended a, Extended b) {
    const Extended sum = a + b;
    if (IsInfinite(sum)) {
        throw EOverflow();
    }
    return sum;
}

inline Extended Subtract(Extended a, Extended b) {
    const Extended difference = a - b;
    if (IsInfinite(difference)) {
        throw EOverflow();
    }
    return difference;
}

// log10(2) * log2(x), the x87's own logarithm step (FLDLG2, FYL2X) or its once-rounded value.
// The C library's log10l takes another route and can differ in the last bit, which shows in the
// 15th digit.
inline Extended Log10(Extended x) {
    if (x == Extended{0}) {
        throw EZeroDivide();
    }
    if (x < Extended{0}) {
        throw EInvalidOp();
    }
    return RoundedLog10(x);
}

} // namespace LL_CALC_PROVIDER
} // namespace calc
