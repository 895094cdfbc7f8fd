#!/usr/bin/env python3
"""Prints the high-precision expected values of the known-pair tests
(known_pairs_test.cpp): every pair with a tangent, an external or a degree of
curve, and the major arc of a chord and radius, at a small, an ordinary and a
large scale.

For each row an arc (radius, angle) is taken, its two knowns are worked out
exactly and rounded to Real48 as a typed value is stored; then the solve is
followed step by step as the store does it, each stored value being the exact
formula of the values stored before it, rounded to Real48 (40 significant bits,
halves away from zero), with DegToRad as stored. The roots of the pairs with no
closed form are found with mpmath at 60 digits, independently of the C++ code.
The stakeouts of the issue's two curves (route_stations_test.cpp) follow the
stations the same way: each station, arc, deflection, chord and point the
exact formula of the stored values before it. The acceptance values of the
issue are printed too, at 40 digits with an exact pi/180.

Run: python3 tests/core/calc/route_expected.py
"""
from fractions import Fraction

import mpmath as mp

mp.mp.dps = 60


def exact(x):
    x = mp.mpf(x)
    man, exp = x.man_exp  # of the magnitude
    return (-1 if x < 0 else 1) * Fraction(man) * Fraction(2) ** exp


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


def stored(x):
    """The Real48 an exact (mpmath) value is stored as, as an mpf."""
    return mpf(real48(exact(x)))


# DegToRad: Real48 bytes 7B 95 12 35 FA 0E.
DEG = mpf((1 + Fraction(0x0EFA351295 & ((1 << 39) - 1), 1 << 39)) / 64)


def tangent(R, A):
    return R * mp.tan(DEG * A / 2)


def external(R, A):
    return R * mp.tan(DEG * A / 2) * mp.tan(DEG * A / 4)


def knowns_of(R, A):
    """Every known of the arc, exactly."""
    th = DEG * A
    return {
        "Angle": A,
        "Arc": DEG * A * R,
        "Radius": R,
        "Chord": 2 * R * mp.sin(th / 2),
        "Versine": 2 * R * mp.sin(th / 4) ** 2,
        "Tangent": tangent(R, A),
        "External": external(R, A),
        "DegreeArc": 100 / R / DEG,
        "DegreeChord": 2 * mp.asin(50 / R) / DEG if R >= 50 else None,
    }


def finish(s, given):
    """Arc, chord and versine from the stored radius and angle, where not given."""
    R, A = s["Radius"], s["Angle"]
    if "Arc" not in given:
        s["Arc"] = stored(DEG * (A * R))
    if "Chord" not in given:
        s["Chord"] = stored(mp.sin(DEG * A / 2) * (R * 2))
    if "Versine" not in given:
        q = mp.sin(DEG * A / 4)
        s["Versine"] = stored(q * (q * (R * 2)))
    return s


def root(f, lo, hi):
    return mp.findroot(f, (mp.mpf(lo), mp.mpf(hi)), solver="anderson")


def radius_pair(s, giver, other, k, major=False):
    """The radius stored first, then the rest as Radius and `other` do."""
    if giver == "DegreeArc":
        s["Radius"] = stored(100 / (k[giver] * DEG))
    elif giver == "DegreeChord":
        s["Radius"] = stored(50 / mp.sin(DEG * k[giver] / 2))
    R = s["Radius"]
    if other == "Angle":
        return finish(s, {"Angle"})
    if other == "Arc":
        s["Angle"] = stored(s["Arc"] / R / DEG)
        return finish(s, {"Arc"})
    if other == "Chord":
        hc = s["Chord"] / 2
        h = mp.sqrt((R - hc) * (R + hc))
        if major:
            s["Versine"] = stored(R + h)
            s["Angle"] = stored(360 - 2 * mp.atan2(hc, h) / DEG)
        else:
            s["Versine"] = stored(hc * hc / (R + h))
            s["Angle"] = stored(2 * mp.atan2(hc, h) / DEG)
        return finish(s, {"Chord", "Versine"})
    if other == "Versine":
        V = s["Versine"]
        s["Chord"] = stored(mp.sqrt(R * (V * 2) - V * V) * 2)
        s["Arc"] = stored(mp.atan2(s["Chord"] / 2, R - V) * (R * 2))
        s["Angle"] = stored(s["Arc"] / R / DEG)
        return s
    if other == "Tangent":
        s["Angle"] = stored(2 * mp.atan2(k["Tangent"], R) / DEG)
    else:  # External
        E = k["External"]
        s["Angle"] = stored(2 * mp.atan2(mp.sqrt(E * (2 * R + E)), R) / DEG)
    return finish(s, set())


