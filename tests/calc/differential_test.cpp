// The two providers of the extended type side by side: the x87 and MPFR. Every checked step and
// the reading and writing of texts must give the same bits and the same failures; the logarithm
// may differ in its last bit (MPFR cannot follow FYL2X's internal logarithm everywhere), and how
// often it does, and how often that changes a shown text, is printed and bounded.

#include "tests/support/fuzz_input.h"
#include "tests/support/provider_side.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using calc_test::ExtendedEncoding;
using calc_test::Outcome;
using calc_test::Provider;

const Provider& kX87 = calc_test::x87;
const Provider& kMpfr = calc_test::mpfr;

std::string Show(ExtendedEncoding e) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04X:%016llX", e.signAndExponent,
                  static_cast<unsigned long long>(e.significand));
    return buffer;
}

std::string Show(const Outcome& o) {
    if (!o.failure.empty()) {
        return "failure '" + std::string(o.failure.begin(), o.failure.end()) + "'";
    }
    return Show(o.value);
}

std::string Narrow(const std::u16string& text) {
    std::string out;
    for (const char16_t c : text) {
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

constexpr std::uint16_t kSign = 0x8000;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// Operands drawn across the whole format, with extra weight at its edges: zeros of both signs,
// denormals, the smallest normals, ordinary magnitudes, the largest values, and a partner close
// to the first operand so that sums and differences cancel.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    ExtendedEncoding Next() {
        const std::uint16_t sign = (random_() & 1) != 0 ? kSign : 0;
        const std::uint64_t bits = random_();
        switch (random_() % 10) {
        case 0: // zero
            return {0, sign};
        case 1: { // denormal, sometimes with only a few low bits
            const std::uint64_t significand =
                (random_() % 4 == 0) ? bits >> (random_() % 64) : bits & ~kIntegerBit;
            return {significand == 0 ? 1 : significand & ~kIntegerBit, sign};
        }
        case 2: // around the smallest normal
            return {bits | kIntegerBit, static_cast<std::uint16_t>(sign | (1 + random_() % 64))};
        case 3: // around the largest finite values
            return {bits | kIntegerBit,
                    static_cast<std::uint16_t>(sign | (0x7FFE - random_() % 64))};
        case 4: { // the boundaries themselves, give or take an ulp
            static constexpr ExtendedEncoding kEdges[] = {
                {1, 0},
                {0x7FFFFFFFFFFFFFFF, 0},
                {kIntegerBit, 1},
                {kIntegerBit | 1, 1},
                {~std::uint64_t{0}, 0x7FFE},
                {~std::uint64_t{0} - 1, 0x7FFE},
                {kIntegerBit, 0x3FFF},
                {~std::uint64_t{0}, 0x3FFE},
                {kIntegerBit, 0x7FFE},
                {kIntegerBit, 0x3FFF + 63},
            };
            const ExtendedEncoding e = kEdges[random_() % std::size(kEdges)];
            return {e.significand, static_cast<std::uint16_t>(e.signAndExponent | sign)};
        }
        default: // any normal value
            return {bits | kIntegerBit,
                    static_cast<std::uint16_t>(sign | (1 + random_() % 0x7FFE))};
        }
    }

    // A partner for a: mostly independent, sometimes a near neighbour in value or in binade.
    ExtendedEncoding Partner(ExtendedEncoding a) {
        if (random_() % 4 != 0 || (a.signAndExponent & 0x7FFF) == 0) {
            return Next();
        }
        ExtendedEncoding b = a;
        if ((random_() & 1) != 0) {
            b.significand ^= random_() >> (random_() % 63 + 1);
            b.significand |= kIntegerBit;
        } else {
            const int shift = static_cast<int>(random_() % 70);
            const int exponent = (a.signAndExponent & 0x7FFF) - shift;
            b.signAndExponent = static_cast<std::uint16_t>((a.signAndExponent & kSign) |
                                                           (exponent > 0 ? exponent : 1));
            b.significand = random_() | kIntegerBit;
        }
        if ((random_() & 1) != 0) {
            b.signAndExponent ^= kSign;
        }
        return b;
    }

private:
    std::mt19937_64 random_;
};

class Differential : public testing::Test {
protected:
    void SetUp() override {
        kX87.setEnvironment();
        kMpfr.setEnvironment();
    }
};

