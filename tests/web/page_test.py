#!/usr/bin/env python3
"""The web page in a real browser: headless Chromium driven through
chromedriver, against the page served from 127.0.0.1 as scripts/web.sh serves
it. What the page shows must be what tolvane-calc prints for the same input.

  python3 tests/web/page_test.py --page build/web/web/page \\
      --calc build/cli/cli/tolvane-calc [--screenshots DIR] [unittest options]
"""

import argparse
import csv
import functools
import gzip
import hashlib
import http.server
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

try:
    from selenium import webdriver
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:  # reported as a skip below
    webdriver = None

ARGS = None
NAMES = ['angle', 'arc', 'radius', 'chord', 'versine']  # the rows, top to bottom
PHONE = (360, 740)
DESKTOP = (1280, 800)

# Each case: the format, the two known quantities as NAME=VALUE, as typed.
# All ten pairs in both formats, rejected input, a fault, texts that are no
# numbers and values too long for their box.
CASES = [
    (False, 'arc=10', 'angle=90'),
    (False, 'arc=10', 'radius=5'),
    (False, 'arc=10', 'chord=9'),
    (False, 'arc=1000000', 'chord=900000'),
    (False, 'arc=10', 'versine=2'),
    (False, 'angle=45', 'radius=10'),
    (False, 'angle=30', 'chord=5'),
    (False, 'angle=270', 'versine=3'),
    (False, 'radius=10', 'chord=12'),
    (False, 'radius=10000', 'versine=9999.99'),
    (False, 'chord=10', 'versine=8'),
    (False, 'arc=123456789012', 'angle=90'),
    (False, 'arc=abc', 'radius=10'),
    (False, 'radius=0', 'angle=45'),
    # Near the half circle the curve data comes from the pair typed.
    (False, 'radius=100', 'chord=199.99999999'),
    (False, 'arc=10', 'versine=5'),
    (False, 'radius=10', 'angle=400'),
    (False, 'chord=5', 'versine=6'),
    (False, 'versine=1e38', 'angle=1e-30'),
    (True, 'arc=100-10 5/16', 'angle=90'),
    (True, 'arc=100-10 5/16', 'radius=64-2 1/2'),
    (True, 'arc=30-0', 'chord=25-6'),
    (True, 'arc=10-0', 'versine=1-6'),
    (True, 'angle=22.5', 'radius=100-0'),
    (True, 'angle=120', 'chord=0-3 1/2'),
    (True, 'angle=90', 'versine=5/16'),
    (True, 'radius=64-2 1/2', 'chord=90-9 21/32'),
    (True, 'radius=12-0', 'versine=2-6'),
    (True, 'chord=10-6', 'versine=0-3 1/2'),
    (True, 'arc=1e38', 'angle=90'),
    (True, 'radius=0', 'angle=45'),
]


def run_calc(*args, stdin=None):
    env = dict(os.environ, LC_ALL='C.UTF-8')
    done = subprocess.run([ARGS.calc, *args], input=stdin, capture_output=True, env=env)
    return done.stdout.decode('utf-8')


def expected_lines():
    """tolvane-calc --batch --more's fields for every case, in CASES' order."""
    answers = {}
    for feet in (False, True):
        cases = [c for c in CASES if c[0] == feet]
        lines = ''.join(f'{a}\t{b}\n' for _, a, b in cases)
        out = run_calc(*(['--feet'] if feet else []), '--batch', '--more', stdin=lines.encode())
        for case, line in zip(cases, out.splitlines()):
            answers[case] = line.split('\t')
    return [answers[c] for c in CASES]


DATA_NAMES = ['Angle', 'Arc', 'Radius', 'Chord', 'Versine', 'Tangent', 'External',
              'Segment area', 'Sector area', 'Degree (arc)', 'Degree (chord)', 'Angle (DMS)']


def data_rows(fields):
    """The layout's rows of a --batch --more line: the five, then the curve data."""
    return [list(r) for r in zip(DATA_NAMES, fields[1:6] + fields[7:14])]


def case_name(case):
    feet, a, b = case
    return ('feet ' if feet else '') + f'{a} {b}'


class PageServer:
    """The page's folder served by Python's http.server on 127.0.0.1."""

    def __init__(self, folder, handler=None):
        handler = handler or functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self.server.server_address[1]}/'
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def make_browser(size, phone=False, lang=None, downloads=None):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    # No sandbox: CI runs as root, where Chromium's sandbox cannot start.
    for arg in ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                '--no-first-run', '--window-size=1400,1000']:
        options.add_argument(arg)
    prefs = {}
    if lang:
        options.add_argument(f'--lang={lang}')
        prefs['intl.accept_languages'] = lang
    if downloads:
        prefs.update({'download.default_directory': downloads,
                      'download.prompt_for_download': False})
    if prefs:
        options.add_experimental_option('prefs', prefs)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    browser = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    width, height = size
    browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': 2 if phone else 1,
        'mobile': phone})
    if phone:
        browser.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                {'enabled': True, 'maxTouchPoints': 5})
    if downloads:
        browser.execute_cdp_cmd('Page.setDownloadBehavior',
                                {'behavior': 'allow', 'downloadPath': downloads})
    return browser


class Browsing:
    """What a user does on the page, through one browser."""

    def open(self, url=None):
        self.browser.get(url or self.server.url)
        WebDriverWait(self.browser, 20).until(
            lambda b: b.execute_script("return document.body.classList.contains('ready')"))

    def find(self, element_id):
        return self.browser.find_element(By.ID, element_id)

    def box(self, name):
        return self.find(f'box-{NAMES.index(name)}')

    def box_texts(self):
        return [self.box(n).get_attribute('value') for n in NAMES]

    def choose_feet(self, feet):
        value = 'feet' if feet else 'decimal'
        self.browser.find_element(By.CSS_SELECTOR, f'input[name=format][value={value}]').click()

    def type_known(self, known, enter=False):
        """Ticks the boxes of the NAME=VALUE pairs (and unticks any other), types
        over each one's text, and presses Calc: a tap on it, or Enter in the last box."""
        wanted = [pair.split('=', 1) for pair in known]
        for i, name in enumerate(NAMES):
            tick = self.find(f'known-{i}')
            if tick.is_selected() != (name in dict(wanted)):
                tick.click()
        for name, value in wanted:
            box = self.box(name)
            box.click()
            box.send_keys(Keys.CONTROL, 'a')
            box.send_keys(value)
        if enter:
            box.send_keys(Keys.ENTER)
        else:
            self.find('calc').click()

    def solve_knowns(self, first, second, major=False):
        """Opens Other knowns, chooses the two NAME=VALUE knowns (names as
        tolvane-calc writes them), types them and presses Solve."""
        other = self.find('other')
        if not other.get_attribute('open'):
            other.find_element(By.TAG_NAME, 'summary').click()
        names = self.browser.execute_script(
            'return [...arguments[0].options].map((o) => o.textContent);',
            self.find('known-name-0'))
        for k, pair in enumerate((first, second)):
            name, value = pair.split('=', 1)
            index = [n.lower().replace(' (', '-').rstrip(')') for n in names].index(name)
            Select(self.find(f'known-name-{k}')).select_by_index(index)
            box = self.find(f'known-value-{k}')
            box.send_keys(Keys.CONTROL, 'a')
            box.send_keys(value)
        if self.find('major').is_selected() != major:
            self.find('major').click()
        self.find('solve').click()

    def solve_bearings(self, back, ahead, other):
        """Opens Other knowns, chooses the angle from two bearings, types them and
        the other NAME=VALUE known (named as tolvane-calc names it) and presses Solve."""
        other_knowns = self.find('other')
        if not other_knowns.get_attribute('open'):
            other_knowns.find_element(By.TAG_NAME, 'summary').click()
        if not self.find('by-bearings').is_selected():
            self.find('by-bearings').click()
        for name, text in (('back-bearing', back), ('ahead-bearing', ahead)):
            box = self.find(name)
            box.send_keys(Keys.CONTROL, 'a')
            box.send_keys(Keys.DELETE)
            box.send_keys(text)
        names = self.browser.execute_script(
            'return [...arguments[0].options].map((o) => o.textContent);',
            self.find('known-name-1'))
        name, value = other.split('=', 1)
        index = [n.lower().replace(' (', '-').rstrip(')') for n in names].index(name)
        Select(self.find('known-name-1')).select_by_index(index)
        box = self.find('known-value-1')
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys(value)
        self.find('solve').click()

    def message(self):
        """The message box's title and text, or None while none is open."""
        if not self.find('message').get_attribute('open'):
            return None
        return (self.find('message-title').text, self.find('message-text').text)

    def close_message(self):
        self.find('message-ok').click()

    def table(self, tab):
        """The header and the rows shown on a tab."""
        panel = self.find(f'panel-{tab}')
        header = [th.text for th in panel.find_elements(By.CSS_SELECTOR, 'thead th')]
        rows = self.browser.execute_script(
            'return [...arguments[0].querySelectorAll("tbody tr")]'
            '.map((r) => [...r.cells].map((c) => c.textContent));', panel)
        return header, rows

    def curve_data(self):
        return self.browser.execute_script(
            'return [...document.querySelectorAll("#curve-data tr")]'
            '.map((r) => [r.cells[0].textContent, r.cells[1].textContent]);')

    def severe_logs(self):
        return [e for e in self.browser.get_log('browser') if e['level'] == 'SEVERE']


