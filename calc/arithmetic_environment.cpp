#include "calc/arithmetic_environment.h"

namespace calc {
inline namespace LL_CALC_PROVIDER {

void SetArithmeticEnvironment() noexcept {
    EnterExtendedEnvironment();
}

} // namespace LL_CALC_PROVIDER
} // namespace calc