def lead_pair(s, lead, other, k):
    """A tangent or an external with a length or the angle."""
    T, E = k.get("Tangent"), k.get("External")
    if other == "Angle":
        a = DEG * s["Angle"]
        s["Radius"] = stored(T / mp.tan(a / 2) if lead == "Tangent"
                             else E / (mp.tan(a / 2) * mp.tan(a / 4)))
        return finish(s, {"Angle"})
    if other == "Arc":
        L = s["Arc"]
        if lead == "Tangent":
            x = root(lambda x: x * mp.cos(x) / mp.sin(x) - L / (2 * T), mp.mpf(10) ** -30, mp.pi / 2)
        else:
            x = root(lambda x: (1 - mp.cos(x)) / (x * mp.cos(x)) - 2 * E / L,
                     mp.mpf(10) ** -30, mp.pi / 2 - mp.mpf(10) ** -30)
        s["Radius"] = stored(L / (2 * x))
        s["Angle"] = stored(2 * x / DEG)
        return finish(s, {"Arc", "Angle"})
    if other == "External":
        s["Radius"] = stored((T - E) * (T + E) / (2 * E))
        s["Angle"] = stored(4 * mp.atan2(E, T) / DEG)
        return finish(s, set())
    if lead == "Tangent" and other == "Chord":
        C = s["Chord"]
        rise = mp.sqrt((2 * T - C) * (2 * T + C))
        s["Radius"] = stored(T * C / rise)
        s["Angle"] = stored(2 * mp.atan2(rise, C) / DEG)
        return finish(s, {"Chord"})
    if lead == "Tangent":  # Versine: the flatter of the two
        V = s["Versine"]
        top = mp.sqrt(mp.sqrt(5) - 2)
        t = root(lambda t: t * (1 - t * t) - (V / T) * (1 + t * t), mp.mpf(10) ** -40, top)
        s["Radius"] = stored(T * (1 - t * t) / (2 * t))
        s["Angle"] = stored(4 * mp.atan(t) / DEG)
        return finish(s, {"Versine"})
    if other == "Chord":
        C = s["Chord"]
        t = root(lambda t: t * (1 + t * t) - 2 * (E / C) * (1 - t * t), mp.mpf(10) ** -40, 1)
        s["Radius"] = stored(C * (1 + t * t) / (4 * t))
        s["Angle"] = stored(4 * mp.atan(t) / DEG)
        return finish(s, {"Chord"})
    V = s["Versine"]  # External and Versine
    s["Radius"] = stored(V * E / (E - V))
    s["Angle"] = stored(2 * mp.atan2(mp.sqrt((E - V) * (E + V)), V) / DEG)
    return finish(s, {"Versine"})


FIVE = ("Angle", "Arc", "Radius", "Chord", "Versine")
GIVERS = ("Radius", "DegreeArc", "DegreeChord")


def solve(first, second, k, major=False):
    s = {q: mp.mpf(0) for q in FIVE}
    for name in (first, second):
        if name in FIVE:
            s[name] = k[name]
    giver = next((n for n in (first, second) if n in GIVERS), None)
    if giver:
        other = second if giver == first else first
        return radius_pair(s, giver, other, k, major)
    lead = "Tangent" if "Tangent" in (first, second) else "External"
    other = second if lead == first else first
    return lead_pair(s, lead, other, k)


def literal(v):
    return mp.nstr(v, 21, min_fixed=-4, max_fixed=22, strip_zeros=False) + "L"