def setUpModule():
    if webdriver is None:
        raise unittest.SkipTest('python3-selenium is not installed')
    if not os.path.exists(os.path.join(ARGS.page, 'tolvane.wasm')):
        raise unittest.SkipTest(f'no page built in {ARGS.page} (bash scripts/web.sh --build)')
    for tool in ('/usr/bin/chromium', '/usr/bin/chromedriver', ARGS.calc):
        if not os.path.exists(tool):
            raise unittest.SkipTest(f'{tool} is missing')


class SizeTests(Browsing):
    """The same user at one screen size; the subclasses choose it."""
    size = None
    phone = False

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(ARGS.page)
        cls.downloads = tempfile.mkdtemp()
        cls.browser = make_browser(cls.size, cls.phone, downloads=cls.downloads)
        cls.expected = expected_lines()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def test_every_case_shows_what_tolvane_calc_prints(self):
        for case, fields in zip(CASES, self.expected):
            with self.subTest(case_name(case)):
                feet, a, b = case
                self.open()
                if feet:
                    self.choose_feet(True)
                # Enter on a desktop, a tap on Calc on a phone.
                self.type_known([a, b], enter=not self.phone)
                status = fields[0]
                if status == 'fault':
                    self.assertEqual(self.message(), ('Tolvane', fields[6]))
                    continue
                self.assertEqual(self.box_texts(), fields[1:6])
                if status == 'message':
                    self.assertEqual(self.message(), ('Information', fields[6]))
                    self.close_message()
                    self.assertTrue(self.find('no-arc').is_displayed())
                    continue
                self.assertIsNone(self.message())
                self.assertEqual(self.curve_data(), data_rows(fields))
                WebDriverWait(self.browser, 5).until(
                    lambda b: self.find('status').get_attribute('textContent'))
                self.assertEqual(self.find('status').get_attribute('textContent'),
                                 ', '.join(f'{n.capitalize()} {t}'
                                           for n, t in zip(NAMES, fields[1:6])))

    def test_the_rejected_input_shows_the_windows_message_and_keeps_the_arc(self):
        self.open()
        self.type_known(['arc=10', 'angle=90'])
        drawing = self.find('drawing').get_attribute('aria-label')
        steps = [self.find(f'step-{t}').get_attribute('value') for t in (0, 1)]
        self.type_known(['arc=10', 'versine=5'])
        self.assertEqual(self.message(), ('Information', 'Invalid Input, try again.'))
        self.close_message()
        self.assertIsNone(self.message())
        # The layout keeps the last arc that solved.
        self.assertEqual(self.find('drawing').get_attribute('aria-label'), drawing)
        self.assertEqual([self.find(f'step-{t}').get_attribute('value') for t in (0, 1)], steps)
        # Three ticked: Calc is off, and Enter does nothing.
        self.find('known-0').click()
        self.assertFalse(self.find('calc').is_enabled())
        self.box('arc').send_keys(Keys.ENTER)
        self.assertIsNone(self.message())

    def test_calcs_between_two_reads_of_the_layout_leave_it_as_one_by_one(self):
        # The binding makes a Calc's layout when it is next read: a Calc of
        # another arc and one back to the first, unread between, still give
        # the typed step its default, as two Calcs each shown do.
        self.open()
        self.type_known(['arc=10', 'angle=90'])
        steps = self.browser.execute_script('''
          const page = window.tolvanePage;
          const m = page.module;
          const calc = (arc, angle) => {
            m.ccall('tv_set_box', null, ['number', 'string'], [1, arc]);
            m.ccall('tv_set_box', null, ['number', 'string'], [0, angle]);
            page.act('tv_calc');
          };
          const step = () => page.call('tv_layout', [1]).tables[0].step;
          page.act('tv_step', [0, '2.5']);
          const typed = step();
          calc('10', '90');
          const same = step();
          calc('20', '90');
          calc('10', '90');
          return [typed, same, step()];''')
        self.assertEqual(steps, ['2.5', '2.5', '1.00000'])

    def test_tables_drawing_and_files_are_tolvane_calcs(self):
        self.open()
        self.type_known(['arc=10', 'angle=90'])
        # The default step, a tenth of the chord rounded, then one typed.
        self.assertEqual(self.find('step-0').get_attribute('value'), '1.00000')
        ordinates = list(csv.reader(io.StringIO(
            run_calc('--ordinates', '1', '--csv', 'arc=10', 'angle=90'))))
        self.assertEqual(self.table(0), (['Offset', 'Ordinate'], ordinates[1:]))
        self.find('tab-1').click()
        step = self.find('step-1')
        step.send_keys(Keys.CONTROL, 'a')
        step.send_keys('2.5', Keys.ENTER)
        stakeout_csv = run_calc('--stakeout', '2.5', '--csv', 'arc=10', 'angle=90')
        stakeout = list(csv.reader(io.StringIO(stakeout_csv)))
        self.assertEqual(self.table(1), (['Arc', 'Deflection', 'Deflection (DMS)', 'Chord',
                                          'Tangent x', 'Tangent y'], stakeout[1:]))

        # The drawing's labels are the saved picture's.
        svg_file = os.path.join(self.downloads, 'expected.svg')
        run_calc('--svg', svg_file, 'arc=10', 'angle=90')
        with open(svg_file, encoding='utf-8') as f:
            saved_svg = f.read()
        labels = re.findall(r'<text[^>]*>([^<]*)</text>', saved_svg)
        self.assertEqual(labels, ['Arc 10.00000', 'Chord 9.00316', 'Radius 6.36620',
                                  'Versine 1.86462', 'Angle 90.00000°'])
        shown = self.browser.execute_script(
            'return [...document.querySelectorAll("#drawing svg text")].map((t) => t.textContent);')
        self.assertEqual(shown, labels)

        # Save CSV and Save SVG give tolvane-calc's bytes, under the window's names.
        self.browser.find_element(By.CSS_SELECTOR, '#panel-1 .save-csv').click()
        self.assertEqual(self.downloaded('arc-r6.36620-a90-stakeout.csv'), stakeout_csv.encode())
        self.find('save-svg').click()
        self.assertEqual(self.downloaded('arc-r6.36620-a90.svg'), saved_svg.encode())

        # Copy: the values and the table, cells separated by tabs.
        self.browser.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': self.server.url.rstrip('/'),
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.browser.find_element(By.CSS_SELECTOR, '#panel-1 .copy-table').click()
        copied = ['\t'.join(row) for row in [self.table(1)[0]] + stakeout[1:]]
        self.assertEqual(self.clipboard(), '\n'.join(copied) + '\n')
        self.find('copy-values').click()
        self.assertEqual(self.clipboard(), 'Angle\t90.00000\nArc\t10.00000\nRadius\t6.36620\n'
                                           'Chord\t9.00316\nVersine\t1.86462\n')

    def test_a_table_that_cannot_be_shown_says_why(self):
        self.open()
        self.type_known(['arc=10', 'angle=270'])
        panel = self.find('panel-0')
        self.assertEqual(panel.find_element(By.CLASS_NAME, 'table-message').text,
                         'Ordinates need an arc of at most 180 degrees.')
        self.assertFalse(panel.find_element(By.CLASS_NAME, 'copy-table').is_enabled())
        self.find('tab-1').click()
        step = self.find('step-1')
        step.send_keys(Keys.CONTROL, 'a')
        step.send_keys('0', Keys.TAB)  # taken on leaving the box
        self.assertEqual(self.find('panel-1').find_element(By.CLASS_NAME, 'table-message').text,
                         'The step must be a length above 0.')
        self.assertFalse(self.find('panel-1').find_element(By.CLASS_NAME, 'save-csv').is_enabled())

    def test_the_format_switch_reshows_boxes_tables_and_drawing(self):
        self.open()
        self.type_known(['arc=100', 'angle=90'])
        self.choose_feet(True)
        expected = run_calc('--feet', '--batch', stdin=b'arc=100-0\tangle=90\n').split('\t')
        self.assertEqual(self.box_texts(), expected[1:6])
        self.assertEqual(self.find('step-0').get_attribute('value'), '10-0')
        labels = self.browser.execute_script(
            'return [...document.querySelectorAll("#drawing svg text")].map((t) => t.textContent);')
        self.assertIn('Arc 100-0', labels)
        self.assertEqual(self.severe_logs(), [])

    def test_every_target_is_large_enough_to_touch(self):
        self.open()
        self.type_known(['arc=10', 'angle=90'])
        # The road's placement and the three points shown too.
        self.find('tab-2').click()
        self.find('through').find_element(By.TAG_NAME, 'summary').click()
        small = self.browser.execute_script('''
            const targets = document.querySelectorAll(
              'button, input[type=text], select, summary, label.known, label.choice, [role=tab]');
            return [...targets].filter((e) => e.getClientRects().length > 0).map((e) => {
              const r = e.getBoundingClientRect();
              return [e.id || e.className || e.textContent, r.width, r.height];
            }).filter(([, w, h]) => w < 44 || h < 44);''')
        self.assertEqual(small, [])
        # Nothing is wider than the screen.
        self.assertLessEqual(self.browser.execute_script(
            'return document.documentElement.scrollWidth;'), self.size[0])

    def test_the_two_bearings_are_named_and_large_enough_to_touch(self):
        self.open()
        self.solve_bearings('N45°00\'00"E', 'S80°30\'00"E', 'radius=500')
        self.assertIsNone(self.message())
        # The choice (its caption's label) and the two boxes, each at least 44 px each way.
        small = self.browser.execute_script('''
            return ['by-bearings', 'back-bearing', 'ahead-bearing'].map((id) => {
              const e = document.getElementById(id);
              const target = e.type === 'checkbox' ? e.closest('label') : e;
              const r = target.getBoundingClientRect();
              return [id, r.width, r.height];
            }).filter(([, w, h]) => w < 44 || h < 44);''')
        self.assertEqual(small, [])
        # The bearings stand for the first known, the angle, and give no major arc.
        self.assertFalse(self.find('known-value-0').is_displayed())
        self.assertFalse(self.find('major').is_enabled())
        self.find('by-bearings').click()
        self.assertTrue(self.find('known-value-0').is_displayed())
        self.assertFalse(self.find('back-bearing').is_displayed())
        self.find('by-bearings').click()
        for name, label in (('back-bearing', 'Back bearing'), ('ahead-bearing', 'Ahead bearing')):
            self.assertEqual(self.browser.execute_script(
                'return arguments[0].labels[0].textContent;', self.find(name)), label)
        # The page is no wider than its screen.
        self.assertLessEqual(self.browser.execute_script(
            'return document.documentElement.scrollWidth;'), self.size[0])

    def test_a_long_value_never_widens_the_page(self):
        # Each: the format and the knowns; the longest texts a box can get.
        for feet, *known in [(True, 'radius=1e38', 'angle=90'),
                             (False, 'radius=1e30', 'angle=90'),
                             (True, 'arc=123456789012', 'angle=90')]:
            with self.subTest(' '.join(known)):
                self.open()
                self.choose_feet(feet)
                self.type_known(known)
                self.assertIsNone(self.message())
                self.assertLessEqual(self.browser.execute_script(
                    'return document.documentElement.scrollWidth;'), self.size[0])
                # Cut boxes say so with "…"; the curve data breaks its values, all shown.
                cut = self.browser.execute_script('''
                    return [...document.querySelectorAll('#quantities input')]
                      .filter((b) => b.scrollWidth > b.clientWidth)
                      .map((b) => [b.id, getComputedStyle(b).textOverflow]);''')
                self.assertTrue(cut or self.size[0] > 1000)
                self.assertEqual([o for _, o in cut], ['ellipsis'] * len(cut))
                self.assertEqual(self.browser.execute_script('''
                    return [...document.querySelectorAll('#curve-data td')]
                      .filter((c) => c.scrollWidth > c.clientWidth).length;'''), 0)

    def test_no_label_of_the_drawing_below_11_px_and_none_lost(self):
        for known in [['arc=123456789012', 'angle=90'], ['arc=10', 'angle=90'],
                      ['radius=1e30', 'angle=0.001']]:
            with self.subTest(' '.join(known)):
                self.open()
                self.type_known(known)
                drawn = self.browser.execute_script('''
                    return [...document.querySelectorAll('#drawing text')].map((t) =>
                      [t.textContent, parseFloat(getComputedStyle(t).fontSize)]);''')
                self.assertEqual([d for d in drawn if d[1] < 11], [])
                left_out = self.find('left-out').text
                # Every one of the five is drawn, or named under the drawing.
                for name in ['Arc', 'Chord', 'Radius', 'Versine', 'Angle']:
                    self.assertTrue(any(t.startswith(name) for t, _ in drawn) or
                                    (name + ' ') in left_out, name)
                if len(drawn) == 5:
                    self.assertFalse(self.find('left-out').is_displayed())

    def downloaded(self, name):
        path = os.path.join(self.downloads, name)
        for _ in range(100):
            if os.path.exists(path):
                with open(path, 'rb') as f:
                    data = f.read()
                # Gone, so that the next file of that name is saved as it is.
                os.remove(path)
                return data
            time.sleep(0.05)
        self.fail(f'{name} was not downloaded')

    def clipboard(self):
        return self.browser.execute_async_script(
            'navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]("" + e));')


