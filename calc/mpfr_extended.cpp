#include "calc/mpfr_extended.h"

#include <cstddef>
#include <cstring>
#include <mpfr.h>

namespace calc {
inline namespace mpfr_provider {

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// The precision of the x87's internal base-2 logarithm.
constexpr mpfr_prec_t kLogPrecision = 68;
static_assert(sizeof(mp_limb_t) == 8, "one MPFR limb holds the 64-bit significand");

// In MPFR's terms (significand in [1/2, 1)) the smallest denormal, 2^-16445, has exponent
// -16444, and the largest finite value lies below 2^16384.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;
// MPFR exponent of a value whose biased x87 exponent is 1, the smallest normal binade.
constexpr mpfr_exp_t kNormalEmin = -16381;

// An MPFR number whose one limb lives inside the object, so no step allocates.
class Scratch {
public:
    Scratch() { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, &limb_); }
    explicit Scratch(MpfrExtended x) : Scratch() { Load(x.Encoding()); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    mpfr_ptr get() { return value_; }

    MpfrExtended Store() const {
        ExtendedEncoding e;
        const bool negative = mpfr_signbit(value_) != 0;
        e.signAndExponent = negative ? MpfrExtended::kSign : 0;
        if (mpfr_nan_p(value_)) {
            // The x87's default NaN; no checked step lets one through.
            e.signAndExponent = 0xFFFF;
            e.significand = 0xC000000000000000;
        } else if (mpfr_inf_p(value_)) {
            e.signAndExponent |= 0x7FFF;
            e.significand = std::uint64_t{1} << 63;
        } else if (!mpfr_zero_p(value_)) {
            const mpfr_exp_t exponent = mpfr_get_exp(value_);
            const std::uint64_t limb =
                *static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value_));
            if (exponent >= kNormalEmin) {
                e.significand = limb;
                e.signAndExponent |= static_cast<std::uint16_t>(exponent - kNormalEmin + 1);
            } else {
                e.significand = limb >> (kNormalEmin - exponent);
            }
        }
        return MpfrExtended(e);
    }

private:
    void Load(ExtendedEncoding e) {
        const bool negative = (e.signAndExponent & MpfrExtended::kSign) != 0;
        const int biased = e.signAndExponent & 0x7FFF;
        const int sign = negative ? -1 : 1;
        if (biased == 0x7FFF) {
            const bool infinite = (e.significand << 1) == 0;
            mpfr_custom_init_set(value_, sign * (infinite ? MPFR_INF_KIND : MPFR_NAN_KIND), 0,
                                 kPrecision, &limb_);
        } else if (e.significand == 0) {
            mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, kPrecision, &limb_);
        } else if (biased == 0) {
            const int shift = std::countl_zero(e.significand);
            limb_ = e.significand << shift;
            mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, kNormalEmin - shift, kPrecision,
                                 &limb_);
        } else {
            // An encoding without the integer bit is never produced; it reads as its own value.
            const int shift = std::countl_zero(e.significand);
            limb_ = e.significand << shift;
            mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, biased + kNormalEmin - 1 - shift,
                                 kPrecision, &limb_);
        }
    }

    mp_limb_t limb_ = 0;
    mpfr_t value_{};
};

// An MPFR number of a wider significand, for the exact intermediates of the logarithm; its limbs
// live inside the object too.
template <mpfr_prec_t precision> class Wide {
public:
    Wide() { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, precision, limbs_); }
    Wide(const Wide&) = delete;
    Wide& operator=(const Wide&) = delete;

    mpfr_ptr get() { return value_; }

private:
    mp_limb_t limbs_[static_cast<std::size_t>((precision + 63) / 64)] = {};
    mpfr_t value_{};
};

