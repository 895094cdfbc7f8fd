#!/usr/bin/env python3
"""Prints the expected texts of the chosen-precision tests
(precision_test.cpp, decimal_precision_test.cpp, feet_inches_fraction_test.cpp
and the process runs of tests/cli/precision_process_test.cpp).

Each value is the C++ literal read into x87 extended precision (64 bits,
ties to even), then stored as a Real48 (40 bits, halves away from zero). The
texts are worked out from that exact stored value with Python's fractions
module, independently of the C++ writers: a decimal text rounds it once, halves
away from zero, at the Nth decimal or the 12th significant digit, whichever
comes first; a feet-inches text rounds the inches' rest to 1/D, halves to even.
The solves of the process runs follow the Arc-and-Angle formulas, each step
rounded as the x87 does, with mpmath's sine and cosine at 60 digits.
Run: python3 tests/core/precision_expected.py
"""
from fractions import Fraction as F

import mpmath as mp

mp.mp.dps = 60
HELD = 12


def round_bits(x, bits, ties_away):
    x = F(x)
    if x == 0:
        return F(0)
    sign, a = (-1 if x < 0 else 1), abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    while F(2) ** e > a:
        e -= 1
    while F(2) ** (e + 1) <= a:
        e += 1
    unit = F(2) ** (e - bits + 1)
    q = a / unit
    n = q.numerator // q.denominator
    rest = q - n
    if rest > F(1, 2) or (rest == F(1, 2) and (ties_away or n % 2 == 1)):
        n += 1
    return sign * n * unit


def extended(x):
    return round_bits(x, 64, False)


def real48(x):
    r = round_bits(x, 40, True)
    return F(0) if abs(r) < F(2) ** -128 else r


def stored(literal):
    value = F(float.fromhex(literal)) if literal.startswith("0x") else F(literal)
    return real48(extended(value))


def floor_log10(a):
    e = len(str(a.numerator)) - len(str(a.denominator))
    while F(10) ** e > a:
        e -= 1
    while F(10) ** (e + 1) <= a:
        e += 1
    return e


def half_away(q):
    n = q.numerator // q.denominator
    return n + 1 if q - n >= F(1, 2) else n


def decimal_text(x, decimals, mark="."):
    negative, a = x < 0, abs(x)
    width = decimals + 5
    digits, place = 0, -decimals
    if a != 0:
        place = max(-decimals, floor_log10(a) - (HELD - 1))
        digits = half_away(a / F(10) ** place)
    if digits * F(10) ** place >= 10 ** 18:
        e = floor_log10(a)
        d = half_away(a / F(10) ** (e - HELD + 1))
        if d == 10 ** HELD:
            d, e = d // 10, e + 1
        s = str(d).rstrip("0")
        text = ("-" if negative else "") + s[0] + (mark + s[1:] if len(s) > 1 else "") + "E" + str(e)
        return text.rjust(width)
    if place >= 0:
        text = str(digits) + "0" * place + (mark + "0" * decimals if decimals else "")
    else:
        s = str(digits).rjust(1 - place, "0")
        text = s[:place] + mark + s[place:] + "0" * (decimals + place)
    if negative and digits != 0:
        text = "-" + text
    return text.rjust(width)


def feet_text(x, fraction):
    negative, a = x < 0, abs(x)
    feet = a.numerator // a.denominator
    inches = real48((a - feet) * 12)
    whole = inches.numerator // inches.denominator
    q = (inches - whole) * fraction
    n = q.numerator // q.denominator
    if q - n > F(1, 2) or (q - n == F(1, 2) and n % 2 == 1):
        n += 1
    d = fraction
    while n and n % 2 == 0:
        n, d = n // 2, d // 2
    if n and n == d:
        n, whole = 0, whole + 1
        if whole == 12:
            whole, feet = 0, feet + 1
    text = f"{feet}-{whole}" + (f" {n}/{d}" if n else "")
    return "-" + text if negative and (feet or whole or n) else text


def read_feet_inches(feet, inches, numerator, denominator):
    fraction = real48(F(numerator, denominator))
    return real48(extended(extended(inches + fraction) / 12) + feet)


def hex_literal(x):
    return float(x).hex() + "L"