def hex_literal(x):
    return float(x).hex() + "L" if float(x) == x else repr(x)


NEW_PAIRS = [
    ("Tangent", "Angle"), ("External", "Angle"), ("Tangent", "Arc"), ("External", "Arc"),
    ("Tangent", "Chord"), ("Tangent", "Versine"), ("Tangent", "External"),
    ("External", "Chord"), ("External", "Versine"),
    ("Radius", "Tangent"), ("Radius", "External"),
    ("DegreeArc", "Angle"), ("DegreeArc", "Arc"), ("DegreeArc", "Chord"), ("DegreeArc", "Versine"),
    ("DegreeArc", "Tangent"), ("DegreeArc", "External"),
    ("DegreeChord", "Angle"), ("DegreeChord", "Arc"), ("DegreeChord", "Chord"),
    ("DegreeChord", "Versine"), ("DegreeChord", "Tangent"), ("DegreeChord", "External"),
]

# (name, radius, angle): the degree of chord needs a radius of 50 or more, so
# its small scale is the smallest such radius's neighbourhood.
SCALES = [("Small", "0.0125", "12.5"), ("Ordinary", "800", "45.829166666666666667"),
          ("Large", "2.5e9", "150.25")]
CHORD_SMALL = ("Small", "50.0625", "12.5")


def main():
    print("// pairs: {first, value, second, value, {Angle, Arc, Radius, Chord, Versine}}")
    for first, second in NEW_PAIRS:
        for scale in SCALES:
            name, r, a = scale
            if "DegreeChord" in (first, second) and name == "Small":
                name, r, a = CHORD_SMALL
            k = {n: (stored(v) if v is not None else None)
                 for n, v in knowns_of(mp.mpf(r), mp.mpf(a)).items()}
            s = solve(first, second, k)
            print('    {"%s%s%s", K::%s, %s, K::%s, %s,\n     {%s}},' % (
                first, second, name, first, hex_literal(k[first]), second,
                hex_literal(k[second]), ", ".join(literal(s[q]) for q in FIVE)))
    print("// major arcs of a chord and radius: {name, chord, radius, {Angle, Arc, Versine}}")
    for r, c in (("5729.58", "1000"), ("0.001", "0.0015"), ("3e10", "5e10")):
        R, C = stored(mp.mpf(r)), stored(mp.mpf(c))
        s = radius_pair({"Radius": R, "Chord": C}, "Radius", "Chord", {}, major=True)
        print("    {%s, %s, {%s}}," % (hex_literal(C), hex_literal(R),
                                       ", ".join(literal(s[q]) for q in ("Angle", "Arc", "Versine"))))

    stakeouts()

    mp.mp.dps = 40
    print("// acceptance, at 40 digits with an exact pi/180")
    deg = mp.pi / 180
    da = 7 + mp.mpf(9) / 60 + mp.mpf("43.1") / 3600
    A = 45 + mp.mpf(49) / 60 + mp.mpf(45) / 3600
    R = 100 / (da * deg)
    th = A * deg
    print("degree-arc 7d09m43.1s angle 45d49m45s: R", R, "arc", R * th, "chord",
          2 * R * mp.sin(th / 2), "versine", 2 * R * mp.sin(th / 4) ** 2, "tangent",
          R * mp.tan(th / 2), "external", R * mp.tan(th / 2) * mp.tan(th / 4))
    A = 38 + mp.mpf(15) / 60 + mp.mpf(20) / 3600
    print("tangent 104.04723 angle 38d15m20s: R", mp.mpf("104.04723") / mp.tan(A * deg / 2))


def dms(degrees):
    return 3600 * degrees


