#!/usr/bin/env python3
"""The time of one Calc in the web page, in headless Chromium: the core's part
(the two typed boxes handed over, the solve, the five boxes back, as the
window's Calc) and the whole press of Calc (also the curve data, the tables and
the drawing made and put in the page). Medians of five runs of many Calcs.

  python3 bench/web_calc_bench.py --page build/web/web/page
"""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'web'))
import page_test  # noqa: E402  (its server and browser)

# The window's benchmark inputs (calc_bench.cpp): the baseline and a solved pair.
INPUTS = [('ArcAngle 10 90', 1, '10', 0, '90'), ('ArcChord 10 9', 1, '10', 3, '9')]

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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--page', required=True)
    args = parser.parse_args()
    page_test.ARGS = argparse.Namespace(page=os.path.abspath(args.page), calc='', screenshots=None)
    server = page_test.PageServer(page_test.ARGS.page)
    browser = page_test.make_browser(page_test.DESKTOP)
    try:
        user = page_test.Browsing()
        user.browser, user.server = browser, server
        print(f'{"Calc":<18}{"core (us)":>12}{"press of Calc (us)":>22}')
        for name, first, a, second, b in INPUTS:
            user.open()
            core = [browser.execute_script(TIME_CORE, first, a, second, b, 20000)
                    for _ in range(5)]
            user.open()
            user.type_known([f'{page_test.NAMES[first]}={a}', f'{page_test.NAMES[second]}={b}'])
            press = [browser.execute_script(TIME_PRESS, 200) for _ in range(5)]
            print(f'{name:<18}{statistics.median(core) * 1000:>12.2f}'
                  f'{statistics.median(press) * 1000:>22.1f}')
    finally:
        browser.quit()
        server.stop()


if __name__ == '__main__':
    main()