def neighbours(half):
    # The stored values just below and just above a decimal halfway point.
    below = real48(half)
    if below >= half:
        below = real48(below - abs(below) * F(1, 2 ** 41))
        while below >= half:
            below = real48(below - abs(below) * F(1, 2 ** 40))
    above = real48(below + abs(below) * F(1, 2 ** 39))
    while above <= half:
        above = real48(above + abs(above) * F(1, 2 ** 40))
    return below, above


# name, C++ literal (stored as a Real48 by the test), decimals
DECIMAL_CASES = [
    ("zero", "0", [0, 1, 8, 12]),
    ("tiny", "1e-30", [0, 1, 8, 12]),
    ("tinyNegative", "-1e-30", [0, 12]),
    ("huge", "1e30", [0, 1, 8, 12]),
    ("hugeNegative", "-1e30", [0, 12]),
    ("largestStored", "0x1.fffffffffep126", [0, 12]),
    ("oneE20", "1e20", [0, 1, 8, 12]),
    ("oneE17", "1e17", [0, 12]),
    ("thirteenDigits", "1234567890123.456789", [0, 1, 8]),
    ("elevenNines", "99999999999.875", [0, 1, 8]),
    ("one", "1", [0, 1, 8, 12]),
    ("tenth", "0.1", [0, 1, 8, 12]),
    ("source", "0.063460604", [0, 1, 8, 12]),
    ("half", "0.5", [0]),
    ("twoAndAHalf", "2.5", [0, 1]),
    ("minusTwoAndAHalf", "-2.5", [0]),
    ("minusFourTenths", "-0.4", [0]),
    ("quarter", "0.25", [0, 1]),
    ("minusQuarter", "-0.25", [1]),
    ("thirtyFiveHundredths", "0.35", [1]),
    ("minusFourHundredths", "-0.04", [1]),
    ("twoToMinus9", "0.001953125", [8]),
    ("microArc", "1e-6", [8, 12]),
    ("twoToMinus13", "0.0001220703125", [12]),
    ("unitAt12", "1e-12", [12]),
    ("sevenDigits", "1234567.891234567", [1, 8, 12]),
    ("sixDigits", "123456.789", [8, 12]),
    ("minusSixDigits", "-123456.789", [12]),
]

# The stored values on either side of a halfway point of the last decimal.
# name, halfway point, decimals
HALVES = [("HalfAt0", "0.5", 0), ("HalfAt0", "-0.5", 0), ("HalfAt1", "0.05", 1),
          ("HalfAt1", "-0.05", 1), ("HalfAt8", "1.000000005", 8),
          ("HalfAt12", "0.0000000000005", 12), ("TwelfthDecimalHalf", "0.0123456789015", 12),
          # 13 places: the half of the 12th significant digit decides
          ("HeldDigitHalf", "1.234567890125", 12)]

# Extended values that no Real48 holds, either side of where the E form begins.
EXTENDED_CASES = [("justBelowE18", "999999999999499999.9375", [0, 12]),
                  ("roundsToE18", "999999999999500000", [0, 12])]


def decimal_rows():
    for name, literal, decimals in DECIMAL_CASES:
        x = stored(literal)
        for n in decimals:
            print(f'        {{"{name}Decimals{n}", {literal}L, {n}, "{decimal_text(x, n)}"}},')
    for what, literal, n in HALVES:
        half = F(literal)
        for side, x in zip(("Under", "Over"), neighbours(abs(half))):
            x = -x if half < 0 else x
            name = ("minus" + side if half < 0 else side.lower()) + what
            gap = f'{"-+"[side == "Over"]} {float(abs(abs(x) - abs(half))):.3g}'
            print(f'        {{"{name}", {hex_literal(x)}, {n}, "{decimal_text(x, n)}"}},'
                  f"  // |{literal}| {gap}")
    print("// extended values")
    for name, literal, decimals in EXTENDED_CASES:
        x = extended(F(literal))
        for n in decimals:
            value = literal + ("L" if "." in literal else ".0L")
            print(f'        {{"{name}Decimals{n}", {value}, {n}, "{decimal_text(x, n)}"}},')