def lay_on_road(page):
    """The arc of the screenshots, on its road from PC 50+84.98, every 100."""
    page.solve_knowns('degree-arc=7°09\'43.1"', 'angle=45°49\'45"')
    page.find('tab-2').click()
    page.find('station-2').send_keys('50+84.98', Keys.ENTER)
    step = page.find('step-2')
    step.send_keys(Keys.CONTROL, 'a')
    step.send_keys('100', Keys.ENTER)


# The station cell of each row and the frame's edges, and whether the shadow
# that says more lies to the right is shown.
FRAME_STATE = '''
    const frame = document.querySelector(`#panel-${arguments[0]} .table-frame`);
    const box = frame.getBoundingClientRect();
    const firsts = [...frame.querySelectorAll('tr > :first-child')]
      .map((c) => c.getBoundingClientRect().left - box.left);
    return {scrolls: frame.scrollWidth > frame.clientWidth, firsts: [...new Set(firsts)],
            more: parseFloat(getComputedStyle(frame.parentElement, '::after').opacity) > 0};'''


class PhoneTests(SizeTests, unittest.TestCase):
    size = PHONE
    phone = True

    def test_the_station_column_stays_while_the_rest_scrolls(self):
        self.open()
        lay_on_road(self)
        for tab in (1, 2):
            with self.subTest(tab=tab):
                self.find(f'tab-{tab}').click()
                frame = self.find(f'panel-{tab}').find_element(By.CLASS_NAME, 'table-frame')
                start = self.browser.execute_script(FRAME_STATE, tab)
                self.assertTrue(start['scrolls'])
                self.assertTrue(start['more'])
                self.browser.execute_script('arguments[0].scrollLeft = 1e6;', frame)
                time.sleep(0.3)
                end = self.browser.execute_script(FRAME_STATE, tab)
                # Every station cell at the frame's left edge (within its border), scrolled or not.
                self.assertLessEqual(max(end['firsts']), 1.5)
                self.assertGreaterEqual(min(end['firsts']), 0)
                self.assertFalse(end['more'])


