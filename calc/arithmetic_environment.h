#pragma once

namespace calc {

// Puts the floating-point unit into the state every calculation assumes: round to nearest,
// full 64-bit significand, all exceptions masked and no flag pending. Failures are found by
// explicit checks around each arithmetic step, never by hardware traps, so nothing here can
// interrupt the program.
void SetArithmeticEnvironment() noexcept;

} // namespace calc
