// Random batch lines for tolvane-calc (NAME=VALUE, a tab, NAME=VALUE), the
// same for the same seed: ordinary arcs and the values where two platforms
// could part: tiny and huge, near half circles and full turns, and texts that
// lie on or next to a rounding tie (of the 6-byte store, of the 64-bit
// extended reading, of the fifth decimal and of the 1/32 inch). "route" and
// "route-feet" pair any two of the nine knowns, the road's four among them,
// with angles also in degrees, minutes and seconds. "through" gives three
// N,E points a line, tab-separated, for --through: ordinary and far off, tiny
// and huge, all but on a line, on a line and with a point twice. "directions"
// gives the arguments of single solves instead, tab-separated: two bearings
// and one known (with or without a point, a turn, --feet), or a PC, PI and PT.
// "chain" gives the arguments of chains of two to five arcs the same way: each
// arc any two of the nine knowns after --compound or --reverse, from their PC
// or PI, with or without points, tables and the picture.
//   node scripts/random-lines.js decimal|feet|route|route-feet|through|directions|chain COUNT SEED > lines.txt
"use strict";

const [format, countText, seedText] = process.argv.slice(2);
const formats = ["decimal", "feet", "route", "route-feet", "through", "directions", "chain"];
if (!formats.includes(format) || !/^\d+$/.test(countText || "")) {
  process.stderr.write(
    "usage: node scripts/random-lines.js decimal|feet|route|route-feet|through|directions|chain COUNT [SEED]\n");
  process.exit(2);
}
const count = Number(countText);
const feet = format.endsWith("feet");
const route = format.startsWith("route");
const directions = format === "directions";
const chain = format === "chain";

// splitmix32: small, fast, and the same on every Node.js.
let state = (Number(seedText || 1) ^ (feet ? 0x5bd1e995 : 0) ^ (route ? 0x27d4eb2d : 0) ^
  (format === "through" || directions ? 0x165667b1 : 0) ^ (chain ? 0x3c6ef372 : 0)) >>> 0;
function next32() {
  state = (state + 0x9e3779b9) >>> 0;
  let z = state;
  z = Math.imul(z ^ (z >>> 16), 0x85ebca6b) >>> 0;
  z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35) >>> 0;
  return (z ^ (z >>> 16)) >>> 0;
}
const random = () => next32() / 4294967296;
const below = (n) => Math.floor(random() * n);
const pick = (items) => items[below(items.length)];
const digits = (n) => Array.from({ length: n }, () => below(10)).join("");
const randomBig = (bits) => {
  let value = 0n;
  for (let i = 0; i < bits; i += 32) value = (value << 32n) | BigInt(next32());
  return value & ((1n << BigInt(bits)) - 1n);
};

// n / 2^shift written exactly as decimal text (n >= 0).
function exactDecimal(n, shift) {
  if (shift <= 0) return (n << BigInt(-shift)).toString();
  const text = (n * 5n ** BigInt(shift)).toString().padStart(shift + 1, "0");
  const whole = text.slice(0, text.length - shift);
  const fraction = text.slice(text.length - shift).replace(/0+$/, "");
  return fraction ? `${whole}.${fraction}` : whole;
}

// Texts on and about a tie of the 6-byte store: a 41-bit odd significand
// (halfway between two 40-bit ones) times a power of two, moved by nothing,
// by half a 64-bit unit (a tie of the extended reading), by a quarter of one
// or by far less, either way.
function storeTieText(lowPower, highPower) {
  const power = lowPower + below(highPower - lowPower);  // of the leading bit
  const tie = (1n << 40n) | (randomBig(40) | 1n);  // 41 bits, odd
  const scale = 128;  // extra bits below the 64th, for the offsets
  let n = tie << BigInt(64 - 41 + scale);
  const offset = pick([0n, 0n, 1n << 127n, 1n << 126n, 1n << 60n, 1n, 3n << 127n]);
  n += random() < 0.5 ? offset : -offset;
  const text = exactDecimal(n, 63 + scale - power);
  // A box holds 255 characters; the digits past that would only be cut.
  return text.length <= 255 ? text : text.slice(0, 255);
}

// Texts on and about a tie of the fifth decimal (n + odd/64 is one exactly).
function fifthDecimalTieText() {
  const whole = pick(["0", "1", "12", "123", String(below(100000))]);
  const sixtyFourths = (2 * below(32) + 1) / 64;  // exact in 6 decimals
  const text = whole + sixtyFourths.toFixed(6).slice(1);
  return pick([text, text, text + "0000000000000000000001", text.slice(0, -1) + "49999999999999"]);
}

