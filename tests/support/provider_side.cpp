// One side of tests/support/provider_side.h; LL_SIDE names the provider it is compiled against.

#include "tests/support/provider_side.h"

#include "calc/arithmetic_environment.h"
#include "calc/checked_steps.h"
#include "calc/flow_curve.h"
#include "calc/read_number.h"
#include "calc/write_number.h"

namespace calc_test {

namespace {

using calc::Extended;

// The step is a template argument, not a parameter, so that each instantiation is a plain function
// whose address fits a Provider member.
template <Extended (*step)(Extended, Extended)>
Outcome Binary(ExtendedEncoding a, ExtendedEncoding b) {
    try {
        return {calc::EncodingOf(step(calc::FromEncoding(a), calc::FromEncoding(b))), {}};
    } catch (const calc::Failure& f) {
        // The value is left value-initialized, so two failed outcomes are equal exactly when their
        // messages are.
        return {{}, f.message()};
    }
}

Outcome Log10(ExtendedEncoding x) {
    try {
        return {calc::EncodingOf(calc::Log10(calc::FromEncoding(x))), {}};
    } catch (const calc::Failure& f) {
        return {{}, f.message()};
    }
}

Outcome Read(std::u16string_view text, char16_t separator) {
    try {
        return {calc::EncodingOf(calc::ReadNumber(text, calc::NumberFormat{separator})), {}};
    } catch (const calc::Failure& f) {
        return {{}, f.message()};
    }
}

// Nothing is caught here: the result has no place for a failure, so an exception would reach the
// caller.
std::u16string Write(ExtendedEncoding x, char16_t separator) {
    return calc::WriteNumber(calc::FromEncoding(x), calc::NumberFormat{separator});
}

// The calculation runs before this returns, which lets the callers' lambdas capture their
// arguments by reference.
template <typename Calculation> TextOutcome Text(Calculation calculation) {
    try {
        return {calculation(), {}};
    } catch (const calc::Failure& f) {
        return {{}, f.message()};
    }
}

// The second test's values come before the first's; all four share one type, so a swap would
// compile.
TextOutcome FlowIndex(std::u16string_view omega2, std::u16string_view omega1,
                      std::u16string_view n2, std::u16string_view n1) {
    return Text([&] { return calc::FlowIndex(omega2, omega1, n2, n1); });
}

TextOutcome Intercept(std::u16string_view omega2, std::u16string_view slope,
                      std::u16string_view n2) {
    return Text([&] { return calc::Intercept(omega2, slope, n2); });
}

TextOutcome LiquidLimit(std::u16string_view slope, std::u16string_view intercept) {
    return Text([&] { return calc::LiquidLimit(slope, intercept); });
}

#define LL_STRINGIFY2(x) #x
// The extra level expands LL_SIDE before # applies; LL_STRINGIFY2 alone would give the text
// "LL_SIDE".
#define LL_STRINGIFY(x) LL_STRINGIFY2(x)

} // namespace

// The entries are positional and must follow the order of Provider's members: the four binary
// steps share one type, so exchanging two would go unnoticed by the compiler. None of the wrappers
// sets the arithmetic environment; that is left to whoever calls setEnvironment.
extern const Provider LL_SIDE = {
    LL_STRINGIFY(LL_SIDE),
    [] { calc::SetArithmeticEnvironment(); },
    Binary<calc::Divide>,
    Binary<calc::Multiply>,
    Binary<calc::Add>,
    Binary<calc::Subtract>,
    Log10,
    Read,
    Write,
    FlowIndex,
    Intercept,
    LiquidLimit,
};

} // namespace calc_test
