#!/usr/bin/env python3
"""Prints the high-precision expected values of the curves fixed by the road's
directions (route_directions_test.cpp): the angle and turn between a back and
an ahead bearing, and the angle, turn and tangent of a PC, PI and PT.

The bearings are stored as typed (Real48); their difference, taken into
(-180, 180), is the deflection, its size the Angle, stored once. From three
points each tangent's azimuth is atan2(dE, dN) / DegToRad and its length
hypot(dN, dE), exactly; the deflection is the difference of the azimuths, the
tangent the mean of the two lengths, each stored once. The pair is then solved
as the store does it (route_expected.py) and the tangent and external follow
as the curve data works them out from the stored radius and angle.

Run: python3 tests/core/calc/directions_expected.py
"""
import mpmath as mp

import route_expected
from route_expected import DEG, FIVE, literal, solve


def stored(x):
    """The Real48 of a value of either sign (route_expected's takes the size)."""
    x = mp.mpf(x)
    return -route_expected.stored(-x) if x < 0 else route_expected.stored(x)

mp.mp.dps = 60


def deflection(back, ahead):
    d = ahead - back
    while d <= -180:
        d += 360
    while d > 180:
        d -= 360
    return d


def curve_data(s):
    t = s["Radius"] * mp.tan(DEG * s["Angle"] / 2)
    return stored(t), stored(t * mp.tan(DEG * s["Angle"] / 4))


def show(name, s, extra=()):
    t, e = curve_data(s)
    values = [s[q] for q in FIVE] + [t, e] + list(extra)
    print('    {"%s", {%s}},' % (name, ", ".join(literal(v) for v in values)))


def from_bearings(name, back, ahead, other, value):
    d = deflection(stored(back), stored(ahead))
    A = stored(abs(d))
    k = {"Angle": A, other: stored(mp.mpf(value))}
    s = solve("Angle", other, k)
    print("// %s: deflection %s (%s)" % (name, mp.nstr(d, 25), "right" if d > 0 else "left"))
    show(name, s)


def from_points(name, pc, pi, pt):
    pc = [stored(mp.mpf(v)) for v in pc]
    pi = [stored(mp.mpf(v)) for v in pi]
    pt = [stored(mp.mpf(v)) for v in pt]
    back = mp.atan2(pi[1] - pc[1], pi[0] - pc[0]) / DEG
    ahead = mp.atan2(pt[1] - pi[1], pt[0] - pi[0]) / DEG
    t1 = mp.hypot(pi[0] - pc[0], pi[1] - pc[1])
    t2 = mp.hypot(pt[0] - pi[0], pt[1] - pi[1])
    d = deflection(back, ahead)
    A = stored(abs(d))
    T = stored((t1 + t2) / 2)
    s = solve("Tangent", "Angle", {"Tangent": T, "Angle": A})
    s["Angle"] = A
    print("// %s: back %s ahead %s deflection %s, tangents %s %s" % (
        name, mp.nstr(back, 25), mp.nstr(ahead, 25), mp.nstr(d, 25), mp.nstr(t1, 25),
        mp.nstr(t2, 25)))
    show(name, s, [T, stored(back if back >= 0 else back + 360)])


def points_of(R, A, pi, az, sign):
    """The PC and PT of an arc (exact radius and angle) about its PI."""
    T = R * mp.tan(mp.pi / 180 * A / 2)
    a = mp.pi / 180 * az
    b = mp.pi / 180 * (az + sign * A)
    pc = (pi[0] - T * mp.cos(a), pi[1] - T * mp.sin(a))
    pt = (pi[0] + T * mp.cos(b), pi[1] + T * mp.sin(b))
    return [mp.nstr(v, 15) for v in pc], [mp.nstr(v, 15) for v in pt]


def main():
    print("// from bearings: {name, {Angle, Arc, Radius, Chord, Versine, Tangent, External}}")
    from_bearings("QuadrantRight", 45, 180 - mp.mpf("80.5"), "Radius", "500")
    from_bearings("AcrossNorthLeft", mp.mpf(10), mp.mpf(350) + mp.mpf(1) / 3600, "Tangent", "250")
    from_bearings("AcrossNorthRight", mp.mpf("359.5"), mp.mpf("0.25"), "External", "0.125")
    from_bearings("NearlyOpposite", mp.mpf(0), mp.mpf(180) - mp.mpf(1) / 3600, "Radius", "1e5")
    from_bearings("Tiny", mp.mpf(100), mp.mpf(100) + mp.mpf(1) / 360000, "DegreeArc", "1")
    print("// from points: {name, {Angle, Arc, Radius, Chord, Versine, Tangent, External, mean tangent, back azimuth}}")
    from_points("Issue", ("4926.4275", "2926.4275"), ("5000", "3000"),
                ("5012.21942", "3103.3272"))
    pc, pt = points_of(mp.mpf(1200), mp.mpf(71.25), (mp.mpf(250000), mp.mpf(80000)),
                       mp.mpf(200), -1)
    print("// left: pc", pc, "pt", pt)
    from_points("LeftSouth", pc, ("250000", "80000"), pt)
    pc, pt = points_of(mp.mpf("0.75"), mp.mpf(150), (mp.mpf(-3), mp.mpf(2)), mp.mpf(300), 1)
    print("// small: pc", pc, "pt", pt)
    from_points("SmallSharp", pc, ("-3", "2"), pt)


if __name__ == "__main__":
    main()