const plain = () => {
  const magnitude = below(9) - 3;
  const whole = magnitude < 0 ? "0" : String(1 + below(9)) + digits(magnitude);
  const fraction = digits(below(9));
  return fraction ? `${whole}.${fraction}` : whole;
};
const tiny = () => `${1 + below(9)}.${digits(below(6))}e-${30 + below(12)}`;
const huge = () => `${1 + below(9)}.${digits(below(6))}e${30 + below(10)}`;
const odd = () =>
  pick(["", " ", "0", "-0", ".", "abc", "12,5", "1e4999", "1e-4999", "1E$A", "+5", "-", "1.7014118346e38",
        "1.70141183461e38", "1.7014118347e38", "2.9387358771e-39", "2.93873587705e-39", "1e-39",
        "3e-39", "12.5 ", "0.00000499999", "0.000005", "99999.999995"]);

// An angle in decimal degrees, near the places where the formulas change.
function angleText() {
  const r = random();
  if (r < 0.35) return (random() * 360).toFixed(below(12));
  if (r < 0.65) {
    const base = pick(["180", "360", "90", "270", "0", "1", "359"]);
    const k = 1 + below(14);
    return pick([
      base,
      `${base}.${"0".repeat(k)}${1 + below(9)}`,
      `${Number(base) - 1}.${"9".repeat(k)}`,
      `${Number(base) - 1}.${"9".repeat(k)}${below(10)}`,
      `${base}.0`,
      "133.56",
    ]);
  }
  if (r < 0.75) return storeTieText(-8, 9);
  if (r < 0.8) return fifthDecimalTieText();
  if (r < 0.9) return pick([tiny(), huge(), `-${plain()}`, odd()]);
  return plain();
}

// A decimal length.
function lengthNumber() {
  const r = random();
  if (r < 0.45) return plain();
  if (r < 0.6) return storeTieText(-30, 40);
  if (r < 0.68) return fifthDecimalTieText();
  if (r < 0.76) return tiny();
  if (r < 0.84) return huge();
  if (r < 0.92) return odd();
  return `-${plain()}`;
}

// A feet-inches text: its pieces, cut at the first dash, space and slash.
function feetText() {
  const r = random();
  if (r < 0.15) return lengthNumber();
  const feetPiece = random() < 0.8 ? pick([plain(), String(below(1000)), lengthNumber()]) : "";
  const inches = pick([String(below(12)), String(below(13)), (random() * 12).toFixed(3), "0", "11"]);
  const fraction = pick(["1/2", "5/16", "31/32", "1/64", "3/64", "1/3", "7/0", "0/5", "63/64",
                         `${1 + below(31)}/32`, `${1 + below(127)}/128`, "1e30/3"]);
  if (r < 0.5) return `${feetPiece}-${inches} ${fraction}`;
  if (r < 0.65) return `${feetPiece}-${inches}`;
  if (r < 0.72) return `${inches} ${fraction}`;
  if (r < 0.78) return `-${inches}`;
  if (r < 0.84) return `${feetPiece}-${fraction}`;
  // Decimal feet exactly halfway between two 32nds of an inch: odd/256 feet.
  if (r < 0.94) return String(below(100000)) + ((2 * below(128) + 1) / 256).toFixed(8).slice(1);
  return pick(["1e5000-6", "x-y", "100-abc", "5/0", "-5-6", "1e38", "1e38-0", "0-0 1/64", "0-11 63/64"]);
}

// An angle in degrees, minutes and seconds, the symbols' or the letters'
// form, with parts on and beside 60 now and then.
function dmsText() {
  const degrees = pick([String(below(360)), String(below(180)), "0", "90", "179", "180", "359",
                        String(1 + below(20))]);
  const minutes = pick([String(below(60)), "59", "0", `${below(60)}.${digits(1 + below(6))}`, "60"]);
  const seconds = pick([String(below(60)), `${below(60)}.${digits(1 + below(8))}`, "59.99999999",
                        "0", "60"]);
  const r = random();
  if (r < 0.45) return `${degrees}°${minutes}'${seconds}"`;
  if (r < 0.6) return `${degrees}°${minutes}'`;
  if (r < 0.85) return `${degrees}d${minutes}m${seconds}s`;
  return `${degrees}d${minutes}m`;
}

