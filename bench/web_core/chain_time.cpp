// The native MPFR build's time for the worked example's three calculations, as the page's
// benchmark compares the module with it: the best of five rounds of many chains, printed in
// nanoseconds per chain. A figure, never a pass or fail.

#include "calc/arithmetic_environment.h"
#include "calc/flow_curve.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    calc::SetArithmeticEnvironment();
    const long chains = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    double best = 1e300;
    std::size_t sink = 0;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < chains; ++i) {
            const std::u16string slope = calc::FlowIndex(u"40", u"50", u"100", u"10");
            const std::u16string intercept = calc::Intercept(u"40", slope, u"100");
            sink += calc::LiquidLimit(slope, intercept).size();
        }
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / static_cast<double>(chains));
    }
    std::printf("%.0f\n", sink > 0 ? best : 0.0);
    return 0;
}
