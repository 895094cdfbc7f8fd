#!/usr/bin/env python3
"""Prints the high-precision expected values of the chain tests
(chain_solve_test.cpp): chains of two to five arcs, each given by its radius
and angle, turning either way, placed from the PC or (a two-arc compound
curve) from the PI, with the stations, points and bearings, and some rows of
the stations table on each side of each joint.

The model is worked at 40 digits with an exact pi/180, from the geometry
alone and independently of the C++ code: each arc starts on the tangent the
one before it ended on; its centre lies R square to that tangent on the side
it turns to; its end is the chord 2 R sin(A/2) away at half the angle; a
two-arc compound curve's PI is where the back and forward tangents cross
(found by intersecting the lines, not by the tangents' formula). A row's
deflection is l / 2R from the tangent at its arc's start, its chord 2 R
sin(deflection) from there. Each value is printed as the program writes it,
to five decimals (stations to two), and the script stops on any value that
lies within 1e-9 of a rounding tie, where the stored values' noise could
round it the other way.

Run: python3 tests/core/calc/chain_expected.py
"""
import mpmath as mp

mp.mp.dps = 40
DEG = mp.pi / 180


def fixed(x, places=5):
    scaled = x * 10**places
    frac = scaled - mp.floor(scaled)
    assert abs(frac - mp.mpf("0.5")) > mp.mpf("1e-9") * 10**places, x
    return format_fixed(x, places)


def format_fixed(x, places):
    n = int(mp.nint(x * 10**places))
    sign = "-" if n < 0 else ""
    n = abs(n)
    whole, part = divmod(n, 10**places)
    return f"{sign}{whole}.{part:0{places}d}"


def station(x):
    text = fixed(x, 2)
    whole, part = text.split(".")
    hundreds, units = divmod(int(whole), 100)
    return f"{hundreds}+{units:02d}.{part}"


def dms(degrees):
    hundredths = int(mp.nint(degrees * 360000))
    d, rest = divmod(hundredths, 360000)
    m, rest = divmod(rest, 6000)
    s, h = divmod(rest, 100)
    return f"{d}°{m:02d}'{s:02d}.{h:02d}\""


def point(n, e):
    return f"N {fixed(n)}  E {fixed(e)}"


def chain(arcs, turn, azimuth, start_n, start_e):
    """The arcs [(R, A, link)] from the PC at (start_n, start_e)."""
    sign = 1 if turn == "right" else -1
    a = mp.mpf(azimuth)
    n, e = mp.mpf(start_n), mp.mpf(start_e)
    out = []
    for i, (R, A, link) in enumerate(arcs):
        R, A = mp.mpf(R), mp.mpf(A)
        if i > 0 and link == "other":
            sign = -sign
        cn = n + R * mp.cos((a + sign * 90) * DEG)
        ce = e + R * mp.sin((a + sign * 90) * DEG)
        chord = 2 * R * mp.sin(A / 2 * DEG)
        en = n + chord * mp.cos((a + sign * A / 2) * DEG)
        ee = e + chord * mp.sin((a + sign * A / 2) * DEG)
        out.append(dict(R=R, A=A, sign=sign, az=a, start=(n, e), centre=(cn, ce), end=(en, ee),
                        length=R * A * DEG))
        a = a + sign * A
        n, e = en, ee
    return out, a % 360


def pi_of(arcs, turn, azimuth):
    """T1 and T2 of a two-arc compound curve: the back tangent from the PC and
    the forward one from the PT crossed."""
    placed, forward = chain(arcs, turn, azimuth, 0, 0)
    pn, pe = placed[-1]["end"]
    b = mp.mpf(azimuth) * DEG
    f = forward * DEG
    # t1 (cos b, sin b) + t2 (cos f, sin f) = (pn, pe)
    det = mp.cos(b) * mp.sin(f) - mp.sin(b) * mp.cos(f)
    t1 = (pn * mp.sin(f) - pe * mp.cos(f)) / det
    t2 = (mp.cos(b) * pe - mp.sin(b) * pn) / det
    return t1, t2


def joint_names(arcs):
    names = []
    for i in range(1, len(arcs)):
        name = "PCC" if arcs[i][2] == "same" else "PRC"
        if len(arcs) > 2:
            name += f" {i}"
        names.append(name)
    return names + ["PT"]


def case(label, arcs, turn, azimuth, given, station_at, at, interval, rows):
    t = pi_of(arcs, turn, azimuth) if len(arcs) == 2 and arcs[1][2] == "same" else None
    if given == "pi":
        pc_station = mp.mpf(station_at) - t[0]
        b = mp.mpf(azimuth) * DEG
        pc = (mp.mpf(at[0]) - t[0] * mp.cos(b), mp.mpf(at[1]) - t[0] * mp.sin(b))
    else:
        pc_station = mp.mpf(station_at)
        pc = (mp.mpf(at[0]), mp.mpf(at[1]))
    placed, forward = chain(arcs, turn, azimuth, *pc)
    names = joint_names(arcs)
    lines = []
    if t:
        lines.append(("T1", fixed(t[0])))
        lines.append(("T2", fixed(t[1])))
        lines.append(("PI station", station(pc_station + t[0])))
    lines.append(("PC station", station(pc_station)))
    starts = [pc_station]
    for name, arc in zip(names, placed):
        starts.append(starts[-1] + arc["length"])
        lines.append((name + " station", station(starts[-1])))
    if t:
        b = mp.mpf(azimuth) * DEG
        lines.append(("PI", point(pc[0] + t[0] * mp.cos(b), pc[1] + t[0] * mp.sin(b))))
    lines.append(("PC", point(*pc)))
    for name, arc in zip(names, placed):
        lines.append((name, point(*arc["end"])))
    for i, arc in enumerate(placed):
        lines.append((f"Centre {i + 1}", point(*arc["centre"])))
    lines.append(("Forward bearing", dms(forward)))
    table = []
    for s in rows:
        s = mp.mpf(s)
        i = max(k for k in range(len(placed)) if starts[k] <= s)
        arc = placed[i]
        l = s - starts[i]
        defl = l / (2 * arc["R"]) / DEG
        chord = 2 * arc["R"] * mp.sin(defl * DEG)
        direction = (arc["az"] + arc["sign"] * defl) * DEG
        n = arc["start"][0] + chord * mp.cos(direction)
        e = arc["start"][1] + chord * mp.sin(direction)
        table.append((station(s), fixed(l), fixed(defl), fixed(chord), fixed(n), fixed(e)))
    return label, arcs, turn, azimuth, given, station_at, at, interval, lines, table


