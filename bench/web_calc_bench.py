#!/usr/bin/env python3
"""The time of one Calc in the web page, in headless Chromium: the core's part
(the two typed boxes handed over, the solve, the five boxes back, as the
window's Calc) and the whole press of Calc (also the curve data, the tables and
the drawing made and put in the page). Medians of five runs of many Calcs,
and each one's ratio to the same Calc native (calc_bench's median).

  python3 bench/web_calc_bench.py --page build/web/web/page \
      --native build/bench/bench/calc_bench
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

# The window's benchmark inputs (calc_bench.cpp): the baseline and a solved pair,
# each with its name there.
INPUTS = [('ArcAngle 10 90', 'ArcAngle 10 90 (baseline)', 1, '10', 0, '90'),
          ('ArcChord 10 9', 'ArcChord 10 9', 1, '10', 3, '9')]

TIME_CORE = '''
  const [first, a, second, b, count] = arguments;
  const page = window.tolvanePage;
  const m = page.module;
  const ticks = page.state.ticked;
  ticks.forEach((on, i) => { if (on) m.ccall('tv_tick', 'string', ['number', 'number'], [i, 0]); });
  m.ccall('tv_tick', 'string', ['number', 'number'], [first, 1]);
  m.ccall('tv_tick', 'string', ['number', 'number'], [second, 1]);
  const start = performance.now();
  for (let i = 0; i < count; i++) {
    m.ccall('tv_set_box', null, ['number', 'string'], [first, a]);
    m.ccall('tv_set_box', null, ['number', 'string'], [second, b]);
    JSON.parse(m.ccall('tv_calc', 'string', [], []));
  }
  return (performance.now() - start) / count;'''

TIME_PRESS = '''
  const [count] = arguments;
  const calc = document.getElementById('calc');
  const start = performance.now();
  for (let i = 0; i < count; i++) calc.click();
  return (performance.now() - start) / count;'''


def native_medians(calc_bench):
    """Microseconds per Calc of the inputs in calc_bench, medians of five."""
    # Google Benchmark's regular expressions are POSIX: only the brackets escaped.
    names = '|'.join(native.replace('(', '[(]').replace(')', '[)]') for _, native, *_ in INPUTS)
    # The console shows calc_bench's own table and ratios; the JSON goes to a file.
    with tempfile.NamedTemporaryFile(suffix='.json') as out:
        subprocess.run([calc_bench, f'--benchmark_filter=^({names})$',
                        '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true',
                        f'--benchmark_out={out.name}', '--benchmark_out_format=json'],
                       check=True, stdout=subprocess.DEVNULL)
        runs = json.load(out)['benchmarks']
    medians = {}
    for run in runs:
        if run.get('aggregate_name') == 'median':
            scale = {'ns': 1e-3, 'us': 1.0, 'ms': 1e3, 's': 1e6}[run['time_unit']]
            medians[run['run_name']] = run['cpu_time'] * scale
    return medians


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--page', required=True)
    parser.add_argument('--native', required=True, help="calc_bench of a Release build")
    args = parser.parse_args()
    native = native_medians(args.native)
    page_test.ARGS = argparse.Namespace(page=os.path.abspath(args.page), calc='', screenshots=None)
    server = page_test.PageServer(page_test.ARGS.page)
    browser = page_test.make_browser(page_test.DESKTOP)
    try:
        user = page_test.Browsing()
        user.browser, user.server = browser, server
        print(f'{"Calc":<18}{"native (us)":>12}{"core (us)":>12}{"press of Calc (us)":>22}')
        ratios = []
        for name, native_name, first, a, second, b in INPUTS:
            user.open()
            core = [browser.execute_script(TIME_CORE, first, a, second, b, 20000)
                    for _ in range(5)]
            user.open()
            user.type_known([f'{page_test.NAMES[first]}={a}', f'{page_test.NAMES[second]}={b}'])
            press = [browser.execute_script(TIME_PRESS, 200) for _ in range(5)]
            core_us = statistics.median(core) * 1000
            press_us = statistics.median(press) * 1000
            native_us = native[native_name]
            print(f'{name:<18}{native_us:>12.2f}{core_us:>12.2f}{press_us:>22.1f}')
            ratios.append((name, core_us / native_us, press_us / native_us))
        # The page's Calc against the native one, as the other benchmarks print
        # their ratios to a baseline under their table.
        print(f'\n{"ratio to the native Calc":<28}{"core":>10}{"press of Calc":>16}')
        for name, core_ratio, press_ratio in ratios:
            print(f'{name:<28}{core_ratio:>10.1f}{press_ratio:>16.0f}')
    finally:
        browser.quit()
        server.stop()


if __name__ == '__main__':
    main()
