#!/usr/bin/env python3
"""An independent model of how ReadNumber rounds, in exact rational arithmetic, used to derive
the expected bit patterns of the reading tests (tests/calc/read_number_test.cpp).

Each product, sum and scaling step is rounded to the 80-bit extended format (64-bit
significand, round to nearest, ties to even). The script prints, for each text given on the
command line, the model's result and the correctly rounded value, as hexadecimal literals, so
the cases where the two differ stand out.

    python3 tools/model_read_number.py 1.2345678901234567890123 1e-400
"""
import sys
from fractions import Fraction

EMIN = -16382  # exponent of the smallest normal, as 1.f * 2^EMIN


def round_extended(x):
    """Nearest extended value to the rational x (normal or denormal range; inf on overflow)."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    e = max(e, EMIN)  # denormals keep the fixed quantum 2^(EMIN-63)
    quantum = Fraction(2) ** (e - 63)
    q, r = divmod(x / quantum, 1)
    q = int(q)
    if r > Fraction(1, 2) or (r == Fraction(1, 2) and q % 2 == 1):
        q += 1
    result = q * quantum
    if result >= Fraction(2) ** 16384:
        return None
    return sign * result


def nearest_power(k):
    return round_extended(Fraction(10) ** k)


def model(text, sep="."):
    body = text.strip(" ")
    negative = body.startswith("-")
    body = body.lstrip("+-")
    mant, _, exp = body.replace("E", "e").partition("e")
    whole, _, frac = mant.partition(sep)
    value = Fraction(0)
    for ch in whole + frac:
        value = round_extended(value * 10)
        value = round_extended(value + int(ch))
        if value is None:
            return None
    n = (int(exp) if exp not in ("", "+", "-") else 0) - len(frac)
    if n <= -5120:
        value = Fraction(0)
    else:
        m = abs(n)
        for k in (m % 32, 32 * ((m // 32) % 16), 512 * (m // 512)):
            if k == 0 and m != 0 and k != m % 32:
                continue
            p = nearest_power(k)
            value = round_extended(value * p if n > 0 else value / p)
            if value is None:
                return None
    return -value if negative else value


def hex_literal(v):
    if v is None:
        return "overflow"
    if v == 0:
        return "0x0p+0L"
    sign = "-" if v < 0 else ""
    v = abs(v)
    e = 0
    while v >= 2**64:
        v /= 2
        e += 1
    while v < 2**63:
        v *= 2
        e -= 1
    assert v.denominator == 1
    return f"{sign}0x{int(v):016X}p{e:+d}L"


def exact(text):
    body = text.strip(" ").replace("E", "e")
    return round_extended(Fraction(body)) if body not in ("", ".") else Fraction(0)


if __name__ == "__main__":
    for t in sys.argv[1:]:
        m, c = hex_literal(model(t)), hex_literal(exact(t))
        print(f"{t!r}: model {m}  correctly rounded {c}{'' if m == c else '  DIFFERENT'}")