const names = route || chain
  ? ["angle", "arc", "radius", "chord", "versine", "tangent", "external", "degree-arc",
     "degree-chord"]
  : ["angle", "arc", "radius", "chord", "versine"];
const angles = ["angle", "degree-arc", "degree-chord"];
const pairs = [];
for (let i = 0; i < names.length; ++i) {
  for (let j = i + 1; j < names.length; ++j) pairs.push([names[i], names[j]]);
}

function valueText(name) {
  if (angles.includes(name)) {
    if ((route || chain) && random() < 0.4) return dmsText();
    // A degree of curve is mostly a few degrees.
    if (name !== "angle" && random() < 0.5) return (random() * 30).toFixed(below(8));
    return angleText();
  }
  return feet ? feetText() : lengthNumber();
}

// Three points for --through, as N,E texts.
function throughLine() {
  const kind = below(8);
  const scale = [1, 1, 1e-27, 1e30, 1, 1, 1, 1][kind];
  const base = kind === 1 ? [5000000 + random() * 1e6, 300000 + random() * 1e5] : [0, 0];
  const point = () => [base[0] + (random() - 0.5) * 2000, base[1] + (random() - 0.5) * 2000];
  const text = ([n, e]) =>
    scale === 1
      ? `${n.toFixed(below(6))},${e.toFixed(below(6))}`
      : `${(n * scale).toPrecision(1 + below(12))},${(e * scale).toPrecision(1 + below(12))}`;
  const p1 = point();
  const p3 = point();
  let p2 = point();
  if (kind === 4) {
    // All but on a line: the middle moved by a hair.
    const offset = 10 ** -(1 + below(9));
    p2 = [(p1[0] + p3[0]) / 2 + offset, (p1[1] + p3[1]) / 2];
  }
  if (kind === 5) {
    // On a line, in small whole steps that store exactly.
    const step = [below(50) - 25, below(50) - 25];
    const at = [below(1000), below(1000)];
    const k = [0, 1 + below(5), -3 + below(10)];
    return k.map((m) => `${at[0] + m * step[0]},${at[1] + m * step[1]}`).join("\t");
  }
  if (kind === 6) {
    const twice = text(p1);
    return [twice, twice, text(p3)].join("\t");
  }
  if (kind === 4) return [p1, p2, p3].map(([n, e]) => `${n.toFixed(9)},${e.toFixed(9)}`).join("\t");
  return [text(p1), text(p2), text(p3)].join("\t");
}

if (format === "through") {
  const lines = [];
  for (let i = 0; i < count; ++i) lines.push(throughLine());
  process.stdout.write(lines.join("\n") + "\n");
  process.exit(0);
}

// A bearing as an azimuth (decimal or DMS) or a quadrant bearing.
function bearingText(azimuth) {
  const a = ((azimuth % 360) + 360) % 360;
  const r = random();
  if (r < 0.3) return a.toFixed(below(12));
  const dms = (x) => {
    const d = Math.floor(x);
    const m = Math.floor((x - d) * 60);
    const sec = ((x - d) * 60 - m) * 60;
    return pick([`${d}°${m}'${sec.toFixed(below(5))}"`, `${d}d${m}m${sec.toFixed(below(3))}s`]);
  };
  if (r < 0.6) return dms(a);
  const [from, angle, to] = a <= 90 ? ["N", a, "E"] : a <= 180 ? ["S", 180 - a, "E"]
    : a <= 270 ? ["S", a - 180, "W"] : ["N", 360 - a, "W"];
  return from + (random() < 0.5 ? angle.toFixed(below(9)) : dms(angle)) + to;
}