// One step, rounded to the format: first to 64 bits in the exponent range, then once more to
// the shorter significand of a denormal, which the ternary value keeps from rounding twice.
template <typename Step> MpfrExtended Rounded(MpfrExtended a, MpfrExtended b, Step step) {
    Scratch x(a);
    Scratch y(b);
    Scratch z;
    const int ternary = step(z.get(), x.get(), y.get(), MPFR_RNDN);
    mpfr_subnormalize(z.get(), ternary, MPFR_RNDN);
    return z.Store();
}

} // namespace

MpfrExtended::MpfrExtended(long double x) {
    Scratch z;
    const int ternary = mpfr_set_ld(z.get(), x, MPFR_RNDN);
    mpfr_subnormalize(z.get(), ternary, MPFR_RNDN);
    *this = z.Store();
}

MpfrExtended::operator long double() const {
    Scratch x(*this);
    return mpfr_get_ld(x.get(), MPFR_RNDN);
}

MpfrExtended operator+(MpfrExtended a, MpfrExtended b) {
    return Rounded(a, b, mpfr_add);
}

MpfrExtended operator-(MpfrExtended a, MpfrExtended b) {
    return Rounded(a, b, mpfr_sub);
}

MpfrExtended operator*(MpfrExtended a, MpfrExtended b) {
    return Rounded(a, b, mpfr_mul);
}

MpfrExtended operator/(MpfrExtended a, MpfrExtended b) {
    return Rounded(a, b, mpfr_div);
}

bool operator==(MpfrExtended a, MpfrExtended b) {
    Scratch x(a);
    Scratch y(b);
    return mpfr_equal_p(x.get(), y.get()) != 0;
}

bool operator<(MpfrExtended a, MpfrExtended b) {
    Scratch x(a);
    Scratch y(b);
    return mpfr_less_p(x.get(), y.get()) != 0;
}

MpfrExtended RoundedLog10(MpfrExtended x) {
    // The constant FLDLG2 loads: log10(2) rounded to nearest at 64 bits.
    static const MpfrExtended kLog10Of2 = [] {
        Scratch two(MpfrExtended{2});
        Scratch constant;
        mpfr_log10(constant.get(), two.get(), MPFR_RNDN);
        return constant.Store();
    }();
    Scratch argument(x);
    Scratch factor(kLog10Of2);
    Wide<kLogPrecision> logarithm;
    mpfr_log2(logarithm.get(), argument.get(), MPFR_RNDN);
    // 68 bits times 64 bits is exact in 132, so the product is rounded once, to the format. Its
    // magnitude lies between about 2^-66 and 2^13, far inside the range: no denormal can come of
    // it, but it is rounded as every other step is.
    Wide<kLogPrecision + kPrecision> product;
    mpfr_mul(product.get(), logarithm.get(), factor.get(), MPFR_RNDN);
    Scratch result;
    const int ternary = mpfr_set(result.get(), product.get(), MPFR_RNDN);
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return result.Store();
}

void LibraryLeadingDigits(MpfrExtended magnitude, LeadingDigits& out) {
    Scratch x(magnitude);
    // 19 digits cut toward zero, and whether cutting lost anything: cut toward zero and up
    // give the same digits exactly when nothing non-zero follows them.
    char down[kExactDigits + 8];
    char up[kExactDigits + 8];
    mpfr_exp_t exponent = 0;
    mpfr_exp_t upExponent = 0;
    mpfr_get_str(down, &exponent, 10, kExactDigits + 1, x.get(), MPFR_RNDZ);
    mpfr_get_str(up, &upExponent, 10, kExactDigits + 1, x.get(), MPFR_RNDU);
    for (int i = 0; i < kExactDigits + 1; ++i) {
        out.Push(static_cast<unsigned>(down[i] - '0'));
    }
    out.sticky = exponent != upExponent || std::strcmp(down, up) != 0;
    out.exponent = static_cast<int>(exponent);
}

void SetArithmeticEnvironment() noexcept {
    mpfr_set_emin(kEmin);
    mpfr_set_emax(kEmax);
}

} // namespace mpfr_provider
} // namespace calc
