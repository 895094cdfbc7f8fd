#!/usr/bin/env bash
# tolvane-calc --landxml's files validate against the published LandXML 1.2
# schema, for curves placed every way the command line places them: from the
# PI and from the PC, through three points (a major arc among them, with no
# PI), left and right, in each unit, to 12 decimals, near the half circle
# with coordinates of 10^14, and chains of arcs: compound from its PI, reverse
# from its PC, and three arcs, the last past a half turn.
#   bash landxml_schema_test.sh TOLVANE_CALC SCHEMA
set -uo pipefail
calc=$1
schema=$2
if [ ! -f "$schema" ]; then
  echo "no schema at $schema (the shared folder beside the project): skipped"
  exit 77
fi
command -v xmllint >/dev/null || { echo "xmllint is missing: install libxml2-utils"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=1700000000
cases=(
  "--pi 1+234.567 --interval 20 --pi-at 5000,3000 --bearing 45 --turn right --offset -3.5,3.5 radius=300 angle=38d15m20s"
  "--pc 50+84.98 --interval 100 --pi-at 5000,3000 --bearing N45dW --turn left --unit usft --decimals 12 degree-arc=7d09m43.1s angle=45d49m45s"
  "--feet --pi-at 100,200 --bearing 0 --turn right arc=100-10 angle=90"
  "--pc 12+34.56 --interval 7.5 --through 1000,1000 --through 1100,1180 --through 1050,1350"
  "--through 0,0 --through 10,10 --through 0,1"
  "--pc-at 4926.4275,2926.4275 --bearing 45 --ahead-bearing 83d15m20s --unit m radius=300"
  "--pi-at 1e14,-1e14 --bearing 359.5 --turn left radius=1e7 angle=179.99"
  "--pi 20+00 --pi-at 5000,3000 --bearing 45 --turn right --interval 100 radius=800 angle=30 --compound radius=400 angle=20"
  "--pc 0+00 --pc-at 1000,1000 --bearing 0 --turn right --interval 50 radius=500 angle=25 --reverse radius=300 angle=25"
  "--pc 1+234.567 --pc-at 200,100 --bearing N30dW --turn left --unit m --decimals 12 radius=120 angle=40 --reverse radius=60 angle=35 --compound radius=25 angle=190"
)
failed=0
for options in "${cases[@]}"; do
  # shellcheck disable=SC2086
  if ! "$calc" --landxml "$work/curve.xml" $options >/dev/null; then
    echo "tolvane-calc failed: $options"
    failed=1
    continue
  fi
  if ! xmllint --noout --schema "$schema" "$work/curve.xml" 2>"$work/errors"; then
    echo "does not validate: $options"
    cat "$work/errors"
    failed=1
  fi
done
exit "$failed"