TEST_F(Differential, EveryCheckedStepGivesTheSameBitsAndFailures) {
    struct Step {
        const char* name;
        Outcome (*Provider::*run)(ExtendedEncoding, ExtendedEncoding);
    };
    const Step steps[] = {{"divide", &Provider::divide},
                          {"multiply", &Provider::multiply},
                          {"add", &Provider::add},
                          {"subtract", &Provider::subtract}};
    OperandSource source(20261221);
    int reported = 0;
    long differences = 0;
    constexpr int kPairs = 1'000'000;
    for (int i = 0; i < kPairs; ++i) {
        const ExtendedEncoding a = source.Next();
        const ExtendedEncoding b = source.Partner(a);
        for (const Step& step : steps) {
            const Outcome x87 = (kX87.*step.run)(a, b);
            const Outcome mpfr = (kMpfr.*step.run)(a, b);
            if (x87 != mpfr) {
                ++differences;
                if (reported++ < 10) {
                    ADD_FAILURE() << step.name << " " << Show(a) << ", " << Show(b) << ": x87 "
                                  << Show(x87) << ", MPFR " << Show(mpfr);
                }
            }
        }
    }
    EXPECT_EQ(differences, 0) << "of " << kPairs << " operand pairs";
}

// Distance in units in the last place between two finite values of one sign.
// The encodings of one sign, read as integers, are in the order of their values.
std::uint64_t UlpsApart(ExtendedEncoding a, ExtendedEncoding b) {
    __extension__ typedef unsigned __int128 U128;
    const auto key = [](ExtendedEncoding e) {
        return (static_cast<U128>(e.signAndExponent & 0x7FFF) << 63) +
               (e.significand & ~kIntegerBit);
    };
    const U128 ka = key(a);
    const U128 kb = key(b);
    return static_cast<std::uint64_t>(ka > kb ? ka - kb : kb - ka);
}

