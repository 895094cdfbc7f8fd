#!/usr/bin/env python3
"""Prints the high-precision expected values of the curve-through-three-points
tests (through_solve_test.cpp, route_process_test.cpp).

Each N,E text is stored as a typed value is (Real48: 40 significant bits,
halves away from zero); the circle through the three stored points is then
worked out exactly with mpmath at 60 digits, independently of the C++ code:
the centre from the perpendicular bisectors, the radius as the distance to
it, the central angle of the arc through the second point from the angles of
the three points about the centre, and the back tangent at the first point
square to its radius. Angles are in degrees through DegToRad as stored, the
one degrees-to-radians factor every formula uses.

Run: python3 tests/core/calc/through_expected.py
"""
from fractions import Fraction

import mpmath as mp

mp.mp.dps = 60


def real48(x):  # 40 significant bits, halves away from zero
    x = Fraction(x)
    if x == 0:
        return Fraction(0)
    sign, a = (-1 if x < 0 else 1), abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    while Fraction(2) ** e > a:
        e -= 1
    while Fraction(2) ** (e + 1) <= a:
        e += 1
    unit = Fraction(2) ** (e - 39)
    q = a / unit
    n = q.numerator // q.denominator
    if q - n >= Fraction(1, 2):
        n += 1
    return sign * n * unit


def mpf(x):
    return mp.mpf(x.numerator) / x.denominator


DEG = mpf((1 + Fraction(0x0EFA351295 & ((1 << 39) - 1), 1 << 39)) / 64)


def point(text):
    n, e = text.split(",")
    return mpf(real48(Fraction(n))), mpf(real48(Fraction(e)))


def solve(texts):
    (n1, e1), (n2, e2), (n3, e3) = (point(t) for t in texts)
    # The centre (x = east, y = north) from the two perpendicular bisectors.
    bx, by, cx, cy = e2 - e1, n2 - n1, e3 - e1, n3 - n1
    d = 2 * (bx * cy - by * cx)
    ux = (cy * (bx**2 + by**2) - by * (cx**2 + cy**2)) / d
    uy = (bx * (cx**2 + cy**2) - cx * (bx**2 + by**2)) / d
    R = mp.sqrt(ux**2 + uy**2)
    ce, cn = e1 + ux, n1 + uy
    # Angles about the centre, counterclockwise from east.
    a1, a2, a3 = (mp.atan2(n - cn, e - ce) for n, e in ((n1, e1), (n2, e2), (n3, e3)))
    ccw = lambda a, b: (b - a) % (2 * mp.pi)
    left = ccw(a1, a2) < ccw(a1, a3)  # P2 met first going counterclockwise
    theta = ccw(a1, a3) if left else ccw(a3, a1)
    angle = theta / DEG
    sign = -1 if left else 1
    # The back tangent: the radius at P1 (centre to P1) turned by the turn.
    radial = mp.atan2(e1 - ce, n1 - cn)  # azimuth, clockwise from north
    back = radial + sign * mp.pi / 2
    azimuth = (back % (2 * mp.pi)) / DEG  # one turn is 2 pi, not 360 DegToRad
    out = {
        "turn": "Left" if left else "Right",
        "angle": angle,
        "radius": R,
        "arc": R * theta,
        "chord": mp.sqrt(cx**2 + cy**2),
        "versine": R * (1 - mp.cos(theta / 2)),
        "azimuth": azimuth,
        "centreNorth": cn,
        "centreEast": ce,
    }
    b = back  # radians, clockwise from north
    if theta < mp.pi:
        T = R * mp.tan(theta / 2)
        out["tangent"] = T
        out["piNorth"], out["piEast"] = n1 + T * mp.cos(b), e1 + T * mp.sin(b)
    m = 2 * R * mp.sin(theta / 4)  # the chord to the mid-curve point
    out["midNorth"] = n1 + m * mp.cos(b + sign * theta / 4)
    out["midEast"] = e1 + m * mp.sin(b + sign * theta / 4)
    return out


CASES = [
    ("Ordinary", ("1000,1000", "1100,1180", "1050,1350")),
    ("TurningLeft", ("1000,1000", "1100,820", "1050,650")),
    ("NearlyOnALine", ("5123.4567,3210.9876", "5423.5184001,3611.20365", "5723.5801,4011.4197")),
    ("Tiny", ("1e-27,1e-27", "1.1e-27,1.18e-27", "1.05e-27,1.35e-27")),
    ("Huge", ("1e30,1e30", "1.1e30,1.18e30", "1.05e30,1.35e30")),
    ("FarFromTheOrigin", ("5012345.678,312345.678", "5012445.678,312525.678", "5012395.678,312695.678")),
    ("MajorArc", ("1000,1000", "700,1200", "1050,1350")),
    ("HalfCircle", ("0,0", "1,1", "0,2")),
]

KEYS = ("angle", "radius", "arc", "chord", "versine", "azimuth", "centreNorth", "centreEast",
        "midNorth", "midEast", "tangent", "piNorth", "piEast")

if __name__ == "__main__":
    # As the rows of kModelCases: the texts, the turn, then KEYS (0 where the
    # arc has no tangent and no PI).
    for name, texts in CASES:
        r = solve(texts)
        values = ", ".join(mp.nstr(r.get(k, 0), 25) + "L" for k in KEYS)
        print('{"%s", {"%s", "%s", "%s"}, Turn::%s, {%s}},' % ((name,) + texts + (r["turn"], values)))