class DesktopTests(SizeTests, unittest.TestCase):
    size = DESKTOP

    def test_no_break_and_thin_spaces_around_a_number_are_left_out(self):
        expected = run_calc('--batch', stdin=b'radius=12\tangle=90\n').split('\t')[1:6]
        for text in ['12\u00a0', '\u202f12', '12\u2009', '\u00a012\u202f\u2009']:
            with self.subTest(ascii(text)):
                self.open()
                self.type_known(['radius=1', 'angle=90'])
                self.browser.execute_script(
                    'arguments[0].value = arguments[1];'
                    'arguments[0].dispatchEvent(new Event("input", {bubbles: true}));',
                    self.box('radius'), text)
                self.find('calc').click()
                self.assertIsNone(self.message())
                self.assertEqual(self.box_texts(), expected)
        # The other knowns and the step box alike.
        self.solve_knowns('angle=90\u00a0', 'tangent=\u202f12')
        self.assertIsNone(self.message())
        step = self.find('step-0')
        self.browser.execute_script('arguments[0].value = "2\u00a0";', step)
        step.send_keys(Keys.END, Keys.ENTER)
        self.assertEqual(self.find('panel-0').find_element(By.CLASS_NAME, 'table-message').text,
                         '')
        self.assertEqual(self.table(0)[1][1][0], '2.00000')

    def test_a_boxs_text_beyond_ascii_comes_back_as_typed(self):
        # A refused solve shows the boxes as the page sent them: characters of
        # two, three and four bytes in UTF-8, in the first box and the last,
        # must come back whole and leave the texts after them in place.
        for arc, versine in [('10½', '2'), ('1', '€2'), ('📐 10', '2 ½'), ('½', '')]:
            with self.subTest(ascii(arc + ' ' + versine)):
                self.open()
                self.type_known(['arc=10', 'angle=90'])
                for name, text in (('arc', arc), ('versine', versine)):
                    self.browser.execute_script('arguments[0].value = arguments[1];',
                                                self.box(name), text)
                self.solve_knowns('tangent=abc', 'angle=45')
                self.assertEqual(self.message(),
                                 ('Information', 'The Tangent is not a number.'))
                self.close_message()
                self.assertEqual(self.box_texts(),
                                 ['90.00000', arc, '6.36620', '9.00316', versine])


    def test_keyboard_alone(self):
        self.open()

        def press(*k):
            ActionChains(self.browser).send_keys(*k).perform()

        def select_all():
            ActionChains(self.browser).key_down(Keys.CONTROL).send_keys('a').key_up(
                Keys.CONTROL).perform()

        def focused():
            return self.browser.execute_script('return document.activeElement.id || '
                                               'document.activeElement.value;')
        # The format first, then each tick followed by the box it opens.
        press(Keys.TAB)
        self.assertEqual(focused(), 'decimal')
        press(Keys.TAB)
        self.assertEqual(focused(), 'known-0')
        press(Keys.SPACE, Keys.TAB)
        self.assertEqual(focused(), 'box-0')
        select_all()
        press('90', Keys.TAB)
        self.assertEqual(focused(), 'known-1')
        press(Keys.SPACE, Keys.TAB)
        self.assertEqual(focused(), 'box-1')
        select_all()
        press('10', Keys.ENTER)
        self.assertEqual(self.box_texts(),
                         ['90.00000', '10.00000', '6.36620', '9.00316', '1.86462'])
        # A message box takes the focus, Enter closes it, and the focus comes back.
        select_all()
        press('-1', Keys.ENTER)
        self.assertEqual(self.message(), ('Information', 'Input a valid Arc and Angle.'))
        self.assertEqual(focused(), 'message-ok')
        press(Keys.ENTER)
        self.assertIsNone(self.message())
        self.assertEqual(focused(), 'box-1')

    def test_other_knowns_show_what_tolvane_calc_prints(self):
        # Each: the format, the two knowns, --major, and the message box if refused.
        cases = [
            (False, 'degree-arc=7°09\'43.1"', 'angle=45°49\'45"', False, None),
            (False, 'tangent=104.04723', 'angle=38d15m20s', False, None),
            (False, 'chord=10', 'radius=10', True, None),
            (False, 'external=2', 'versine=1.5', False, None),
            (True, 'tangent=100-0', 'degree-chord=12.5', False, None),
            (False, 'radius=10', 'degree-arc=2', False, ('Information',
             'Radius and Degree (arc) both give the radius: give one of them and one other value.')),
            (False, 'tangent=10', 'chord=25', False,
             ('Information', 'No arc has a Chord of twice its Tangent or more.')),
            (False, 'tangent=10', 'angle=45°60\'', False,
             ('Information', 'The Angle has minutes of 60 or more.')),
            (False, 'tangent=abc', 'angle=45', False, ('Information', 'The Tangent is not a number.')),
            # A radius too large to store: the window's fault report.
            (False, 'tangent=1e38', 'angle=1', False, ('Tolvane', 'Floating point overflow.')),
        ]
        for feet, first, second, major, refused in cases:
            with self.subTest(f'{first} {second}'):
                self.open()
                if feet:
                    self.choose_feet(True)
                self.type_known(['arc=10', 'angle=90'])
                self.solve_knowns(first, second, major)
                if refused:
                    self.assertEqual(self.message(), refused)
                    self.close_message()
                    # The arc shown stays.
                    self.assertEqual(self.box_texts()[:2], ['90.00000', '10.00000'])
                    continue
                self.assertIsNone(self.message())
                options = (['--feet'] if feet else []) + (['--major'] if major else [])
                fields = run_calc(*options, '--batch', '--more',
                                  stdin=f'{first}\t{second}\n'.encode()).rstrip('\n').split('\t')
                self.assertEqual(fields[0], 'ok')
                self.assertEqual(self.box_texts(), fields[1:6])
                self.assertEqual(self.curve_data(), data_rows(fields))
        # The major arc is offered only where the pair has one.
        self.solve_knowns('tangent=10', 'angle=45')
        self.assertFalse(self.find('major').is_enabled())

    def test_the_stations_tab_lays_the_curve_on_its_road(self):
        self.open()
        self.solve_knowns('degree-arc=7°09\'43.1"', 'angle=45°49\'45"')
        titles = [self.find(f'tab-{t}').text for t in range(3)]
        self.assertEqual(titles, ['Ordinates', 'Stakeout', 'Stations'])
        self.find('tab-2').click()
        panel = self.find('panel-2')
        self.assertEqual(panel.find_element(By.CLASS_NAME, 'table-message').text,
                         'The stations need the station of the PC or the PI.')
        for given, station in (('PC', '50+84.98'), ('PI', '54+23.15')):
            with self.subTest(given):
                Select(self.find('given-2')).select_by_visible_text(given)
                box = self.find('station-2')
                box.send_keys(Keys.CONTROL, 'a')
                box.send_keys(station, Keys.ENTER)
                step = self.find('step-2')
                step.send_keys(Keys.CONTROL, 'a')
                step.send_keys('100', Keys.ENTER)
                expected_csv = run_calc(f'--{given.lower()}', station, '--interval', '100', '--csv',
                                        'degree-arc=7°09\'43.1"', 'angle=45°49\'45"')
                expected = list(csv.reader(io.StringIO(expected_csv)))
                header, rows = self.table(2)
                self.assertEqual(len(header), len(expected[0]))
                self.assertEqual(rows, expected[1:])
                self.assertEqual(rows[0][0], '50+84.98')
                panel.find_element(By.CLASS_NAME, 'save-csv').click()
                name = self.browser.execute_script(
                    'return window.tolvanePage.layout.tables[2].csvName;')
                self.assertRegex(name, r'^arc-r[0-9.]+-a[0-9.]+-stations\.csv$')
                self.assertEqual(self.downloaded(name), expected_csv.encode())
        # An arc solved from its tangent is placed by the tangent as given.
        self.solve_knowns('tangent=104.04723', 'angle=38°15\'20"')
        Select(self.find('given-2')).select_by_visible_text('PI')
        box = self.find('station-2')
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys('1+234.567', Keys.ENTER)
        step = self.find('step-2')
        step.send_keys(Keys.CONTROL, 'a')
        step.send_keys('20', Keys.ENTER)
        expected = list(csv.reader(io.StringIO(run_calc(
            '--pi', '1+234.567', '--interval', '20', '--csv', 'tangent=104.04723',
            'angle=38°15\'20"'))))
        self.assertEqual(self.table(2)[1], expected[1:])
        # The interval is decimal in either format and stays through a switch.
        self.choose_feet(True)
        self.assertEqual(self.find('step-2').get_attribute('value'), '20')
        self.assertEqual(self.table(2)[1][0][0], '1+130.520')

    def place_road(self, pi_at='', bearing='', turn='Right', offsets=''):
        """Types the Stations tab's placement of the road and takes it with Enter."""
        def type_in(name, text):
            box = self.find(f'{name}-2')
            box.send_keys(Keys.CONTROL, 'a')
            box.send_keys(Keys.DELETE)
            box.send_keys(text)
            return box
        type_in('pi-at', pi_at)
        type_in('bearing', bearing)
        Select(self.find('turn-2')).select_by_visible_text(turn)
        type_in('offsets', offsets).send_keys(Keys.ENTER)

    def assert_rows_are_lines(self, rows, text):
        """The curve data's rows, each as tolvane-calc --more writes its line: name, then value."""
        lines = text.rstrip('\n').split('\n\n')[0].split('\n')
        self.assertEqual(len(rows), len(lines))
        for (name, value), line in zip(rows, lines):
            self.assertEqual((name, value), (line[:len(name)], line[len(name):].strip()))

    def test_the_files_for_other_tools_are_tolvane_calcs(self):
        self.open()
        lay_on_road(self)
        self.place_road('5000.000,3000.000', 'N45°30\'00"E', 'Right', '-3.5,3.5')
        road = ['--pc', '50+84.98', '--interval', '100', '--pi-at', '5000.000,3000.000',
                '--bearing', 'N45°30\'00"E', '--turn', 'right', '--offset', '-3.5,3.5',
                'degree-arc=7°09\'43.1"', 'angle=45°49\'45"']
        names = self.browser.execute_script('return window.tolvanePage.layout.exchangeNames;')
        cases = [('save-landxml', 0, None, ['--landxml', '-']),
                 ('save-points', 3, 'PNEZD', ['--points', '-']),
                 ('save-points', 3, 'PENZD', ['--points', '-', '--points-order', 'PENZD']),
                 ('save-dxf', 1, None, ['--dxf', '-']),
                 ('save-fullsizedxf', 2, None, ['--dxf-template', '-', '--unit', 'mm'])]
        for button, index, order, option in cases:
            with self.subTest(button=button, order=order):
                if order:
                    Select(self.find('points-order')).select_by_visible_text(order)
                self.find(button).click()
                saved = self.downloaded(names[index]).decode()
                expected = run_calc(*option, *road)
                self.assertIn({1: 'ARC', 2: 'ORDINATES'}.get(index, 'PC'), expected)
                # The page dates its file by the browser's clock.
                dated = re.compile(r'(date|time)="[^"]*"')
                self.assertEqual(dated.sub('', saved), dated.sub('', expected))
        self.assertEqual(names[3], 'arc-r800.00002-a45.82917-points.csv')
        # Off the grid there are no points to write: the page says what places them.
        self.place_road(offsets='-3.5')
        self.find('save-points').click()
        self.assertIn('coordinates', self.message()[1])
        self.close_message()

    def test_the_road_placed_with_its_offsets_is_tolvane_calcs(self):
        self.open()
        lay_on_road(self)
        knowns = ['degree-arc=7°09\'43.1"', 'angle=45°49\'45"']
        for bearing, turn in (('N45°30\'00"E', 'Right'), ('45°30\'00"', 'Left'),
                              ('S10d15mW', 'Right')):
            with self.subTest(bearing=bearing, turn=turn):
                self.place_road('5000.000,3000.000', bearing, turn, '-3.5,3.5,12')
                self.assertIsNone(self.message())
                road = ['--pc', '50+84.98', '--interval', '100', '--pi-at', '5000.000,3000.000',
                        '--bearing', bearing, '--turn', turn.lower(), '--offset', '-3.5,3.5,12']
                expected_csv = run_calc(*road, '--csv', *knowns)
                expected = list(csv.reader(io.StringIO(expected_csv)))
                header, rows = self.table(2)
                self.assertEqual(len(header), len(expected[0]))
                self.assertEqual(header[-2:], ['Northing (12)', 'Easting (12)'])
                self.assertEqual(rows, expected[1:])
                self.find('panel-2').find_element(By.CLASS_NAME, 'save-csv').click()
                name = self.browser.execute_script(
                    'return window.tolvanePage.layout.tables[2].csvName;')
                self.assertEqual(self.downloaded(name), expected_csv.encode())
                self.assert_rows_are_lines(self.curve_data(), run_calc(*road, '--more', *knowns))
        # Offsets alone need only the turn; the points go with the PI.
        self.place_road(offsets='-3.5', turn='Left')
        expected = list(csv.reader(io.StringIO(run_calc(
            '--pc', '50+84.98', '--interval', '100', '--turn', 'left', '--offset', '-3.5', '--csv',
            *knowns))))
        self.assertEqual(self.table(2), (self.table(2)[0], expected[1:]))
        self.assertEqual(len(self.table(2)[0]), len(expected[0]))
        self.assertNotIn('PI', [name for name, _ in self.curve_data()])
        # In feet and inches the lengths follow the format; the points and offsets stay decimal.
        self.place_road('5000,3000', '45', 'Left', '-3.5')
        self.choose_feet(True)
        road = ['--pc', '50+84.98', '--interval', '100', '--pi-at', '5000,3000', '--bearing', '45',
                '--turn', 'left', '--offset', '-3.5']
        expected_csv = run_calc('--feet', *road, '--csv', *knowns)
        self.assertEqual(self.table(2)[1], list(csv.reader(io.StringIO(expected_csv)))[1:])
        self.find('panel-2').find_element(By.CLASS_NAME, 'save-csv').click()
        name = self.browser.execute_script('return window.tolvanePage.layout.tables[2].csvName;')
        self.assertEqual(self.downloaded(name), expected_csv.encode())
        self.assert_rows_are_lines(self.curve_data(), run_calc('--feet', *road, '--more', *knowns))

    def test_a_road_that_cannot_be_placed_says_why(self):
        self.open()
        lay_on_road(self)
        # The core's sentences, as the command line words --pi-at, --bearing and --offset.
        cases = [
            ('5000.000', 'N45E', '', 'The PI is not N,E (5000.000,3000.000).'),
            ('5000,1e39', 'N45E', '', 'The PI is too large to store.'),
            ('5000,3000', 'N95E', '', 'The back bearing must have a quadrant angle of 0 to 90 degrees.'),
            ('5000,3000', 'east', '', 'The back bearing is not an azimuth (45°30\'00") or a '
                                      'quadrant bearing (N45°30\'00"E).'),
            ('', '', '3.5;4', 'The offset "3.5;4" is not a number.'),
            ('', '', '3.5,3.50', 'The offset "3.50" is given twice.'),
            ('', '', '900', 'The offset 900 passes the centre of the curve, '
                                  '800.00002 to the right.'),
        ]
        for pi_at, bearing, offsets, message in cases:
            with self.subTest(message):
                self.place_road(pi_at, bearing, 'Right', offsets)
                self.assertEqual(self.message(), ('Information', message))
                self.close_message()
                panel = self.find('panel-2')
                self.assertEqual(panel.find_element(By.CLASS_NAME, 'table-message').text, message)
                self.assertEqual(self.table(2), ([], []))
        # Cleared, the table is the stations' alone again.
        self.place_road()
        expected = list(csv.reader(io.StringIO(run_calc(
            '--pc', '50+84.98', '--interval', '100', '--csv', 'degree-arc=7°09\'43.1"',
            'angle=45°49\'45"'))))
        self.assertEqual(self.table(2)[1], expected[1:])

    def test_the_curve_from_two_bearings_is_tolvane_calcs(self):
        # Each: the back and ahead bearings, the other known and the turn they give.
        cases = [
            ('N45°00\'00"E', 'S80°30\'00"E', 'radius=500', 'right'),
            ('100', '40', 'tangent=100', 'left'),
            ('S10d15mW', 'N80W', 'arc=250', 'right'),
        ]
        for back, ahead, other, turn in cases:
            with self.subTest(f'{back} {ahead} {other}'):
                self.open()
                self.solve_bearings(back, ahead, other)
                self.assertIsNone(self.message())
                more = run_calc('--more', '--bearing', back, '--ahead-bearing', ahead, other)
                lines = more.split('\n')
                self.assertEqual(self.box_texts(), [line.split()[-1] for line in lines[:5]])
                rows = self.curve_data()
                self.assert_rows_are_lines(rows, more)
                self.assertEqual(rows[-1], ['Turn', turn])
        # The example's figures, as plans give them.
        self.open()
        self.solve_bearings('N45°00\'00"E', 'S80°30\'00"E', 'radius=500')
        data = dict(self.curve_data())
        self.assertEqual([data[n] for n in ('Angle', 'Tangent', 'Arc', 'External', 'Turn')],
                         ['54.50000', '257.51692', '475.60222', '62.41885', 'right'])
        # A Calc since shows its own arc, with no turn.
        self.type_known(['arc=10', 'angle=90'])
        self.assertNotIn('Turn', [name for name, _ in self.curve_data()])

    def test_bearings_that_give_no_curve_or_cannot_be_read_say_why(self):
        # The core's sentences; tolvane-calc says the first on its error stream.
        cases = [
            ('N45E', 'N45E', 'radius=500', 'The ahead bearing is the back bearing: they give no curve.'),
            ('east', 'S80°30\'00"E', 'radius=500', 'The back bearing is not an azimuth '
                                                  '(45°30\'00") or a quadrant bearing (N45°30\'00"E).'),
            ('N45E', 'S95E', 'radius=500',
             'The ahead bearing must have a quadrant angle of 0 to 90 degrees.'),
            ('N45E', '45°60\'', 'radius=500', 'The ahead bearing has minutes of 60 or more.'),
            ('N45E', '', 'radius=500',
             'The curve needs the ahead bearing: 45°30\'00" or N45°30\'00"E.'),
            ('N45E', 'S80E', 'radius=abc', 'The Radius is not a number.'),
        ]
        for back, ahead, other, message in cases:
            with self.subTest(message):
                self.open()
                self.type_known(['arc=10', 'angle=90'])
                self.solve_bearings(back, ahead, other)
                self.assertEqual(self.message(), ('Information', message))
                self.close_message()
                # The arc shown stays, with no turn.
                self.assertEqual(self.box_texts()[:2], ['90.00000', '10.00000'])
                self.assertNotIn('Turn', [name for name, _ in self.curve_data()])
        refused = subprocess.run(
            [ARGS.calc, '--bearing', 'N45E', '--ahead-bearing', 'N45E', 'radius=500'],
            capture_output=True, env=dict(os.environ, LC_ALL='C.UTF-8'))
        self.assertIn(cases[0][3], refused.stderr.decode('utf-8'))

    def test_a_curve_from_two_bearings_is_laid_by_them(self):
        self.open()
        self.solve_bearings('N45°00\'00"E', 'S80°30\'00"E', 'radius=500')
        self.find('tab-2').click()
        self.find('station-2').send_keys('10+00', Keys.ENTER)
        step = self.find('step-2')
        step.send_keys(Keys.CONTROL, 'a')
        step.send_keys('100', Keys.ENTER)
        # The tab's own bearing and turn give way to the two bearings'.
        self.place_road('5000,3000', 'S10W', 'Left')
        self.assertIsNone(self.message())
        road = ['--pc', '10+00', '--pi-at', '5000,3000', '--bearing', 'N45°00\'00"E',
                '--ahead-bearing', 'S80°30\'00"E']
        expected = list(csv.reader(io.StringIO(run_calc(*road, '--interval', '100', '--csv',
                                                        'radius=500'))))
        self.assertEqual(self.table(2)[1], expected[1:])
        self.assert_rows_are_lines(self.curve_data(), run_calc(*road, '--more', 'radius=500'))

    def solve_through(self, *points):
        through = self.find('through')
        if not through.get_attribute('open'):
            through.find_element(By.TAG_NAME, 'summary').click()
        for k, point in enumerate(points):
            box = self.find(f'through-{k}')
            box.send_keys(Keys.CONTROL, 'a')
            box.send_keys(Keys.DELETE)
            box.send_keys(point)
        self.find('through-solve').click()

    def test_the_curve_through_three_points_is_tolvane_calcs(self):
        self.open()
        points = ('1000,1000', '1100,1180', '1050,1350')
        through = [a for p in points for a in ('--through', p)]
        self.solve_through(*points)
        self.assertIsNone(self.message())
        text = run_calc(*through)
        lines = text.split('\n')
        self.assertEqual(self.box_texts(), [line.split()[-1] for line in lines[:5]])
        rows = self.curve_data()
        self.assertEqual(rows[-1][0], 'Forward bearing')
        self.assert_rows_are_lines(rows, text)
        # With the Stations tab's station, the table runs from the PC at the first point.
        self.find('tab-2').click()
        self.find('station-2').send_keys('10+00', Keys.ENTER)
        step = self.find('step-2')
        step.send_keys(Keys.CONTROL, 'a')
        step.send_keys('100', Keys.ENTER)
        self.place_road(offsets='-5,5')
        road = ['--pc', '10+00', '--interval', '100', '--offset', '-5,5']
        expected_csv = run_calc(*through, *road, '--csv')
        self.assertEqual(self.table(2)[1], list(csv.reader(io.StringIO(expected_csv)))[1:])
        self.assertEqual(self.table(2)[1][0][6:8], ['1000.00000', '1000.00000'])
        self.find('panel-2').find_element(By.CLASS_NAME, 'save-csv').click()
        name = self.browser.execute_script('return window.tolvanePage.layout.tables[2].csvName;')
        self.assertEqual(self.downloaded(name), expected_csv.encode())
        self.assert_rows_are_lines(self.curve_data(), run_calc(*through, *road))
        self.assertFalse(self.find('given-2').is_enabled())
        # Points that fit no arc, or a text that is no N,E, leave the arc as it was.
        boxes = self.box_texts()
        # Points all but on a line and far apart: the radius overflows, the fault
        # report tolvane-calc gives.
        self.solve_through('0,0', '1e30,1e30', '2e30,2.0000000001e30')
        self.assertEqual(self.message(), ('Tolvane', 'Floating point overflow.'))
        self.close_message()
        self.assertEqual(self.box_texts(), boxes)
        for texts, message in [
                (('1000,1000', '1100,1200', '1200,1400'), 'The three points lie on a line.'),
                (('1000,1000', '1000,1000', '1200,1400'), 'Two of the three points are the same.'),
                (('1000,1000', '1100', '1200,1400'), 'Point 2 is not N,E (1000.000,1000.000).'),
                (('1000,1000', '1100,1180', '1e39,0'), 'Point 3 is too large to store.')]:
            with self.subTest(message):
                self.solve_through(*texts)
                self.assertEqual(self.message(), ('Information', message))
                self.close_message()
                self.assertEqual(self.box_texts(), boxes)
        # A Calc after it lays the new arc on the road as the boxes give it, from its station.
        self.solve_knowns('radius=300', 'angle=40')
        self.assertTrue(self.find('given-2').is_enabled())
        self.assertNotIn('Centre', [name for name, _ in self.curve_data()])

    def test_the_chosen_precision_is_tolvane_calcs_and_remembered(self):
        self.open()
        self.type_known(['arc=1', 'angle=45'])
        self.assertFalse(self.find('fraction').is_enabled())
        Select(self.find('decimals')).select_by_visible_text('9')
        fields = run_calc('--decimals', '9', '--batch', '--more',
                          stdin=b'arc=1\tangle=45\n').rstrip('\n').split('\t')
        self.assertEqual(self.curve_data(), data_rows(fields))
        # The boxes keep the window's five decimals; the step follows the precision.
        self.assertEqual(self.box_texts()[2], '1.27324')
        self.assertEqual(self.find('step-0').get_attribute('value'), '0.100000000')
        ordinates = run_calc('--decimals', '9', '--ordinates', '0.1', '--csv', 'arc=1', 'angle=45')
        self.assertEqual(self.table(0)[1], list(csv.reader(io.StringIO(ordinates)))[1:])
        step = self.find('step-0')
        step.send_keys(Keys.CONTROL, 'a')
        step.send_keys('0.0000000001', Keys.ENTER)
        self.assertEqual(self.find('panel-0').find_element(By.CLASS_NAME, 'table-message').text,
                         'The step must be at least 0.000000001, the finest step the table shows.')
        # Feet and inches to the sixteenth, remembered when the page opens again.
        self.choose_feet(True)
        Select(self.find('fraction')).select_by_visible_text('1/16 inch')
        self.open()
        self.choose_feet(True)
        self.type_known(['arc=100-10 5/16', 'angle=90'])
        self.assertEqual(Select(self.find('decimals')).first_selected_option.text, '9')
        fields = run_calc('--feet', '--decimals', '9', '--fraction', '16', '--batch', '--more',
                          stdin=b'arc=100-10 5/16\tangle=90\n').rstrip('\n').split('\t')
        self.assertEqual(self.curve_data(), data_rows(fields))
        Select(self.find('decimals')).select_by_visible_text('Standard')
        Select(self.find('fraction')).select_by_visible_text('1/32 inch')

    def test_a_long_table_shows_its_first_rows_and_saves_them_all(self):
        self.open()
        self.type_known(['arc=10', 'angle=90'])
        step = self.find('step-0')
        step.send_keys(Keys.CONTROL, 'a')
        step.send_keys('0.0005', Keys.ENTER)
        header, rows = self.table(0)
        expected_csv = run_calc('--ordinates', '0.0005', '--csv', 'arc=10', 'angle=90')
        expected = list(csv.reader(io.StringIO(expected_csv)))[1:]
        self.assertEqual(len(expected), 18008)
        self.assertEqual(rows, expected[:1000])
        self.assertEqual(self.find('panel-0').find_element(By.CLASS_NAME, 'table-more').text,
                         'The first 1000 of 18008 rows; Copy and Save CSV take them all.')
        self.browser.find_element(By.CSS_SELECTOR, '#panel-0 .save-csv').click()
        self.assertEqual(self.downloaded('arc-r6.36620-a90-ordinates.csv'), expected_csv.encode())

    def test_every_control_has_a_name_and_results_are_announced(self):
        self.open()
        self.type_known(['arc=10', 'angle=90'])
        nodes = self.browser.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        roles = {'textbox', 'checkbox', 'radio', 'button', 'tab', 'tabpanel', 'table', 'image'}
        unnamed = []
        live = []
        for node in nodes:
            if node.get('ignored'):
                continue
            role = node.get('role', {}).get('value')
            name = node.get('name', {}).get('value', '')
            if role in roles and not name.strip():
                unnamed.append(role)
            if role == 'status':
                live.append(node)
        self.assertEqual(unnamed, [])
        names = {n.get('name', {}).get('value') for n in nodes}
        for name in ['Angle', 'Arc known', 'Metric or US (Decimal)', 'US (Feet and Inches)',
                     'Calc', 'Copy Values', 'Step:', 'Ordinates', 'Stakeout']:
            self.assertIn(name, names)
        self.assertEqual(len(live), 1)
        self.assertEqual(self.find('status').get_attribute('role'), 'status')
        # The road's boxes and the three points are named by their captions.
        self.find('tab-2').click()
        self.find('through').find_element(By.TAG_NAME, 'summary').click()
        names = {n.get('name', {}).get('value') for n in
                 self.browser.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
                 if not n.get('ignored')}
        for name in ['PI N,E', 'Back bearing', 'Turn', 'Offsets', 'Point 1', 'Point 2', 'Point 3',
                     'Through three points']:
            self.assertIn(name, names)


    def chain_rows(self):
        """The curve data as shown with a chain: section titles alone, other rows as pairs."""
        return self.browser.execute_script(
            'return [...document.querySelectorAll("#curve-data tr")]'
            '.map((r) => [...r.cells].map((c) => c.textContent));')

    def type_arc(self, n, first, second, other_way=False):
        """Another arc, its way and its two knowns (Radius and Angle) typed, Enter in the last."""
        self.find('another-arc').click()
        Select(self.find(f'way-{n}')).select_by_index(1 if other_way else 0)
        self.find(f'first-text-{n}').send_keys(first)
        self.find(f'second-text-{n}').send_keys(second, Keys.ENTER)

    def test_a_chain_of_arcs_is_tolvane_calcs(self):
        self.open()
        self.type_known(['radius=800', 'angle=30'])
        self.assertFalse(self.find('first-arc').is_displayed())
        # A row still blank is no arc: the one arc stays.
        self.find('another-arc').click()
        self.assertEqual(self.find('first-arc').text, 'Arc 1: Radius 800.00000, Angle 30.00000')
        self.assertFalse(self.find('tab-1').get_attribute('hidden'))
        self.find('remove-arc-2').click()
        self.type_arc(2, '400', '20')
        rows = self.chain_rows()
        self.assertIn(['Arc 2, from the PCC'], rows)
        self.assertIn(['T1', '341.55585'], rows)
        self.assertIn(['T2', '256.47963'], rows)
        self.assertIn(['Whole length', '558.50536'], rows)
        # The stations run through the chain: the Stakeout tab goes.
        self.assertTrue(self.find('tab-1').get_attribute('hidden'))
        self.find('tab-2').click()
        Select(self.find('given-2')).select_by_visible_text('PI')
        self.find('station-2').send_keys('20+00', Keys.ENTER)
        self.find('pi-at-2').send_keys('5000,3000')
        self.find('bearing-2').send_keys('45', Keys.ENTER)
        step = self.find('step-2')
        step.send_keys(Keys.CONTROL, 'a')
        step.send_keys('100', Keys.ENTER)
        road = ['--pi', '20+00', '--pi-at', '5000,3000', '--bearing', '45', '--turn', 'right',
                '--interval', '100']
        chain = ['radius=800', 'angle=30', '--compound', 'radius=400', 'angle=20']
        expected_csv = run_calc(*road, '--csv', *chain)
        expected = list(csv.reader(io.StringIO(expected_csv)))
        self.assertEqual(expected[0][0], 'setup')
        _, shown = self.table(2)
        # The instrument's moves stand in rows of their own, one cell across.
        setups = [row[0] for row in shown if len(row) == 1]
        self.assertEqual(setups, [
            'Instrument at the PC, 16+58.44: deflections from the tangent there.',
            'Instrument at the PCC, 20+77.32: deflections from the tangent there.'])
        self.assertEqual([row for row in shown if len(row) > 1], [row[1:] for row in expected[1:]])
        self.assertIn(['PCC station', '20+77.32'], self.chain_rows())
        self.find('panel-2').find_element(By.CLASS_NAME, 'save-csv').click()
        name = self.browser.execute_script('return window.tolvanePage.layout.tables[2].csvName;')
        # Named after every arc of the chain, not the first alone.
        self.assertEqual(name, 'chain-r800-a30-r400-a20-stations.csv')
        self.assertEqual(self.downloaded(name), expected_csv.encode())
        self.assertEqual(self.browser.execute_script('return window.tolvanePage.layout.svgName;'),
                         'chain-r800-a30-r400-a20.svg')
        # The saved drawing is tolvane-calc's --svg of the chain.
        self.assertEqual(self.browser.execute_script(
            "return window.tolvanePage.call('tv_saved_svg');"),
            run_calc('--svg', '-', *chain))
        # The files for other tools are the chain's, tolvane-calc's bytes.
        names = self.browser.execute_script('return window.tolvanePage.layout.exchangeNames;')
        self.assertEqual(names[3], 'chain-r800-a30-r400-a20-points.csv')
        dated = re.compile(r'(date|time)="[^"]*"')
        for button, index, option in (('save-landxml', 0, '--landxml'), ('save-dxf', 1, '--dxf'),
                                      ('save-points', 3, '--points')):
            with self.subTest(button=button):
                self.find(button).click()
                saved = self.downloaded(names[index]).decode()
                expected = run_calc(option, '-', *road, *chain)
                self.assertIn('20+77.32' if index == 1 else 'PCC', expected)
                self.assertEqual(dated.sub('', saved), dated.sub('', expected))

        # A third arc that turns the chain a full turn is refused in one sentence.
        self.type_arc(3, '300', '330')
        self.assertEqual(self.find('chain-refusal').text,
                         'The arcs turn 360 degrees or more together.')
        self.assertEqual(self.find('panel-2').find_element(By.CLASS_NAME, 'table-message').text,
                         'The arcs turn 360 degrees or more together.')
        self.find('remove-arc-3').click()
        self.assertFalse(self.find('chain-refusal').is_displayed())
        self.find('remove-arc-2').click()
        self.assertFalse(self.find('tab-1').get_attribute('hidden'))
        self.assertEqual(self.curve_data()[0], ['Angle', '30.00000'])
        self.assertFalse(self.find('first-arc').is_displayed())

    def test_a_chains_road_boxes_say_the_chains_words(self):
        self.open()
        self.type_known(['radius=500', 'angle=25'])
        self.type_arc(2, '300', '25', other_way=True)
        self.find('tab-2').click()
        # Offsets lay nothing beside a chain: the box is shut and says why.
        offsets = self.find('offsets-2')
        self.assertFalse(offsets.is_enabled())
        self.assertEqual(offsets.get_attribute('title'), 'A chain of arcs takes no offset lines.')
        # Enter in a road box tells what the chain's placement could not read:
        # the PC's N,E, as the station is the PC's.
        cases = [
            ('1000', '0', "The PC's N,E is not two numbers: 1000,1000."),
            ('1000,1000', 'N95E', 'The back bearing must have a quadrant angle of 0 to 90 degrees.'),
            # A road the chain takes tells nothing.
            ('1000,1000', '0', None),
        ]
        for pi_at, bearing, message in cases:
            with self.subTest(message):
                for name, text in (('pi-at', pi_at), ('bearing', bearing)):
                    box = self.find(f'{name}-2')
                    box.send_keys(Keys.CONTROL, 'a')
                    box.send_keys(Keys.DELETE)
                    box.send_keys(text)
                box.send_keys(Keys.ENTER)
                if message is None:
                    self.assertIsNone(self.message())
                    continue
                self.assertEqual(self.message(), ('Information', message))
                self.close_message()
        self.find('remove-arc-2').click()
        self.assertTrue(offsets.is_enabled())
        self.assertEqual(offsets.get_attribute('title'), '')