// On the x87 measured, the providers agree on 19,659 of these arguments (98.3%), and on 19,581
// (97.9%) when the exact log2 is multiplied by the constant.
TEST_F(Differential, Log10IsWithinOneUlpAndMostlyTheSameBits) {
    std::mt19937_64 random(4242);
    constexpr int kArguments = 20'000;
    int same = 0;
    int textsDiffer = 0;
    for (int i = 0; i < kArguments; ++i) {
        // Positive normals of every binade, a fifth of them within a few binades of 1 where the
        // logarithm is small and its rounding most delicate.
        const int exponent = (i % 5 == 0) ? 0x3FFF - 4 + static_cast<int>(random() % 8)
                                          : 1 + static_cast<int>(random() % 0x7FFE);
        const ExtendedEncoding x{random() | kIntegerBit, static_cast<std::uint16_t>(exponent)};
        const Outcome x87 = kX87.log10(x);
        const Outcome mpfr = kMpfr.log10(x);
        ASSERT_TRUE(x87.failure.empty() && mpfr.failure.empty()) << Show(x);
        ASSERT_EQ(x87.value.signAndExponent & kSign, mpfr.value.signAndExponent & kSign) << Show(x);
        ASSERT_LE(UlpsApart(x87.value, mpfr.value), 1U)
            << Show(x) << ": x87 " << Show(x87) << ", MPFR " << Show(mpfr);
        same += x87.value == mpfr.value ? 1 : 0;
        textsDiffer += kX87.write(x87.value, u'.') != kMpfr.write(mpfr.value, u'.') ? 1 : 0;
    }
    std::printf("log10: the providers agree bit for bit on %d of %d arguments (%.2f%%); the "
                "shown texts differ for %d\n",
                same, kArguments, 100.0 * same / kArguments, textsDiffer);
    RecordProperty("log10_same_bits", same);
    RecordProperty("log10_texts_differ", textsDiffer);
    EXPECT_GE(same, 19'600) << "of " << kArguments << " arguments";
    // Zero, negative and denormal arguments fail or succeed alike.
    for (const ExtendedEncoding x :
         {ExtendedEncoding{0, 0}, ExtendedEncoding{0, kSign},
          ExtendedEncoding{kIntegerBit, 0x3FFF | kSign}, ExtendedEncoding{1, 0},
          ExtendedEncoding{kIntegerBit, 0x3FFF}, ExtendedEncoding{kIntegerBit, 0x3FFF + 40}}) {
        EXPECT_EQ(kX87.log10(x), kMpfr.log10(x)) << Show(x);
    }
}

// The whole numbers, blow counts among them. On the x87 measured the providers agree on 981,738
// of the first million (98.17%), and on 975,896 (97.59%) when the exact log2 is multiplied by
// the constant.
TEST_F(Differential, Log10OfTheWholeNumbersToAMillion) {
    constexpr int kLast = 1'000'000;
    int same = 0;
    for (int n = 1; n <= kLast; ++n) {
        const int shift = std::countl_zero(static_cast<std::uint64_t>(n));
        const ExtendedEncoding x{static_cast<std::uint64_t>(n) << shift,
                                 static_cast<std::uint16_t>(0x3FFF + 63 - shift)};
        same += kX87.log10(x) == kMpfr.log10(x) ? 1 : 0;
    }
    std::printf("log10 of 1..%d: the providers agree bit for bit on %d (%.2f%%)\n", kLast, same,
                100.0 * same / kLast);
    RecordProperty("log10_whole_numbers_same_bits", same);
    EXPECT_GE(same, 981'000) << "of " << kLast << " whole numbers";
}

// Texts as a laboratory types them, and every shape around them: blanks, signs, separators,
// long digit runs, exponents up to the ends of the range and past them.
std::u16string FieldText(std::mt19937_64& random) {
    static constexpr char16_t kOdd[] = {u'x', u'\t', u'\u06F1', u'-', u'e', u'.', u','};
    const auto digits = [&](std::u16string& out, std::uint64_t count) {
        for (std::uint64_t k = 0; k < count; ++k) {
            out += static_cast<char16_t>(u'0' + random() % 10);
        }
    };
    std::u16string text;
    text.append(random() % 8 == 0 ? random() % 3 : 0, u' ');
    if (random() % 4 == 0) {
        text += (random() & 1) != 0 ? u'-' : u'+';
    }
    const std::uint64_t lengthClass = random() % 8;
    digits(text, lengthClass == 0 ? 0 : lengthClass < 6 ? random() % 4 : random() % 30);
    if (random() % 3 != 0) {
        text += (random() % 16 == 0) ? u',' : u'.';
        digits(text, lengthClass == 7 ? random() % 30 : random() % 16);
    }
    if (random() % 4 == 0) {
        text += (random() & 1) != 0 ? u'E' : u'e';
        if (random() % 2 == 0) {
            text += (random() & 1) != 0 ? u'-' : u'+';
        }
        const std::uint64_t exponent = random() % 3 == 0   ? 4900 + random() % 60
                                       : random() % 3 == 0 ? random() % 400
                                                           : random() % 30;
        for (const char c : std::to_string(exponent)) {
            text += static_cast<char16_t>(c);
        }
    }
    text.append(random() % 8 == 0 ? random() % 3 : 0, u' ');
    if (random() % 32 == 0) {
        text.insert(random() % (text.size() + 1), 1, kOdd[random() % std::size(kOdd)]);
    }
    return text;
}

void ExpectSameReadingAndWriting(const std::u16string& text, char16_t separator, int& reported) {
    const Outcome x87 = kX87.read(text, separator);
    const Outcome mpfr = kMpfr.read(text, separator);
    if (x87 != mpfr && reported++ < 10) {
        ADD_FAILURE() << "reading '" << Narrow(text) << "': x87 " << Show(x87) << ", MPFR "
                      << Show(mpfr);
    }
    if (x87.failure.empty() && x87 == mpfr) {
        const std::u16string written = kX87.write(x87.value, separator);
        if (written != kMpfr.write(mpfr.value, separator) && reported++ < 10) {
            ADD_FAILURE() << "writing " << Show(x87.value) << " read from '" << Narrow(text) << "'";
        }
    }
}

TEST_F(Differential, FieldTextsReadAndWriteAlike) {
    std::mt19937_64 random(1355);
    int reported = 0;
    for (int i = 0; i < 200'000; ++i) {
        ExpectSameReadingAndWriting(FieldText(random), i % 7 == 0 ? u',' : u'.', reported);
    }
    EXPECT_EQ(reported, 0);
}

TEST_F(Differential, TheFuzzCorpusReadsAndWritesAlike) {
    constexpr char16_t kSeparators[4] = {u'.', u',', u'\u066B', u'.'};
    int files = 0;
    int reported = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LL_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        if (bytes.empty()) {
            continue;
        }
        ++files;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const char16_t separator = kSeparators[data[0] & 3];
        ExpectSameReadingAndWriting(
            calc_test::TextFrom(data + 1, bytes.size() - 1, (data[0] & 4) != 0), separator,
            reported);
        if (bytes.size() >= 11) {
            ExtendedEncoding raw;
            std::memcpy(&raw.significand, data + 1, 8);
            std::memcpy(&raw.signAndExponent, data + 9, 2);
            const bool normal =
                (raw.signAndExponent & 0x7FFF) != 0x7FFF &&
                ((raw.signAndExponent & 0x7FFF) == 0 || (raw.significand & kIntegerBit) != 0);
            if (normal) {
                EXPECT_EQ(kX87.write(raw, separator), kMpfr.write(raw, separator))
                    << entry.path() << " as the value " << Show(raw);
            }
        }
    }
    EXPECT_GT(files, 0) << "no corpus at " << LL_FUZZ_CORPUS;
    EXPECT_EQ(reported, 0);
}

std::u16string Widen(const std::string& s) {
    return {s.begin(), s.end()};
}

// How many of the calculations on the texts given show another text, or fail otherwise, with
// MPFR than with the x87. Each operation is given the same texts on both sides.
struct Differences {
    int calculations = 0;
    int slopes = 0;
    int intercepts = 0;
    int limits = 0;

    int Total() const { return slopes + intercepts + limits; }
    void Slope(const std::u16string& w2, const std::u16string& w1, const std::u16string& n2,
               const std::u16string& n1) {
        ++calculations;
        slopes += kX87.flowIndex(w2, w1, n2, n1) != kMpfr.flowIndex(w2, w1, n2, n1) ? 1 : 0;
    }
    void Intercept(const std::u16string& w2, const std::u16string& slope,
                   const std::u16string& n2) {
        ++calculations;
        intercepts += kX87.intercept(w2, slope, n2) != kMpfr.intercept(w2, slope, n2) ? 1 : 0;
    }
    void Limit(const std::u16string& slope, const std::u16string& intercept) {
        ++calculations;
        limits += kX87.liquidLimit(slope, intercept) != kMpfr.liquidLimit(slope, intercept) ? 1 : 0;
    }
};

// Values a laboratory reads off: moistures to two decimals, whole blow counts, and the chain of
// the three operations through the texts the x87 shows.
Differences LaboratoryCalculations(int count) {
    std::mt19937_64 random(77);
    const auto moisture = [&] {
        return Widen(std::to_string(10 + random() % 90) + "." + std::to_string(random() % 100));
    };
    const auto blows = [&] { return Widen(std::to_string(5 + random() % 60)); };
    Differences d;
    for (int i = 0; i < count; ++i) {
        const std::u16string w1 = moisture();
        const std::u16string w2 = moisture();
        const std::u16string n1 = blows();
        const std::u16string n2 = blows();
        d.Slope(w2, w1, n2, n1);
        const auto slope = kX87.flowIndex(w2, w1, n2, n1);
        if (!slope.failure.empty()) {
            continue;
        }
        d.Intercept(w2, slope.text, n2);
        const auto intercept = kX87.intercept(w2, slope.text, n2);
        if (!intercept.failure.empty()) {
            continue;
        }
        d.Limit(slope.text, intercept.text);
    }
    return d;
}

// Calculations whose result lies next to a point where the shown digits change. The written
// 18 digits are rounded again to 15, so the text changes where the 16th to 19th digits pass
// 4995; each target is a random 15-digit value with 4995 after it. The one free input (a
// moisture, or the intercept) is worked back from the target in long double and written to 19
// digits, so the calculated result lands within some 10^-18 of its size from the edge, close
// enough for the logarithm's last bit to decide the text now and then.
class NearTheEdge {
public:
    explicit NearTheEdge(std::uint64_t seed) : random_(seed) {}

    // A target of about 10^(digitsBeforePoint - 1) to 10^digitsBeforePoint, of either sign.
    long double Target(int digitsBeforePoint, bool negative) {
        const std::uint64_t k = 100'000'000'000'000 + random_() % 900'000'000'000'000;
        const std::string text = (negative ? "-" : "") + std::to_string(k) + "4995e" +
                                 std::to_string(digitsBeforePoint - 19);
        return std::strtold(text.c_str(), nullptr);
    }
    // A blow count: whole, or with one decimal now and then.
    std::string Blows() {
        const std::uint64_t n = 1 + random_() % 200;
        return random_() % 8 != 0 ? std::to_string(n)
                                  : std::to_string(n) + "." + std::to_string(1 + random_() % 9);
    }
    std::string Moisture() {
        return std::to_string(10 + random_() % 90) + "." + std::to_string(random_() % 100);
    }
    // A slope as the calculator shows one: up to 15 significant digits.
    std::string Slope() {
        return "-" + std::to_string(1 + random_() % 60) + "." +
               std::to_string(random_() % 10'000'000'000'000);
    }
    static long double Value(const std::string& text) {
        return std::strtold(text.c_str(), nullptr);
    }
    static std::string Digits19(long double x) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.18Le", x);
        return buffer;
    }

private:
    std::mt19937_64 random_;
};

