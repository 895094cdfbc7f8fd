#!/usr/bin/env python3
"""Prints the high-precision expected values of the curve-data and layout-table
tests at large and tiny scales (curve_data_test.cpp, layout_tables_test.cpp).

Each store holds the Real48 values that a correctly rounded solve of the Radius
and the Angle would store; the expected values are the exact formulas of those
stored values, worked out with mpmath at 60 digits, independently of the C++
code. Run: python3 tests/core/calc/layout_expected.py
"""
from fractions import Fraction

import mpmath as mp

mp.mp.dps = 60


def exact(x):
    man, exp = mp.mpf(x).man_exp
    return Fraction(man) * Fraction(2) ** exp


def round_bits(x, bits, ties_away):
    x = Fraction(x)
    if x == 0:
        return Fraction(0)
    sign, a = (-1 if x < 0 else 1), abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    while Fraction(2) ** e > a:
        e -= 1
    while Fraction(2) ** (e + 1) <= a:
        e += 1
    unit = Fraction(2) ** (e - bits + 1)
    q = a / unit
    n = q.numerator // q.denominator
    rest = q - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and (ties_away or n % 2 == 1)):
        n += 1
    return sign * n * unit


def real48(x):  # 40 significant bits, halves away from zero
    return round_bits(x, 40, True)


def extended(text):  # a decimal literal read into x87 extended precision
    return round_bits(exact(mp.mpf(text)), 64, False)


def mpf(x):
    return mp.mpf(x.numerator) / x.denominator


# DegToRad: Real48 bytes 7B 95 12 35 FA 0E.
DEG = mpf((1 + Fraction(0x0EFA351295 & ((1 << 39) - 1), 1 << 39)) / 64)


def store(radius, angle):
    R, A = real48(extended(radius)), real48(extended(angle))
    theta = DEG * mpf(A)
    return {
        "Angle": A,
        "Arc": real48(exact(DEG * mpf(A) * mpf(R))),
        "Radius": R,
        "Chord": real48(exact(2 * mpf(R) * mp.sin(theta / 2))),
        "Versine": real48(exact(2 * mpf(R) * mp.sin(theta / 4) ** 2)),
    }


def literal(v):
    if v is None:
        return "std::nullopt"
    return mp.nstr(v, 21, min_fixed=-4, max_fixed=22, strip_zeros=False) + "L"


def hex_literal(x):
    return float(x).hex() + "L"


def store_literal(s):
    return "{" + ", ".join(hex_literal(s[k]) for k in ("Angle", "Arc", "Radius", "Chord", "Versine")) + "}"


def curve(s):
    R, theta = mpf(s["Radius"]), DEG * mpf(s["Angle"])
    half = mp.tan(theta / 2)
    return [R * half, R * half * mp.tan(theta / 4), R * R * (theta - mp.sin(theta)) / 2,
            R * R * theta / 2, 100 / R / DEG, 2 * mp.asin(50 / R) / DEG if R >= 50 else None]


def ordinate(s, x):
    R, C, V, x = mpf(s["Radius"]), mpf(s["Chord"]), mpf(s["Versine"]), mpf(x)
    return x * (C - x) / (mp.sqrt(R * R - (x - C / 2) ** 2) + R - V)


def station(s, l):
    R = mpf(s["Radius"])
    d = mpf(l) / (2 * R)
    return [d / DEG, 2 * R * mp.sin(d), R * mp.sin(2 * d), 2 * R * mp.sin(d) ** 2]


CURVE_CASES = [("1e12", "0.001"), ("1e12", "1e-6"), ("1e6", "120"), ("1e-20", "60"),
               ("1e-10", "0.001")]
# Radius, Angle, step: the second row (k = 1) of each table.
TABLE_CASES = [("1e12", "1e-6", "1000"), ("1e6", "120", "1e5"), ("1e-20", "60", "2.5e-21")]

print("// curve_data_test.cpp")
for radius, angle in CURVE_CASES:
    s = store(radius, angle)
    print(f'    {{"Radius{radius}Angle{angle}", {store_literal(s)},')
    print("     {" + ", ".join(literal(v) for v in curve(s)) + "}},")

print("// layout_tables_test.cpp")
for radius, angle, step in TABLE_CASES:
    s = store(radius, angle)
    step48 = real48(extended(step))
    print(f'    {{"Radius{radius}Angle{angle}", {store_literal(s)}, {hex_literal(step48)},')
    print(f"     {literal(ordinate(s, step48))},")
    print("     {" + ", ".join(literal(v) for v in station(s, step48)) + "}},")
