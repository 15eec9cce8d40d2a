#pragma once

#include <cfloat>

namespace calc {

// Every value the calculator touches lives in the 80-bit x87 extended format: a 64-bit
// significand with explicit integer bit and a 15-bit exponent. The results shown to the user
// depend on its exact rounding, so a build that would silently compute in another format must
// not compile at all.
using Extended = long double;

#if !(defined(__x86_64__) || defined(__i386__)) || !(defined(__GNUC__) || defined(__clang__))
#error "The liquid-limit calculator needs GCC or Clang on x86 for the 80-bit x87 extended type."
#endif
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "long double is not the 80-bit x87 extended format on this target; the "
              "calculator's results would differ in the last digits");

} // namespace calc
