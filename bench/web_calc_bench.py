#!/usr/bin/env python3
"""The time of one Calc in the web page, in headless Chromium: the core's part
(the two typed boxes handed over, the solve, the state read back, as the
page's Calc does; the layout's tables wait for the next read of the layout),
the whole press of Calc (also the curve data, the tables and the drawing
made and put in the page), and the state alone, which every action answers.
Medians of five runs of many calls; given calc_bench, also its native Calc
of the same pair (the solve alone, no layout) and the ratios to it.

  python3 bench/web_calc_bench.py --page build/web/web/page [--calc-bench build/bench/bench/calc_bench]
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'web'))
import page_test  # noqa: E402  (its server and browser)

# The window's benchmark inputs (calc_bench.cpp): the baseline and a solved pair.
INPUTS = [('ArcAngle 10 90', 1, '10', 0, '90'), ('ArcChord 10 9', 1, '10', 3, '9')]


def native_times(calc_bench):
    """calc_bench's median time in microseconds of each of INPUTS' Calcs."""
    names = '|'.join(name for name, *_ in INPUTS)
    with tempfile.NamedTemporaryFile(suffix='.json') as out:
        # Its console shows ratios of its own; the figures are in the file.
        subprocess.run([calc_bench, f'--benchmark_filter=^({names})( \\(baseline\\))?$',
                        '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true',
                        f'--benchmark_out={out.name}', '--benchmark_out_format=json'],
                       check=True, stdout=subprocess.DEVNULL)
        runs = json.load(out)['benchmarks']
    times = {}
    for run in runs:
        if run.get('aggregate_name') == 'median':
            scale = {'ns': 1e-3, 'us': 1.0, 'ms': 1e3}[run['time_unit']]
            times[run['run_name'].removesuffix(' (baseline)')] = run['cpu_time'] * scale
    return times

TIME_CORE = '''
  const [first, a, second, b, count] = arguments;
  const page = window.tolvanePage;
  const m = page.module;
  page.state.ticked.forEach((on, i) => { if (on) page.act('tv_tick', [i, 0]); });
  page.act('tv_tick', [first, 1]);
  page.act('tv_tick', [second, 1]);
  const start = performance.now();
  for (let i = 0; i < count; i++) {
    m.ccall('tv_set_box', null, ['number', 'string'], [first, a]);
    m.ccall('tv_set_box', null, ['number', 'string'], [second, b]);
    page.act('tv_calc');
  }
  return (performance.now() - start) / count;'''

# An action that only answers the session's state (a box ticked that already
# is): what the binding's passing of the state costs each Calc.
TIME_STATE = '''
  const [count] = arguments;
  const page = window.tolvanePage;
  page.act('tv_tick', [1, 1]);
  const start = performance.now();
  for (let i = 0; i < count; i++) page.act('tv_tick', [1, 1]);
  return (performance.now() - start) / count;'''

TIME_PRESS = '''
  const [count] = arguments;
  const calc = document.getElementById('calc');
  const start = performance.now();
  for (let i = 0; i < count; i++) calc.click();
  return (performance.now() - start) / count;'''


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--page', required=True)
    parser.add_argument('--calc-bench', help='the native calc_bench, to compare with')
    args = parser.parse_args()
    native = native_times(args.calc_bench) if args.calc_bench else {}
    page_test.ARGS = argparse.Namespace(page=os.path.abspath(args.page), calc='', screenshots=None)
    server = page_test.PageServer(page_test.ARGS.page)
    browser = page_test.make_browser(page_test.DESKTOP)
    try:
        user = page_test.Browsing()
        user.browser, user.server = browser, server
        print(f'{"Calc":<18}{"core (us)":>12}{"press of Calc (us)":>22}'
              + (f'{"native (us)":>14}{"core/native":>13}{"press/native":>14}' if native else ''))
        for name, first, a, second, b in INPUTS:
            user.open()
            core = [browser.execute_script(TIME_CORE, first, a, second, b, 20000)
                    for _ in range(5)]
            user.open()
            user.type_known([f'{page_test.NAMES[first]}={a}', f'{page_test.NAMES[second]}={b}'])
            press = [browser.execute_script(TIME_PRESS, 200) for _ in range(5)]
            core_us = statistics.median(core) * 1000
            press_us = statistics.median(press) * 1000
            line = f'{name:<18}{core_us:>12.2f}{press_us:>22.1f}'
            if name in native:
                line += (f'{native[name]:>14.2f}{core_us / native[name]:>13.0f}'
                         f'{press_us / native[name]:>14.0f}')
            print(line)
        user.open()
        state = [browser.execute_script(TIME_STATE, 20000) for _ in range(5)]
        print(f'the state an action answers (a tick): {statistics.median(state) * 1000:.2f} us')
    finally:
        browser.quit()
        server.stop()


if __name__ == '__main__':
    main()