class WideTests(Browsing, unittest.TestCase):
    """A screen 1920 wide gives every table its whole width."""

    def test_the_tables_need_no_scrolling(self):
        self.server = PageServer(ARGS.page)
        self.browser = make_browser((1920, 1080))
        try:
            self.open()
            lay_on_road(self)
            for tab in (0, 1, 2):
                with self.subTest(tab=tab):
                    self.find(f'tab-{tab}').click()
                    state = self.browser.execute_script(FRAME_STATE, tab)
                    self.assertFalse(state['scrolls'])
                    self.assertFalse(state['more'])
        finally:
            self.browser.quit()
            self.server.stop()


class OfflineTests(Browsing, unittest.TestCase):
    """Once opened, the page can be installed and works with the server gone."""

    def test_a_reload_without_the_server_still_calculates(self):
        self.server = PageServer(ARGS.page)
        self.browser = make_browser(PHONE, phone=True)
        try:
            self.open()
            self.browser.set_script_timeout(20)
            self.assertTrue(self.browser.execute_async_script('''
                const done = arguments[0];
                navigator.serviceWorker.ready.then(() => {
                  if (navigator.serviceWorker.controller) return done(true);
                  navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
                });'''))
            # Installable: a manifest with its icons and a worker that serves the page.
            self.assertEqual(self.browser.execute_cdp_cmd(
                'Page.getInstallabilityErrors', {})['installabilityErrors'], [])
            self.server.stop()
            self.browser.refresh()
            self.open(self.browser.current_url)
            self.type_known(['arc=10', 'angle=90'])
            self.assertEqual(self.box_texts(),
                             ['90.00000', '10.00000', '6.36620', '9.00316', '1.86462'])
            self.assertTrue(self.find('drawing').find_elements(By.TAG_NAME, 'svg'))
        finally:
            self.browser.quit()
            self.server.stop()


    def test_a_new_build_is_whole_after_one_reload_and_offline(self):
        # Both builds served as a plain server does: an old Last-Modified and no
        # Cache-Control, which lets the browser keep a file for months.
        site, second = tempfile.mkdtemp(), tempfile.mkdtemp()
        try:
            shutil.copytree(ARGS.page, site, dirs_exist_ok=True)
            shutil.copytree(ARGS.page, second, dirs_exist_ok=True)
            make_second_build(second)
            age_files(site, 2020)
            self.server = PageServer(site)
            self.browser = make_browser(PHONE, phone=True)
            self.browser.set_script_timeout(20)
            self.open()
            self.wait_for_worker()
            self.assertFalse(self.find('update').is_displayed())
            shutil.copytree(second, site, dirs_exist_ok=True)
            age_files(site, 2021)
            # The next load finds the new worker, which caches the new build and says so.
            self.browser.refresh()
            self.open(self.browser.current_url)
            WebDriverWait(self.browser, 20).until(lambda b: self.find('update').is_displayed())
            self.assertIn('new version', self.find('update').text)
            self.find('reload').click()
            self.open(self.browser.current_url)
            self.assertEqual(self.cached_digests(), digests_of(second))
            for offline in (False, True):
                with self.subTest(offline=offline):
                    if offline:
                        self.server.stop()
                        self.browser.refresh()
                        self.open(self.browser.current_url)
                    self.assertEqual(self.browser.execute_script(
                        'return [window.tolvaneBuild, getComputedStyle(document.body)'
                        '.getPropertyValue("--build").trim()];'), ['second', 'second'])
                    self.assertFalse(self.find('update').is_displayed())
                    self.type_known(['arc=10', 'angle=90'])
                    self.assertEqual(self.box_texts(),
                                     ['90.00000', '10.00000', '6.36620', '9.00316', '1.86462'])
        finally:
            self.browser.quit()
            self.server.stop()
            shutil.rmtree(site, ignore_errors=True)
            shutil.rmtree(second, ignore_errors=True)

    def wait_for_worker(self):
        self.assertTrue(self.browser.execute_async_script('''
            const done = arguments[0];
            navigator.serviceWorker.ready.then(() => {
              if (navigator.serviceWorker.controller) return done(true);
              navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
            });'''))

    def cached_digests(self):
        """Each cached file's SHA-256, by name, over every cache the page has."""
        return dict(self.browser.execute_async_script('''
            const done = arguments[0];
            const hex = (b) => [...new Uint8Array(b)].map((x) => x.toString(16).padStart(2, '0')).join('');
            (async () => {
              const out = [];
              for (const name of await caches.keys()) {
                const cache = await caches.open(name);
                for (const request of await cache.keys()) {
                  const body = await (await cache.match(request)).arrayBuffer();
                  const file = new URL(request.url).pathname.split('/').pop() || 'index.html';
                  out.push([file, hex(await crypto.subtle.digest('SHA-256', body))]);
                }
              }
              return out;
            })().then(done, (e) => done([['error', String(e)]]));'''))


