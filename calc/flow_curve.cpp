/*
 * Computes the flow line's slope, intercept and liquid limit, each going from field texts through
 * checked steps back to text. A result reaches the next calculation as text, so that one works
 * with the written digits and not the full binary value. A failure in any step leaves as an
 * exception before anything is written.
 */
#include "calc/flow_curve.h"

#include "calc/arithmetic_environment.h"
#include "calc/checked_steps.h"
#include "calc/read_number.h"
#include "calc/write_number.h"

namespace calc {
inline namespace LL_CALC_PROVIDER {

std::u16string FlowIndex(std::u16string_view omega2, std::u16string_view omega1,
                         std::u16string_view n2, std::u16string_view n1,
                         const NumberFormat& format) {
    SetArithmeticEnvironment();
    const Extended w2 = ReadNumber(omega2, format);
    const Extended w1 = ReadNumber(omega1, format);
    const Extended blows2 = ReadNumber(n2, format);
    const Extended blows1 = ReadNumber(n1, format);
    // Equal blow counts pass here with ratio 1 and logarithm 0; the last division then raises
    // EZeroDivide, or EInvalidOp if the moistures are equal too.
    const Extended ratio = Divide(blows2, blows1);
    const Extended logRatio = Log10(ratio);
    const Extended rise = Subtract(w2, w1);
    return WriteNumber(Divide(rise, logRatio), format);
}

std::u16string Intercept(std::u16string_view omega2, std::u16string_view slope,
                         std::u16string_view n2, const NumberFormat& format) {
    SetArithmeticEnvironment();
    const Extended w2 = ReadNumber(omega2, format);
    const Extended s = ReadNumber(slope, format);
    const Extended blows2 = ReadNumber(n2, format);
    const Extended logBlows = Log10(blows2);
    const Extended rise = Multiply(s, logBlows);
    return WriteNumber(Subtract(w2, rise), format);
}

std::u16string LiquidLimit(std::u16string_view slope, std::u16string_view intercept,
                           const NumberFormat& format) {
    SetArithmeticEnvironment();
    const Extended s = ReadNumber(slope, format);
    const Extended c = ReadNumber(intercept, format);
    // With slope -10 and intercept 60 the rise is about -13.98, giving about 46.02.
    const Extended rise = Multiply(s, Log10(Extended{25}));
    return WriteNumber(Add(c, rise), format);
}

} // namespace LL_CALC_PROVIDER
} // namespace calc