def stakeout(R, A, pc, interval, frame=None):
    """The rows of a stakeout from the stored arc and PC: {station, arc,
    deflection, chord, subchord[, north, east]}."""
    arc = stored(DEG * (A * R))
    pt = stored(pc + arc)
    rows = [(pc, mp.mpf(0))]
    k = mp.floor(pc / interval) + 1
    while stored(k * interval) < pt:
        s = stored(k * interval)
        rows.append((s, stored(s - pc)))
        k += 1
    rows.append((pt, arc))
    out, previous = [], None
    for station, along in rows:
        deflection = stored(A / 2 * (along / arc))
        chord = stored(mp.sin(DEG * deflection) * (R * 2))
        sub = None
        if previous is not None:
            sub = stored(mp.sin(DEG * (A / 2 * ((along - previous) / arc))) * (R * 2))
        row = [station, along, deflection, chord, sub]
        if frame:
            (pcn, pce), az, sign = frame
            direction = DEG * (az + sign * deflection)
            row += [stored(pcn + chord * mp.cos(direction)), stored(pce + chord * mp.sin(direction))]
        out.append(row)
        previous = along
    return out


def show(values):
    print("    {" + ", ".join("std::nullopt" if v is None else literal(v) for v in values) + "},")


def stakeouts():
    print("// stakeouts: {station, arc, deflection, chord, subchord[, northing, easting]}")
    da = stored(mp.mpf(7) + mp.mpf(9) / 60 + mp.mpf("43.1") / 3600)
    A = stored(mp.mpf(45) + mp.mpf(49) / 60 + mp.mpf(45) / 3600)
    R = stored(100 / (da * DEG))
    print("// US")
    for row in stakeout(R, A, stored(mp.mpf("5084.98")), 100):
        show(row)
    R = stored(mp.mpf(300))
    A = stored(mp.mpf(38) + mp.mpf(15) / 60 + mp.mpf(20) / 3600)
    T = stored(R * mp.tan(DEG * A / 2))
    pc = stored(stored(mp.mpf("1234.567")) - T)
    az, pin, pie = mp.mpf(45), mp.mpf(5000), mp.mpf(3000)
    pcn = stored(pin + -T * mp.cos(DEG * az))
    pce = stored(pie + -T * mp.sin(DEG * az))
    print("// metric curve points: PC, centre, PT, mid-curve (N, E)")
    show([pcn, pce])
    show([stored(pcn + R * mp.cos(DEG * (az + 90))), stored(pce + R * mp.sin(DEG * (az + 90)))])
    for name, d in (("PT", A / 2), ("mid-curve", A / 4)):
        d = stored(d)
        c = stored(mp.sin(DEG * d) * (R * 2))
        show([stored(pcn + c * mp.cos(DEG * (az + d))), stored(pce + c * mp.sin(DEG * (az + d)))])
    print("// metric")
    for row in stakeout(R, A, pc, 20, ((pcn, pce), az, 1)):
        show(row)


def near_half_circle():
    """Tangent and External toward the half circle, from the two stored knowns
    themselves (closed forms: R the radius the known gives, x the half angle)."""
    print("// near the half circle: {first, value, second, value, tangent, external}")
    for a in ("178", "179.9", "179.999", "179.99999"):
        R0 = mp.mpf(100)
        k = {n: (stored(v) if v is not None else None) for n, v in knowns_of(R0, mp.mpf(a)).items()}
        T, E, C, V, R = k["Tangent"], k["External"], k["Chord"], k["Versine"], k["Radius"]
        Rda = 100 / (k["DegreeArc"] * DEG)
        Rdc = 50 / mp.sin(DEG * k["DegreeChord"] / 2)
        rows = [
            ("Radius", R, "Tangent", T, T, T * T / (mp.sqrt(T * T + R * R) + R)),
            ("Radius", R, "External", E, mp.sqrt(E * (2 * R + E)), E),
            ("DegreeArc", k["DegreeArc"], "Chord", C, Rda * mp.tan(mp.asin(C / (2 * Rda))),
             Rda * (1 / mp.cos(mp.asin(C / (2 * Rda))) - 1)),
            ("DegreeArc", k["DegreeArc"], "Versine", V, Rda * mp.tan(mp.acos((Rda - V) / Rda)),
             Rda * (Rda / (Rda - V) - 1)),
            ("DegreeChord", k["DegreeChord"], "Chord", C, Rdc * mp.tan(mp.asin(C / (2 * Rdc))),
             Rdc * (1 / mp.cos(mp.asin(C / (2 * Rdc))) - 1)),
            ("DegreeChord", k["DegreeChord"], "Versine", V, Rdc * mp.tan(mp.acos((Rdc - V) / Rdc)),
             Rdc * (Rdc / (Rdc - V) - 1)),
            ("DegreeChord", k["DegreeChord"], "Tangent", T, T,
             T * T / (mp.sqrt(T * T + Rdc * Rdc) + Rdc)),
            ("Tangent", T, "External", E, T, E),
            ("External", E, "Versine", V, E * mp.tan(mp.acos(V / E) / 2) ** -1, E),
            ("Tangent", T, "Chord", C, T, T * mp.tan(mp.acos(C / (2 * T)) / 2)),
        ]
        # Nearer 180 than 179.999 degrees the stored chord passes the
        # diameter of a degree of curve's radius.
        if C >= 2 * Rda:
            rows = [row for row in rows if row[:3] != ("DegreeArc", k["DegreeArc"], "Chord")]
        if C >= 2 * Rdc:
            rows = [row for row in rows if row[:3] != ("DegreeChord", k["DegreeChord"], "Chord")]
        for first, fv, second, sv, t, e in rows:
            print("    {K::%s, %s, K::%s, %s, %s, %s}, // %s" % (
                first, hex_literal(fv), second, hex_literal(sv), literal(t), literal(e), a))