Differences CalculationsNearTheEdge(int countOfEach) {
    NearTheEdge near(20260301);
    Differences d;
    for (int i = 0; i < countOfEach; ++i) {
        // slope = (w2 - w1) / log10(n2 / n1), negative when n2 > n1 as in the laboratory
        const std::string w1 = near.Moisture();
        const std::string n1 = near.Blows();
        std::string n2 = near.Blows();
        if (n2 == n1) {
            n2 += "1";
        }
        const long double n2OverN1 = NearTheEdge::Value(n2) / NearTheEdge::Value(n1);
        const long double slope = near.Target(2, n2OverN1 > 1);
        const std::string w2 =
            NearTheEdge::Digits19(NearTheEdge::Value(w1) + slope * std::log10(n2OverN1));
        d.Slope(Widen(w2), Widen(w1), Widen(n2), Widen(n1));

        // intercept = w2 - slope * log10(n2)
        const std::string s = near.Slope();
        const std::string blows = near.Blows();
        const std::string omega2 = NearTheEdge::Digits19(
            near.Target(2, false) + NearTheEdge::Value(s) * std::log10(NearTheEdge::Value(blows)));
        d.Intercept(Widen(omega2), Widen(s), Widen(blows));

        // liquid limit = intercept + slope * log10(25)
        const std::string t = near.Slope();
        const std::string c = NearTheEdge::Digits19(near.Target(2, false) -
                                                    NearTheEdge::Value(t) * std::log10(25.0L));
        d.Limit(Widen(t), Widen(c));
    }
    return d;
}

