#pragma once

// The arithmetic steps of the flow-line calculations, each checked on the spot so that a
// failure is raised by the step that causes it. The floating-point unit runs with every
// exception masked; these checks stand in for the traps. Operands are finite: every value comes
// from ReadNumber or from an earlier checked step.

#include "calc/extended.h"
#include "calc/failures.h"

#include <cmath>

namespace calc {

inline Extended Divide(Extended dividend, Extended divisor) {
    if (divisor == 0) {
        if (dividend == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    const Extended quotient = dividend / divisor;
    if (std::isinf(quotient)) {
        throw EOverflow();
    }
    return quotient;
}

inline Extended Multiply(Extended a, Extended b) {
    const Extended product = a * b;
    if (std::isinf(product)) {
        throw EOverflow();
    }
    return product;
}

inline Extended Add(Extended a, Extended b) {
    const Extended sum = a + b;
    if (std::isinf(sum)) {
        throw EOverflow();
    }
    return sum;
}

inline Extended Subtract(Extended a, Extended b) {
    const Extended difference = a - b;
    if (std::isinf(difference)) {
        throw EOverflow();
    }
    return difference;
}

// log10(x) as log10(2) * log2(x) in one FYL2X, the x87's own logarithm step. The C library's
// log10l takes another route and can differ in the last bit, which shows in the 15th digit.
inline Extended Log10(Extended x) {
    if (x == 0) {
        throw EZeroDivide();
    }
    if (x < 0) {
        throw EInvalidOp();
    }
    Extended log10Of2;
    asm("fldlg2" : "=t"(log10Of2));
    Extended result;
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(log10Of2) : "st(1)");
    return result;
}

} // namespace calc