def five_near_half_circle():
    """Tangent and External toward the half circle for the pairs of the five,
    from their two stored knowns (R the radius, x the half angle)."""
    print("// the five's pairs near the half circle: {first, value, second, value, tangent, external}")
    pairs = [("Arc", "Angle"), ("Arc", "Radius"), ("Radius", "Angle"), ("Versine", "Angle"),
             ("Chord", "Angle"), ("Arc", "Versine"), ("Arc", "Chord"), ("Radius", "Versine"),
             ("Radius", "Chord"), ("Versine", "Chord")]
    for a in ("178", "179.9", "179.999", "179.99999"):
        k = {n: stored(v) for n, v in knowns_of(mp.mpf(100), mp.mpf(a)).items()}
        A, L, R, C, V = k["Angle"], k["Arc"], k["Radius"], k["Chord"], k["Versine"]
        for first, second in pairs:
            has = lambda n: n in (first, second)
            if (first, second) == ("Radius", "Chord") and C == 2 * R:
                continue  # the stored chord is the diameter: the half circle
            if has("Angle"):
                x = DEG * A / 2
                r = R if has("Radius") else L / (2 * x) if has("Arc") else \
                    C / (2 * mp.sin(x)) if has("Chord") else V / (1 - mp.cos(x))
            elif has("Radius"):
                x = mp.asin(C / (2 * R)) if has("Chord") else \
                    mp.acos((R - V) / R) if has("Versine") else L / (2 * R)
                r = R
            elif has("Arc"):
                f = (lambda t: (C / L) * t - mp.sin(t)) if has("Chord") else \
                    (lambda t: (2 * V / L) * t - (1 - mp.cos(t)))
                x = mp.findroot(f, DEG * A / 2)
                r = L / (2 * x)
            else:
                x = 2 * mp.atan(2 * V / C)
                r = C / (2 * mp.sin(x))
            print("    {Q::%s, %s, Q::%s, %s, %s, %s}, // %s" % (
                first, hex_literal(k[first]), second, hex_literal(k[second]),
                literal(r * mp.tan(x)), literal(r * (1 / mp.cos(x) - 1)), a))


def offset_rows(R, A, pc, interval, offsets, turn, frame=None):
    """Each row's points on the offset lines, from the stored rows: {station,
    then for each offset its chord from the line's PC and, with the points,
    its northing and easting}. The line's radius is R - offset turning right,
    R + offset turning left, stored; the point the row's stored point moved by
    the offset square to the curve's direction there."""
    sign = 1 if turn == "right" else -1
    radii = [stored(R - sign * d) for d in offsets]
    out = []
    for row in stakeout(R, A, pc, interval, frame):
        deflection = row[2]
        cells = [row[0]]
        for d, r in zip(offsets, radii):
            cells.append(stored(mp.sin(DEG * deflection) * (r * 2)))
            if frame:
                t = DEG * (frame[1] + sign * (2 * deflection))
                cells += [stored(row[5] - d * mp.sin(t)), stored(row[6] + d * mp.cos(t))]
        out.append(cells)
    return radii, out