// The logarithm's last bit can show in the 15th digit, so the two providers may show another
// text now and then; how often is bounded. On the x87 these figures were measured on (an AMD
// EPYC), MPFR's logarithm with its 68-bit log2 gives 69 other slopes and 105 other intercepts
// next to the edge, against 87 and 272 when the exact log2 is multiplied by the constant; no
// liquid limit differs, since its one logarithm, of 25, is the x87's bit for bit, and no
// laboratory calculation. The bounds sit a little above those counts, so a provider whose
// logarithm follows the x87 less closely, or whose other steps round differently, fails here.
TEST_F(Differential, CalculationsRarelyShowAnotherText) {
    const Differences lab = LaboratoryCalculations(20'000);
    std::printf("laboratory calculations: of %d, the shown slope differs in %d, the intercept in "
                "%d, the liquid limit in %d\n",
                lab.calculations, lab.slopes, lab.intercepts, lab.limits);
    const Differences edge = CalculationsNearTheEdge(20'000);
    std::printf("calculations next to an edge of the shown digits: of %d, the slope differs in "
                "%d, the intercept in %d, the liquid limit in %d\n",
                edge.calculations, edge.slopes, edge.intercepts, edge.limits);
    RecordProperty("laboratory_texts_differ", lab.Total());
    RecordProperty("edge_texts_differ", edge.Total());
    EXPECT_LE(lab.Total(), 2) << "of " << lab.calculations << " laboratory calculations";
    EXPECT_LE(edge.Total(), 200) << "of " << edge.calculations << " next to an edge";
    EXPECT_EQ(edge.limits, 0);
}

} // namespace