def age_files(folder, year):
    """Every file's Last-Modified on the first of January of YEAR."""
    when = time.mktime((year, 1, 1, 0, 0, 0, 0, 0, -1))
    for name in os.listdir(folder):
        os.utime(os.path.join(folder, name), (when, when))


def digests_of(folder):
    digests = {}
    for name in os.listdir(folder):
        if name != 'sw.js':
            with open(os.path.join(folder, name), 'rb') as f:
                digests[name] = hashlib.sha256(f.read()).hexdigest()
    return digests


def make_second_build(folder):
    """Another build in FOLDER: its script, style, module and WebAssembly
    (a custom section more) each differ, and its worker names a new cache."""
    with open(os.path.join(folder, 'app.js'), 'a', encoding='utf-8') as f:
        f.write("\nwindow.tolvaneBuild = 'second';\n")
    with open(os.path.join(folder, 'style.css'), 'a', encoding='utf-8') as f:
        f.write('\nbody { --build: second; }\n')
    with open(os.path.join(folder, 'tolvane.js'), 'a', encoding='utf-8') as f:
        f.write('\n// the second build\n')
    name, payload = b'second', b'build'
    section = bytes([len(name)]) + name + payload
    with open(os.path.join(folder, 'tolvane.wasm'), 'ab') as f:
        f.write(bytes([0, len(section)]) + section)
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web')
    subprocess.run(['cmake', f'-DPAGE={folder}', f'-DTEMPLATE={source}/sw.js.in', '-P',
                    f'{source}/service_worker.cmake'], check=True, capture_output=True)


