#!/usr/bin/env python3
"""The page's first load on a slow phone, in headless Chromium: from the start
of the navigation to the boxes being ready (the page's body takes the class
"ready" once the core is loaded and the boxes are built and enabled), through
scripts/serve_page.py as web.sh serves it, over 1.6 Mbps with 150 ms of
latency and the CPU 4 times slower, the cache disabled and a fresh profile
each time. The median of five loads, against the aim of 1.2 s.

  python3 bench/web_load_bench.py --page build/web/web/page [--loads 5] [--requests]
"""

import argparse
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'web'))
sys.path.insert(0, os.path.join(HERE, '..', 'scripts'))
import page_test  # noqa: E402  (its server and browser)
import serve_page  # noqa: E402

AIM_MS = 1200.0

# 1.6 Mbps both ways, in bytes per second, as DevTools' throttling takes it.
SLOW_PHONE = {'offline': False, 'latency': 150,
              'downloadThroughput': 200_000, 'uploadThroughput': 200_000}

# Set before any of the page's scripts: the moment the body becomes ready,
# from the navigation's start (performance.now()'s origin).
MARK_READY = '''
  new MutationObserver((changes, observer) => {
    if (document.body && document.body.classList.contains('ready')) {
      window.tolvaneReadyAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['class']});'''

REQUESTS = '''
  return performance.getEntriesByType('resource').map((e) => [
    e.name.split('/').pop(), e.startTime, e.responseEnd, e.encodedBodySize]);'''


def one_load(url, show_requests):
    """The milliseconds to the boxes being ready in a browser of its own."""
    browser = page_test.make_browser(page_test.PHONE, phone=True)
    try:
        browser.execute_cdp_cmd('Network.enable', {})
        browser.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        browser.execute_cdp_cmd('Network.emulateNetworkConditions', SLOW_PHONE)
        browser.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4})
        browser.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': MARK_READY})
        browser.get(url)
        deadline = time.monotonic() + 60
        while True:
            ready = browser.execute_script('return window.tolvaneReadyAt;')
            if ready is not None:
                break
            if time.monotonic() > deadline:
                raise RuntimeError('the page did not become ready in 60 s')
            time.sleep(0.05)
        if show_requests:
            for name, start, end, size in browser.execute_script(REQUESTS):
                print(f'    {name or "/":<22}{start:>8.0f}{end:>8.0f} ms{size:>9} bytes')
        return ready
    finally:
        browser.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--page', required=True)
    parser.add_argument('--loads', type=int, default=5)
    parser.add_argument('--requests', action='store_true',
                        help="list each load's requests with their start and end")
    args = parser.parse_args()
    folder = os.path.abspath(args.page)
    server = page_test.PageServer(folder, serve_page.page_handler(folder))
    try:
        times = []
        for _ in range(args.loads):
            times.append(one_load(server.url, args.requests))
            if args.requests:
                print(f'  ready at {times[-1]:.0f} ms')
        median = statistics.median(times)
        print(f'{"first load, slow phone":<26}{"median (ms)":>12}{"of the aim":>12}')
        print(f'{"to the boxes ready":<26}{median:>12.0f}{median / AIM_MS:>12.2f}'
              f'   (loads: {", ".join(f"{t:.0f}" for t in times)}; aim {AIM_MS:.0f} ms)')
    finally:
        server.stop()


if __name__ == '__main__':
    main()