def ordinates(arcs, xs):
    """The chain's height above its long chord at each x along it from the PC,
    positive on the side opposite the first arc's turn (where a single arc
    bulges to): the point found by bisection on the length along the chain."""
    placed, _ = chain(arcs, "left", 90, 0, 0)  # north is y, east is x: +x, turning up

    def at(s):
        for arc in placed:
            if s <= arc["length"] or arc is placed[-1]:
                defl = s / (2 * arc["R"]) / DEG
                chord = 2 * arc["R"] * mp.sin(defl * DEG)
                d = (arc["az"] + arc["sign"] * defl) * DEG
                return (arc["start"][1] + chord * mp.sin(d), arc["start"][0] + chord * mp.cos(d))
            s -= arc["length"]

    end = (placed[-1]["end"][1], placed[-1]["end"][0])
    length = mp.sqrt(end[0] ** 2 + end[1] ** 2)
    u = (end[0] / length, end[1] / length)
    cross = lambda p: u[0] * p[1] - u[1] * p[0]
    side = -1  # the chain turns left from +x: the right of the chord
    total = sum(arc["length"] for arc in placed)
    out = []
    for x in xs:
        lo, hi = mp.mpf(0), total
        for _ in range(200):
            mid = (lo + hi) / 2
            p = at(mid)
            if p[0] * u[0] + p[1] * u[1] < x:
                lo = mid
            else:
                hi = mid
        out.append((fixed(mp.mpf(x)), fixed(side * cross(at(lo)))))
    return fixed(length), out


ORDINATES = [
    ("three-centred arch", [(2, 60, "same"), (6, 60, "same"), (2, 60, "same")], [1, 2, 4, 6]),
    ("reverse curve", [(500, 25, "same"), (300, 25, "other")], [100, 200, 300]),
    ("three arcs, the last reversed", [(100, 30, "same"), (50, 40, "same"), (80, 30, "other")],
     [20, 60, 100, 120]),
]

CASES = [
    case("compound from its PI", [(800, 30, "same"), (400, 20, "same")], "right", 45, "pi", 2000,
         (5000, 3000), 100, [1800, 2100]),
    case("compound turning left", [(300, 40, "same"), (150, 35, "same")], "left", 120, "pi", 1000,
         (2000, 6000), 50, [900, 1050]),
    case("reverse from its PC", [(500, 25, "same"), (300, 25, "other")], "right", 0, "pc", 0,
         (1000, 1000), 50, [200, 250, 300]),
    case("three-centred arch", [(2, 60, "same"), (6, 60, "same"), (2, 60, "same")], "right", 90,
         "pc", 0, (0, 0), 1, [1, 2, 4, 6, 9]),
    case("four arcs, both ways", [(1200, 12, "same"), (600, 18, "other"), (900, 10, "other"),
                                  (450, 22, "same")], "left", 300, "pc", 5432.1, (7000, 2500),
         100, [5500, 5700, 5900, 6100]),
    case("five arcs turning right", [(250, 20, "same"), (200, 25, "same"), (150, 30, "other"),
                                     (350, 15, "other"), (180, 40, "same")], "right", 200,
         "pc", 10000, (3000, 4000), 25, [10050, 10100, 10200, 10300, 10400]),
]


def c_text(text):
    return text.replace('"', '\\"')


def main():
    for label, arcs, turn, azimuth, given, station_at, at, interval, lines, table in CASES:
        print(f'    {{"{label}",')
        print("     {" + ", ".join(f'{{"{R}", "{A}", ChainLink::{"Same" if l == "same" else "Other"}}}'
                                  for R, A, l in arcs) + "},")
        print(f'     Turn::{turn.capitalize()}, "{azimuth}", StationGiven::{given.capitalize()}, '
              f'"{station(mp.mpf(station_at))}", "{at[0]},{at[1]}", "{interval}",')
        print("     {" + ",\n      ".join(f'{{"{n}", "{c_text(v)}"}}' for n, v in lines) + "},")
        print("     {" + ",\n      ".join("{" + ", ".join(f'"{c}"' for c in row) + "}" for row in table)
              + "}},")


def main_ordinates():
    for label, arcs, xs in ORDINATES:
        length, rows = ordinates(arcs, xs)
        print(f'    {{"{label}",')
        print("     {" + ", ".join(f'{{"{R}", "{A}", ChainLink::{"Same" if l == "same" else "Other"}}}'
                                  for R, A, l in arcs) + "},")
        print(f'     "{length}", {{' + ", ".join(f'{{"{x}", "{y}"}}' for x, y in rows) + "}},")


if __name__ == "__main__":
    print("// Placed chains:")
    main()
    print("// Ordinates from the long chord:")
    main_ordinates()