def metric_frame(R, A, turn):
    T = stored(R * mp.tan(DEG * A / 2))
    az, pin, pie = mp.mpf(45), mp.mpf(5000), mp.mpf(3000)
    pcn = stored(pin + -T * mp.cos(DEG * az))
    pce = stored(pie + -T * mp.sin(DEG * az))
    return T, ((pcn, pce), az, 1 if turn == "right" else -1)


def offset_lines():
    print("// offset lines: {station, {chord[, northing, easting]} per offset}")
    R = stored(mp.mpf(300))
    A = stored(mp.mpf(38) + mp.mpf(15) / 60 + mp.mpf(20) / 3600)
    offsets = [stored(mp.mpf("-3.5")), stored(mp.mpf("3.5"))]
    for turn in ("right", "left"):
        T, frame = metric_frame(R, A, turn)
        pc = stored(stored(mp.mpf("1234.567")) - T)
        radii, rows = offset_rows(R, A, pc, 20, offsets, turn, frame)
        print("// metric, --pi 1+234.567, turning %s; radii" % turn)
        show(radii)
        for row in rows:
            show(row)
    # Near the centre: 299.99 to the right of a right turn leaves a radius
    # of 0.01; 0.125 to its left.
    offsets = [stored(mp.mpf("299.99")), stored(mp.mpf("-0.125"))]
    T, frame = metric_frame(R, A, "right")
    pc = stored(stored(mp.mpf("1234.567")) - T)
    radii, rows = offset_rows(R, A, pc, 50, offsets, "right", frame)
    print("// near the centre, turning right; radii")
    show(radii)
    for row in rows:
        show(row)
    # The US curve from its PC, without points, turning left: offsets 12 to
    # the left (toward the centre) and 24.5 to the right.
    da = stored(mp.mpf(7) + mp.mpf(9) / 60 + mp.mpf("43.1") / 3600)
    A = stored(mp.mpf(45) + mp.mpf(49) / 60 + mp.mpf(45) / 3600)
    R = stored(100 / (da * DEG))
    offsets = [stored(mp.mpf("-12")), stored(mp.mpf("24.5"))]
    radii, rows = offset_rows(R, A, stored(mp.mpf("5084.98")), 100, offsets, "left")
    print("// US, --pc 50+84.98, turning left, no points; radii")
    show(radii)
    for row in rows:
        show(row)


def offset_geometry():
    """The issue's offsets from the geometry alone, at 40 digits with an exact
    pi/180: the station's point on each line is the centre plus the line's
    radius toward the station's point on the centreline."""
    mp.mp.dps = 40
    deg = mp.pi / 180
    R = mp.mpf(300)
    A = 38 + mp.mpf(15) / 60 + mp.mpf(20) / 3600
    T = R * mp.tan(A * deg / 2)
    pcs = mp.mpf("1234.567") - T
    az = 45 * deg
    pc = (5000 - T * mp.cos(az), 3000 - T * mp.sin(az))
    centre = (pc[0] + R * mp.cos(az + mp.pi / 2), pc[1] + R * mp.sin(az + mp.pi / 2))
    phi = (1200 - pcs) / R  # the central angle from the PC
    # From the centre toward the PC is az - 90; the curve turns right.
    out = az - mp.pi / 2 + phi
    for d in ("-3.5", "3.5"):
        r = R - mp.mpf(d)
        print("1+200.000 offset %s: radius %s N %s E %s" % (
            d, r, centre[0] + r * mp.cos(out), centre[1] + r * mp.sin(out)))


if __name__ == "__main__":
    main()
    mp.mp.dps = 120  # acos near 1 and the roots keep 60 digits
    near_half_circle()
    five_near_half_circle()
    offset_lines()
    offset_geometry()