class PolicyTests(Browsing, unittest.TestCase):
    """Nothing but the page's own files, and no eval."""

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(ARGS.page)
        cls.browser = make_browser(DESKTOP)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def test_only_the_pages_own_files_are_loaded(self):
        self.open()
        self.type_known(['arc=10', 'angle=90'])
        urls = self.browser.execute_script(
            'return performance.getEntriesByType("resource").map((e) => e.name);')
        self.assertTrue(any(u.endswith('tolvane.wasm') for u in urls))
        self.assertEqual([u for u in urls if not u.startswith(self.server.url)], [])
        self.assertEqual(self.severe_logs(), [])

    def test_the_page_through_web_shs_server(self):
        # Its policy as a header, every file compressed: the page loads whole.
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                        'scripts'))
        import serve_page
        server = PageServer(ARGS.page, serve_page.page_handler(ARGS.page))
        try:
            self.open(server.url)
            self.type_known(['arc=10', 'angle=90'])
            self.assertEqual(self.box_texts(),
                             ['90.00000', '10.00000', '6.36620', '9.00316', '1.86462'])
            encodings = self.browser.execute_script(
                'return performance.getEntriesByType("resource")'
                '.filter((e) => e.name.endsWith(".wasm") || e.name.endsWith(".js"))'
                '.map((e) => e.encodedBodySize < e.decodedBodySize);')
            self.assertTrue(encodings)
            self.assertEqual(set(encodings), {True})
            self.assertEqual(self.severe_logs(), [])
        finally:
            server.stop()

    def test_the_whole_page_compresses_to_under_300_kb(self):
        total = 0
        for name in os.listdir(ARGS.page):
            with open(os.path.join(ARGS.page, name), 'rb') as f:
                total += len(gzip.compress(f.read(), 9))
        self.assertLess(total, 300_000)

    def test_the_policy_allows_webassembly_and_no_eval(self):
        with open(os.path.join(ARGS.page, 'index.html'), encoding='utf-8') as f:
            html = f.read()
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', html)[1]
        self.assertNotIn("'unsafe-eval'", policy)
        self.assertNotIn("'unsafe-inline'", policy)
        self.assertNotIn('http', policy)
        # Without 'wasm-unsafe-eval' the browser refuses to compile the module.
        copy = tempfile.mkdtemp()
        try:
            shutil.copytree(ARGS.page, copy, dirs_exist_ok=True)
            with open(os.path.join(copy, 'index.html'), 'w', encoding='utf-8') as f:
                f.write(html.replace(" 'wasm-unsafe-eval'", ''))
            os.remove(os.path.join(copy, 'sw.js'))
            strict = PageServer(copy)
            try:
                self.browser.get(strict.url)
                WebDriverWait(self.browser, 20).until(
                    lambda b: self.find('loading').text != 'Loading…')
                self.assertEqual(self.find('loading').text, 'Tolvane could not be loaded.')
            finally:
                strict.stop()
        finally:
            shutil.rmtree(copy, ignore_errors=True)


