#!/usr/bin/env python3
"""Prints the expected texts of the degree-base tests (degree_base_test.cpp):
a degree of arc or of chord on bases 20, 30, 100, 0.5 and 1e6 with an angle,
a chord, a tangent or a versine, and a radius with an angle, whose curve data
gives both degrees on the base.

Each solve is followed as the store does it (route_expected.py's Real48 and
DegToRad): the radius B / (Da DegToRad) or (B / 2) / sin(DegToRad Dc / 2)
rounded to Real48, then the rest from it. The Tangent and External rows of
a pair without the angle are worked out from the two knowns themselves (the
unrounded radius the degree gives), and the degree rows not given from the
stored radius, B / R / DegToRad and 2 asin((B / 2) / R) / DegToRad, each
rounded to Real48 as the curve data stores it. Every text is the exact value
written with five decimals, halves away from zero.

Run: python3 tests/core/calc/degree_base_expected.py
"""
import mpmath as mp

from route_expected import DEG, finish, stored

mp.mp.dps = 60


def five(x):
    """Five decimals, halves away from zero, as FormatDecimal writes them."""
    scaled = mp.floor(abs(x) * 10**5 + mp.mpf(1) / 2)
    text = mp.nstr(scaled, 40, strip_zeros=False).split(".")[0].rjust(6, "0")
    return ("-" if x < 0 and scaled else "") + text[:-5] + "." + text[-5:]


def given_radius(giver, degree, base):
    if giver == "DegreeArc":
        return base / (degree * DEG)
    return base / 2 / mp.sin(DEG * degree / 2)


def degree_rows(R, base):
    arc = stored(base / R / DEG)
    chord = stored(2 * mp.asin(base / 2 / R) / DEG) if R >= base / 2 else None
    return arc, chord


def solve(base_text, giver, degree_text, other, other_text):
    base = stored(mp.mpf(base_text))
    s = {"Angle": 0, "Arc": 0, "Radius": 0, "Chord": 0, "Versine": 0}
    value = stored(mp.mpf(other_text))
    if giver == "Radius":
        s["Radius"] = stored(mp.mpf(degree_text))
    if other in s:
        s[other] = value
    if giver == "Radius":
        finish(s, {"Angle"})
        R = s["Radius"]
        th = DEG * s["Angle"]
        tangent = stored(R * mp.tan(th / 2))
        external = stored(R * mp.tan(th / 2) * mp.tan(th / 4))
        arc, chord = degree_rows(R, base)
        return s, tangent, external, arc, chord
    degree = stored(mp.mpf(degree_text))
    Rg = given_radius(giver, degree, base)
    s["Radius"] = R = stored(Rg)
    if other == "Angle":
        finish(s, {"Angle"})
        th = DEG * s["Angle"]
        tangent = stored(R * mp.tan(th / 2))
        external = stored(R * mp.tan(th / 2) * mp.tan(th / 4))
    elif other == "Chord":
        hc = value / 2
        h = mp.sqrt((R - hc) * (R + hc))
        s["Versine"] = stored(hc * hc / (R + h))
        s["Angle"] = stored(2 * mp.atan2(hc, h) / DEG)
        finish(s, {"Chord", "Versine"})
        x = mp.asin(value / (2 * Rg))
        tangent, external = Rg * mp.tan(x), Rg * (1 / mp.cos(x) - 1)
    elif other == "Versine":
        V = value
        s["Chord"] = stored(mp.sqrt(R * (V * 2) - V * V) * 2)
        s["Arc"] = stored(mp.atan2(s["Chord"] / 2, R - V) * (R * 2))
        s["Angle"] = stored(s["Arc"] / R / DEG)
        x = mp.acos((Rg - V) / Rg)
        tangent, external = Rg * mp.tan(x), Rg * (Rg / (Rg - V) - 1)
    else:  # Tangent
        T = value
        s["Angle"] = stored(2 * mp.atan2(T, R) / DEG)
        finish(s, set())
        tangent, external = T, T * T / (mp.sqrt(T * T + Rg * Rg) + Rg)
    arc, chord = degree_rows(R, base)
    if giver == "DegreeArc":
        arc = degree
    else:
        chord = degree
    return s, tangent, external, arc, chord


NAMES = {"DegreeArc": "DegArc", "DegreeChord": "DegChord", "Radius": "Radius"}


def rows():
    for base in ("20", "30", "100", "0.5", "1e6"):
        b = mp.mpf(base)
        yield base, "DegreeArc", "5", "Angle", "30", ""
        yield base, "DegreeChord", "5", "Angle", "30", ""
        yield base, "DegreeArc", "5", "Chord", mp.nstr(4 * b, 12), ""
        yield base, "DegreeChord", "5", "Chord", mp.nstr(4 * b, 12), ""
        yield base, "DegreeArc", "5", "Tangent", mp.nstr(3 * b, 12), ""
        yield base, "DegreeChord", "5", "Tangent", mp.nstr(3 * b, 12), ""
        yield base, "Radius", mp.nstr(10 * b, 12), "Angle", "30", ""
    # Near the half circle on another base: 2R - C and R - V keep every digit.
    yield "20", "DegreeChord", "5", "Chord", "458.5117", "NearHalfCircle"
    yield "30", "DegreeArc", "5", "Versine", "343.7746", "NearHalfCircle"
    yield "20", "DegreeArc", "5", "Chord", "458.3662", "NearHalfCircle"


def main():
    for base, giver, gtext, other, otext, tag in rows():
        s, tangent, external, arc, chord = solve(base, giver, gtext, other, otext)
        texts = [five(s[q]) for q in ("Angle", "Arc", "Radius", "Chord", "Versine")]
        texts += [five(tangent), five(external), five(arc), "-" if chord is None else five(chord)]
        name = "Base%s%sWith%s" % (base.replace(".", "_").replace("e", "E"), NAMES[giver], other) + tag
        print('    {"%s", "%s", {K::%s, "%s"}, {K::%s, "%s"},' % (name, base, giver, gtext, other,
                                                               otext))
        print("     {%s}}," % ", ".join('"%s"' % t for t in texts))


if __name__ == "__main__":
    main()
