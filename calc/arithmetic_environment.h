#pragma once

// SetArithmeticEnvironment() puts the arithmetic into the state every calculation assumes. For
// the x87: round to nearest, full 64-bit significand, all exceptions masked and no flag pending.
// For MPFR: the x87's exponent range. Failures are found by explicit checks around each
// arithmetic step, never by hardware traps, so nothing here can interrupt the program. Each
// calculation calls it first, since other code in the process may have changed the state since
// the last one. The provider's header declares it.

#include "calc/extended.h"