# name, the text typed (read as readFeetInches reads it) or nothing, the C++
# literal of the length in feet and its value as the compiler reads it.
FEET_CASES = [
    ("typed13_6_13_32", "13-6 13/32", None, None),
    ("typed0_9_53_64", "0-9 53/64", None, None),
    ("typed100_10_5_16", "100-10 5/16", None, None),
    ("typedQuarterInch", "0-0 1/4", None, None),
    ("typedThreeQuarterInch", "0-0 3/4", None, None),
    ("typedThirtySecond", "0-0 1/32", None, None),
    ("typedThreeThirtySeconds", "0-0 3/32", None, None),
    ("typedHalfASixtyFourth", "0-0 1/128", None, None),
    ("typedThreeHalvesOfASixtyFourth", "0-0 3/128", None, None),
    ("almostAFoot", None, "5.999L", extended(F("5.999"))),
    ("almostSixFeet", None, "5.9999L", extended(F("5.9999"))),
    ("negative", None, "-2.01L", extended(F("-2.01"))),
    ("tinyNegative", None, "-0.0001L", extended(F("-0.0001"))),
    ("largeFeet", None, "4294967295 + 255.0L / 256", F(4294967295) + F(255, 256)),
    ("largestStored", None, "0x1.fffffffffep126L", F(2) ** 127 - F(2) ** 87),
]


def typed_feet(text):
    feet, rest = text.split("-")
    inches, fraction = rest.split(" ")
    numerator, denominator = fraction.split("/")
    return read_feet_inches(int(feet), int(inches), int(numerator), int(denominator))


def feet_rows():
    for name, typed, literal, value in FEET_CASES:
        x = typed_feet(typed) if typed else real48(value)
        for d in (2, 16, 64):
            source = f'"{typed}", 0' if typed else f"nullptr, {literal}"
            print(f'        {{"{name}Fraction{d}", {source}, {d}, "{feet_text(x, d)}"}},')


# The process runs: the Arc-and-Angle case of the solver's direct pairs.
DEG = F(0x0EFA351295 & ((1 << 39) - 1), 1 << 39) / 64 + F(1, 64)


def mpf(x):
    return mp.mpf(x.numerator) / x.denominator


def exact(v):
    man, exp = mp.mpf(v).man_exp
    return F(man) * F(2) ** exp


def arc_angle(arc_text, angle_text):
    arc, angle = stored(arc_text), stored(angle_text)
    radius = real48(extended(extended(arc / angle) / DEG))
    a = extended(DEG * angle)
    half = a / 2
    chord = real48(extended(extended(exact(mp.sin(mpf(half)))) * (radius * 2)))
    versine = real48(extended(extended(1 - extended(exact(mp.cos(mpf(half))))) * radius))
    return {"Angle": angle, "Arc": arc, "Radius": radius, "Chord": chord, "Versine": versine}


def process_rows():
    s = arc_angle("1", "45")
    for n in (9, 0, 12):
        print(f"// --decimals {n} arc=1 angle=45")
        for q in ("Angle", "Arc", "Radius", "Chord", "Versine"):
            print(f'    "{q:<8} {decimal_text(s[q], n)}\\n"')
    s = arc_angle("1e20", "90")
    print("// --decimals 2 arc=1e20 angle=90")
    for q in ("Angle", "Arc", "Radius", "Chord", "Versine"):
        print(f'    "{q:<8} {decimal_text(s[q], 2)}\\n"')
    print("// --feet --fraction 16 arc=\"100-10 5/16\" angle=90")
    s = arc_angle("100.859375", "90")
    for q in ("Arc", "Radius", "Chord", "Versine"):
        print(f'    "{q:<8} {feet_text(s[q], 16)}\\n"  // 1/64: {feet_text(s[q], 64)}')


def power_rows():
    # Whether the extended value nearest 10^k lies above 10^k itself.
    above = [k for k in range(-19, 0) if extended(F(10) ** k) > F(10) ** k]
    print("    " + ", ".join(str(k) for k in above))


print("// precision_test.cpp: the extended 1e-k above 10^-k")
power_rows()
print("// decimal_precision_test.cpp")
decimal_rows()
print("// feet_inches_fraction_test.cpp")
feet_rows()
print("// precision_process_test.cpp")
process_rows()
