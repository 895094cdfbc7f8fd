"""The DXF files tolvane-calc writes, read back by other programs: ezdxf's
audit finds no error, and GDAL's ogrinfo counts the entities and finds the
extent of the curve's points (or, for a template, of the arc and its chord);
where LibreCAD is installed, it prints each on A4.

Usage: dxf_readers_test.py TOLVANE_CALC. Skipped (77) where ezdxf or ogrinfo
is missing (Debian's python3-ezdxf and gdal-bin).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77

# GDAL draws an ARC as a polyline of 4-degree steps, whose corners fall short
# of the arc's farthest points: steps of 0.001 degree come within 1e-9 of them
# at these radii.
OGR_FINE_ARCS = ["--config", "OGR_ARC_STEPSIZE", "0.001"]

PLACED = ["--pi-at", "1000,2000", "--bearing", "0"]
# Three points of the circle of radius 10 about N 1000 E 2000: south, north,
# west, so that the curve runs 270 degrees turning left, by the east.
MAJOR_THROUGH = ["--through", "990,2000", "--through", "1010,2000", "--through", "1000,1990"]

CURVE_LAYERS = {"CURVE", "TANGENTS", "STATIONS", "LABELS"}
NO_TANGENTS = {"CURVE", "STATIONS", "LABELS"}
TEMPLATE_LAYERS = {"CURVE", "ORDINATES", "LABELS"}

# name, arguments, entities (ARC + chord + 2 radii, 2 tangents below 180
# degrees, a POINT and a TEXT for the PC, the PT and the centre), the layers
# they are on, the layer whose extent is measured (None: every entity), the
# extent (xmin, ymin, xmax, ymax), worked out by hand from the curve's points.
CASES = [
    # PC N 900 E 2000, PI N 1000 E 2000, PT N 1000 E 2100, centre N 900 E 2100.
    ("placed, right", ["--dxf"] + PLACED + ["--turn", "right", "radius=100", "angle=90"],
     12, CURVE_LAYERS, None, (2000, 900, 2100, 1000)),
    # The mirror image about the back tangent: PT N 1000 E 1900, centre N 900 E 1900.
    ("placed, left", ["--dxf"] + PLACED + ["--turn", "left", "radius=100", "angle=90"],
     12, CURVE_LAYERS, None, (1900, 900, 2000, 1000)),
    # Own frame: PC 0,0, PI N 100 E 0, PT N 100 E 100, centre N 0 E 100.
    ("own frame", ["--dxf", "radius=100", "angle=90"], 12, CURVE_LAYERS, None, (0, 0, 100, 100)),
    # Own frame past a half turn, no PI: centre N 0 E 10; the arc reaches
    # E 20 and N -10 and 10.
    ("own frame, 270 degrees", ["--dxf", "radius=10", "angle=270"], 10, NO_TANGENTS, None,
     (0, -10, 20, 10)),
    ("placed, 270 degrees, left", ["--dxf"] + MAJOR_THROUGH, 10, NO_TANGENTS, None,
     (1990, 990, 2010, 1010)),
    # A reverse curve of two quarter circles of radius 100, in its own frame:
    # PC 0,0, PRC N 100 E 100, PT N 200 E 200, centres N 0 E 100 and N 200
    # E 100; each arc's PI, N 100 E 0 and N 100 E 200, makes three tangents
    # end to end (the middle one through the PRC). Two arcs of four entities,
    # three tangents, a POINT and a TEXT for the PC, PRC, PT and both centres.
    ("chain, own frame", ["--dxf", "radius=100", "angle=90", "--reverse", "radius=100",
                          "angle=90"], 21, CURVE_LAYERS, None, (0, 0, 200, 200)),
    # The mirror image placed at N 1000 E 2000, staked every 50 from 0: 0, 50,
    # 100, 150, the PRC at 157.08, 200, 250, 300 and the PT at 314.16, and
    # the two centres.
    ("chain, placed, left", ["--dxf"] + ["--pc-at", "1000,2000", "--bearing", "0", "--turn",
                                         "left", "--pc", "0", "--interval", "50", "radius=100",
                                         "angle=90", "--reverse", "radius=100", "angle=90"],
     33, CURVE_LAYERS, None, (1800, 1000, 2000, 1200)),
    # Radius 1000 mm, 90 degrees: chord 1414.2135624, versine 292.8932188;
    # a tick at 0, 100, ..., 1400 and the chord's end (16 rows), a line up
    # to the arc at the 14 within, and two labels each: 2 + 16 + 14 + 32.
    ("template", ["--dxf-template", "--unit", "mm", "--ordinates", "100", "radius=1000",
                  "angle=90"], 64, TEMPLATE_LAYERS, "CURVE", (0, 0, 1414.2135624, 292.8932188)),
    # 270 degrees: no ordinates; the arc about a centre 70.7106781 along the
    # chord and as far above it reaches 100 left, right and up of it, and the
    # chord is its lowest part.
    ("template, 270 degrees", ["--dxf-template", "--unit", "cm", "radius=100", "angle=270"],
     2, {"CURVE"}, "CURVE", (-29.2893219, 0, 170.7106781, 170.7106781)),
]


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def extent_of(summary):
    found = re.search(r"Extent: \(([-\d.]+), ([-\d.]+)\) - \(([-\d.]+), ([-\d.]+)\)", summary)
    return tuple(float(v) for v in found.groups()) if found else None


def count_of(summary):
    found = re.search(r"Feature Count: (\d+)", summary)
    return int(found.group(1)) if found else None


def check(calc, folder, case):
    name, arguments, entities, layers_expected, layer, extent = case
    problems = []
    path = os.path.join(folder, re.sub(r"\W+", "-", name) + ".dxf")
    # The file follows its option, the first argument.
    arguments = arguments[:1] + [path] + arguments[1:]
    made = run([calc] + arguments)
    if made.returncode != 0:
        return [f"tolvane-calc exited with {made.returncode}: {made.stderr.strip()}"]

    audit = run(["/usr/bin/python3", "-m", "ezdxf", "audit", path])
    # The audit exits with 0 even for a file it cannot read: its words tell.
    if "No errors found." not in audit.stdout or audit.returncode != 0:
        problems.append("ezdxf audit: " + (audit.stdout + audit.stderr).strip())

    whole = run(["ogrinfo", "-ro", "-al", "-so"] + OGR_FINE_ARCS + [path])
    if count_of(whole.stdout) != entities:
        problems.append(f"ogrinfo counts {count_of(whole.stdout)} entities, not {entities}")
    measured = whole
    if layer is not None:
        measured = run(["ogrinfo", "-ro", "-al", "-so", "-where", f"Layer='{layer}'"]
                       + OGR_FINE_ARCS + [path])
    found = extent_of(measured.stdout)
    # ogrinfo writes six decimals.
    if found is None or any(abs(a - b) > 1e-6 for a, b in zip(found, extent)):
        problems.append(f"ogrinfo's extent {found}, not {extent}")

    # Every feature on one of the file's named layers.
    listed = run(["ogrinfo", "-ro", "-al"] + OGR_FINE_ARCS + [path])
    layers = set(re.findall(r"^\s*Layer \(String\) = (\S+)", listed.stdout, re.MULTILINE))
    if layers != layers_expected:
        problems.append(f"layers {sorted(layers)}, not {sorted(layers_expected)}")

    # LibreCAD, where it is installed, prints the drawing on A4 across: it
    # takes the paper from the limits, in the drawing's unit.
    if shutil.which("librecad") and shutil.which("pdfinfo"):
        pdf = path[:-4] + ".pdf"
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        run(["librecad", "dxf2pdf", "-a", "-o", pdf, path], env=env, timeout=120)
        info = run(["pdfinfo", pdf]).stdout if os.path.exists(pdf) else "no PDF"
        if not re.search(r"Page size:\s+842 x 595 pts", info):
            problems.append("LibreCAD's print: " + (re.findall(r"Page size:.*", info) or [info])[0])
    return problems


def main():
    calc = sys.argv[1]
    try:
        import ezdxf  # noqa: F401  (only whether it is there)
    except ImportError:
        print("python3-ezdxf is not installed")
        return SKIP
    if shutil.which("ogrinfo") is None:
        print("gdal-bin is not installed")
        return SKIP
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for case in CASES:
            problems = check(calc, folder, case)
            print(("FAIL " if problems else "ok   ") + case[0])
            for problem in problems:
                print("     " + problem)
            failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