class LanguageTests(Browsing, unittest.TestCase):
    """The decimal mark follows the browser's language; "." is read too."""

    def test_a_german_browser_writes_and_reads_the_comma(self):
        self.server = PageServer(ARGS.page)
        self.browser = make_browser(DESKTOP, lang='de-DE')
        try:
            self.open()
            self.type_known(['arc=10,5', 'angle=90'])
            expected = run_calc('--batch', stdin=b'arc=10.5\tangle=90\n').split('\t')[1:6]
            self.assertEqual(self.box_texts(), [t.replace('.', ',') for t in expected])
            self.find('known-1').click()
            self.find('known-1').click()
            self.box('arc').send_keys(Keys.CONTROL, 'a')
            self.box('arc').send_keys('10.5', Keys.ENTER)
            self.assertEqual(self.box_texts(), [t.replace('.', ',') for t in expected])
        finally:
            self.browser.quit()
            self.server.stop()


class ContrastTests(Browsing, unittest.TestCase):
    """Every text at least 4.5:1 on what is behind it, light and dark."""

    CONTRASTS = '''
        const channel = (v) => { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
        const parse = (c) => c.match(/[\\d.]+/g).map(Number);
        const light = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
        function behind(e) {
          for (; e; e = e.parentElement) {
            const c = parse(getComputedStyle(e).backgroundColor);
            if (c.length < 4 || c[3] > 0) return c;
          }
          return parse(getComputedStyle(document.documentElement).backgroundColor);
        }
        const low = [];
        for (const e of document.querySelectorAll('body *')) {
          if (e.closest('svg') || !e.getClientRects().length) continue;
          const own = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
          const value = e.matches('input[type=text]') && e.value;
          if (!own && !value) continue;
          const style = getComputedStyle(e);
          if (style.visibility === 'hidden' || e.closest('.visually-hidden')) continue;
          const a = light(parse(style.color)), b = light(behind(e));
          const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
          if (ratio < 4.5) low.push([e.id || e.tagName, e.textContent.trim().slice(0, 20), ratio]);
        }
        // A placeholder is read where the box is empty.
        for (const e of document.querySelectorAll('input[placeholder]')) {
          if (e.value || !e.getClientRects().length) continue;
          const a = light(parse(getComputedStyle(e, '::placeholder').color)), b = light(behind(e));
          const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
          if (ratio < 4.5) low.push([e.id, e.placeholder, ratio]);
        }
        // The drawing: its lines and labels in the page's text colour on the page's own.
        const page = getComputedStyle(document.body).backgroundColor;
        const text = getComputedStyle(document.body).color;
        for (const e of document.querySelectorAll('#drawing svg *')) {
          const style = getComputedStyle(e);
          const paints = [[style.fill, e.getAttribute('fill')], [style.stroke, e.getAttribute('stroke')]];
          for (const [paint, given] of paints) {
            if (given === 'white' && paint !== page) low.push(['drawing', e.tagName, paint]);
            if (given === 'black' && paint !== text) low.push(['drawing', e.tagName, paint]);
          }
          if (e.tagName === 'text' && style.fill !== text) low.push(['label', e.textContent, style.fill]);
        }
        return low;'''

    def test_light_and_dark(self):
        self.server = PageServer(ARGS.page)
        self.browser = make_browser(DESKTOP)
        try:
            for scheme in ('light', 'dark'):
                with self.subTest(scheme):
                    self.browser.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                        'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
                    self.open()
                    self.assertEqual(self.browser.execute_script(self.CONTRASTS), [])
                    self.type_known(['arc=10', 'angle=90'])
                    self.assertTrue(self.find('drawing').find_elements(By.TAG_NAME, 'text'))
                    self.assertEqual(self.browser.execute_script(self.CONTRASTS), [])
                    self.find('tab-1').click()
                    self.assertEqual(self.browser.execute_script(self.CONTRASTS), [])
                    self.find('tab-2').click()
                    self.assertEqual(self.browser.execute_script(self.CONTRASTS), [])
                    self.find('known-2').click()  # three ticked: Calc disabled
                    self.assertEqual(self.browser.execute_script(self.CONTRASTS), [])
                    self.type_known(['radius=0', 'angle=90'])
                    self.assertEqual(self.message(), ('Information', 'Enter the Radius.'))
                    self.assertEqual(self.browser.execute_script(self.CONTRASTS), [])
        finally:
            self.browser.quit()
            self.server.stop()


class Screenshots(Browsing, unittest.TestCase):
    """The README's pictures of the page, at a phone's size and a desktop's."""

    def test_take_screenshots(self):
        if not ARGS.screenshots:
            self.skipTest('no --screenshots folder given')
        os.makedirs(ARGS.screenshots, exist_ok=True)
        self.server = PageServer(ARGS.page)
        # Each: the file, the size, a phone or not, the scheme, what the user
        # does, the element scrolled to the top and the tab shown.
        def known(feet, a, b):
            def prepare():
                if feet:
                    self.choose_feet(True)
                self.type_known([a, b])
            return prepare

        def road():
            self.solve_knowns('degree-arc=7°09\'43.1"', 'angle=45°49\'45"')
            self.find('tab-2').click()
            self.find('station-2').send_keys('50+84.98', Keys.ENTER)
            step = self.find('step-2')
            step.send_keys(Keys.CONTROL, 'a')
            step.send_keys('100', Keys.ENTER)

        shots = [('web-phone.png', PHONE, True, 'light', known(True, 'arc=100-10 5/16', 'angle=90'),
                  None, 0),
                 ('web-phone-layout.png', PHONE, True, 'light', known(False, 'radius=20', 'angle=60'),
                  'drawing-title', 1),
                 ('web-phone-stations.png', PHONE, True, 'light', road, 'tabs', 2),
                 ('web-desktop-dark.png', DESKTOP, False, 'dark', known(False, 'arc=10', 'angle=90'),
                  None, 0)]
        try:
            for name, size, phone, scheme, prepare, top, tab in shots:
                self.browser = make_browser(size, phone)
                try:
                    self.browser.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                        'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
                    self.open()
                    prepare()
                    self.find(f'tab-{tab}').click()
                    self.browser.execute_script(
                        'document.activeElement.blur();'
                        'const top = arguments[0] && document.getElementById(arguments[0]);'
                        'scrollTo(0, top ? top.getBoundingClientRect().top + scrollY - 8 : 0);',
                        top)
                    self.browser.save_screenshot(os.path.join(ARGS.screenshots, name))
                finally:
                    self.browser.quit()
        finally:
            self.server.stop()


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--page', required=True)
    parser.add_argument('--calc', required=True)
    parser.add_argument('--screenshots')
    ARGS, rest = parser.parse_known_args()
    ARGS.page = os.path.abspath(ARGS.page)
    ARGS.calc = os.path.abspath(ARGS.calc)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
