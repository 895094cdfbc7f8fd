#!/usr/bin/env python3
"""The batch of tolvane-calc in WebAssembly under Node.js against the native
program: 100,000 lines of each input through `--batch` (also with `--more`
for the mixed lines), read from a file and written to /dev/null, each
program's time on an empty input (its start) taken off. Medians of five runs;
the ratio is of the time per line, WebAssembly over native.

  python3 bench/wasm_batch_bench.py --native build/cli/cli/tolvane-calc \\
      --wasm build/wasm/cli/tolvane-calc.js
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time

LINES = 100000

# The five direct pairs in turn with values that vary from line to line, as
# cli_bench's mixed input; then one pair alone, a closed formula and the
# iterated one; then all ten pairs in turn.
FIVE = [('arc', 'angle'), ('arc', 'radius'), ('radius', 'angle'), ('versine', 'angle'),
        ('chord', 'angle')]
TEN = FIVE + [('arc', 'versine'), ('radius', 'versine'), ('arc', 'chord'),
              ('chord', 'radius'), ('versine', 'chord')]


def line(pair, i):
    first, second = pair
    a = 0.1 + (i * 7919) % 4999 / 10.0
    if second == 'angle':
        b = 1 + (i * 37) % 358
    elif (first, second) == ('arc', 'chord'):
        b = a * (0.05 + (i * 31) % 90 / 100.0)
    elif (first, second) == ('arc', 'versine'):
        b = a * (0.01 + (i * 29) % 60 / 100.0)
    elif (first, second) == ('versine', 'chord'):
        a, b = a / 10.0, a
    elif (first, second) == ('radius', 'versine'):
        b = a * (0.01 + (i * 29) % 190 / 100.0)
    elif (first, second) == ('chord', 'radius'):
        b = a * (0.6 + (i * 23) % 300 / 100.0)
    else:
        b = 100 + (i * 53) % 800
    return f'{first}={a:.3f}\t{second}={b:.2f}\n'


INPUTS = [
    ('five direct pairs', lambda i: line(FIVE[i % 5], i), []),
    ('five direct pairs --more', lambda i: line(FIVE[i % 5], i), ['--more']),
    ('Arc and Angle', lambda i: line(('arc', 'angle'), i), []),
    ('Arc and Chord', lambda i: line(('arc', 'chord'), i), []),
    ('all ten pairs', lambda i: line(TEN[i % 10], i), []),
]


def seconds(command, path):
    with open(path, 'rb') as source:
        start = time.perf_counter()
        subprocess.run(command, stdin=source, stdout=subprocess.DEVNULL, check=True,
                       env=dict(os.environ, LC_ALL='C.UTF-8'))
        return time.perf_counter() - start


def per_line(command, path, empty):
    """The median time per line in microseconds, the program's start taken off."""
    start = statistics.median(seconds(command, empty) for _ in range(5))
    whole = statistics.median(seconds(command, path) for _ in range(5))
    return (whole - start) / LINES * 1e6


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--native', required=True)
    parser.add_argument('--wasm', required=True)
    parser.add_argument('--node', default='node')
    args = parser.parse_args()
    print(f'{"input":<28}{"native (us)":>12}{"wasm (us)":>12}{"wasm/native":>13}')
    with tempfile.TemporaryDirectory() as work:
        empty = os.path.join(work, 'empty')
        open(empty, 'w').close()
        for name, make, options in INPUTS:
            path = os.path.join(work, 'lines')
            with open(path, 'w') as out:
                out.writelines(make(i) for i in range(LINES))
            native = per_line([args.native, '--batch', *options], path, empty)
            wasm = per_line([args.node, args.wasm, '--batch', *options], path, empty)
            print(f'{name:<28}{native:>12.2f}{wasm:>12.2f}{wasm / native:>13.2f}')


if __name__ == '__main__':
    main()