// The arguments of one solve from the road's directions.
function directionsLine() {
  const args = [];
  if (random() < 0.2) args.push("--feet");
  if (random() < 0.2) args.push("--decimals", String(below(13)));
  if (random() < 0.55) {
    const back = random() * 360;
    const deflection = pick([random() * 360 - 180, random() * 2 - 1, 180 - random() * 1e-3,
                             pick([0, 180, -180, 1e-9, 179.99999])]);
    args.push("--bearing", bearingText(back), "--ahead-bearing", bearingText(back + deflection));
    if (random() < 0.2) args.push("--turn", pick(["left", "right"]));
    const name = pick(names.filter((n) => n !== "angle"));
    const place = random();
    if (place < 0.25) args.push("--pi-at", `${plain()},${plain()}`);
    else if (place < 0.45) args.push("--pc-at", `${lengthNumber()},${plain()}`);
    if (random() < 0.2) args.push(pick(["--pc", "--pi"]), pick(["12+34.56", "1+234.567", "0"]));
    args.push(`${name}=${valueText(name)}`);
    return args;
  }
  // The PC and PT of an arc about its PI, moved a little now and then.
  const scale = pick([1e-3, 1, 100, 1e4, 1e7, 1e12]);
  const pi = [random() * scale * 10 - scale * 5, random() * scale * 10 - scale * 5];
  const back = random() * 2 * Math.PI;
  const deflection = (random() * 2 - 1) * pick([Math.PI, 1e-6, 1]);
  const tangent = scale * (0.01 + random());
  const ahead = tangent * (1 + pick([0, 0, 1e-12, 1e-9, 1e-6, 1e-3, 2e-3]) * (random() - 0.5));
  // Mostly to the digits that keep the tangents agreeing, now and then cut short.
  const digitsOf = () => (random() < 0.8 ? 13 + below(5) : 1 + below(12));
  const point = (p) => `${p[0].toPrecision(digitsOf())},${p[1].toPrecision(digitsOf())}`;
  const pc = [pi[0] - tangent * Math.cos(back), pi[1] - tangent * Math.sin(back)];
  const pt = [pi[0] + ahead * Math.cos(back + deflection), pi[1] + ahead * Math.sin(back + deflection)];
  args.push("--pc-at", point(pc), "--pi-at", point(pi), "--pt-at", point(pt));
  if (random() < 0.2) args.push("--pi", "1+234.567", "--interval", String(tangent / 3));
  return args;
}

// The arguments of one chain: its options, then each arc's two knowns, the
// arcs after the first each started by --compound or --reverse. Most arcs are
// given by an ordinary radius and angle, the rest by any pair, any values.
function chainLine() {
  const args = [];
  if (random() < 0.15) args.push("--feet");
  if (random() < 0.15) args.push("--decimals", String(below(13)));
  if (random() < 0.5) args.push("--more");
  const place = random();
  if (place < 0.3) {
    args.push("--pc", pick(["12+34.56", "1+234.567", "0", "-5+00"]));
    if (random() < 0.7) args.push("--interval", pick(["7.5", "20", "100", "0.37"]));
  } else if (place < 0.45) {
    args.push("--pi", pick(["20+00", "1+234.567"]));
    if (random() < 0.6) args.push("--interval", pick(["25", "100"]));
  }
  const points = random();
  if (points < 0.3) {
    args.push(pick(["--pc-at", "--pi-at"]), `${plain()},${plain()}`, "--bearing",
              bearingText(random() * 360), "--turn", pick(["left", "right"]));
  }
  if (args.includes("--interval") && random() < 0.3) args.push("--csv");
  else if (!args.includes("--interval") && random() < 0.2) {
    args.push("--ordinates", pick(["1", "10", "0.5", "100"]));
    if (random() < 0.3) args.push("--csv");
  } else if (random() < 0.1) args.push("--svg", "-");
  const arcs = 2 + below(4);
  for (let i = 0; i < arcs; ++i) {
    if (i > 0) args.push(random() < 0.5 ? "--compound" : "--reverse");
    if (random() < 0.8) {
      args.push(`radius=${(1 + random() * pick([10, 500, 5000])).toFixed(below(6))}`,
                `angle=${random() < 0.3 ? dmsText() : (random() * pick([30, 90, 170])).toFixed(below(7))}`);
    } else {
      const [first, second] = pick(pairs);
      args.push(`${first}=${valueText(first)}`, `${second}=${valueText(second)}`);
    }
  }
  return args;
}

const out = [];
for (let i = 0; chain && i < count; ++i) out.push(chainLine().join("\t"));
if (chain) {
  process.stdout.write(out.join("\n") + "\n");
  process.exit(0);
}
for (let i = 0; directions && i < count; ++i) {
  out.push(directionsLine().join("\t"));
}
for (let i = 0; !directions && i < count; ++i) {
  const pair = pairs[i % pairs.length];
  const [first, second] = random() < 0.5 ? pair : [pair[1], pair[0]];
  out.push(`${first}=${valueText(first)}\t${second}=${valueText(second)}`);
  if (out.length === 4096) {
    process.stdout.write(out.join("\n") + "\n");
    out.length = 0;
  }
}
if (out.length > 0) process.stdout.write(out.join("\n") + "\n");
