#!/usr/bin/env python3
"""scripts/serve_page.py and the options of scripts/web.sh that reach it, on
a small page of their own: the headers a page's server owes it, and a busy
port told in one sentence.

  python3 tests/scripts/serve_page_test.py SOURCE_DIR
"""

import gzip
import os
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.request

SOURCE = None
POLICY = "default-src 'none'; script-src 'self'"
INDEX = ('<!doctype html><meta http-equiv="Content-Security-Policy" content="%s">'
         '<link rel="preload" href="tolvane.wasm" as="fetch" type="application/wasm" crossorigin>'
         '<link rel="preload" href="app.js" as="script">'
         '<script src="app.js"></script>' % POLICY)
APP = b"'use strict';\n" + b'console.log("a line the size of a script");\n' * 200


class ServePageTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        for name, data in [('index.html', INDEX.encode()), ('app.js', APP),
                           ('sw.js', b"self.addEventListener('fetch', () => {});\n"),
                           ('tolvane.wasm', b'\0asm\1\0\0\0')]:
            with open(os.path.join(cls.folder, name), 'wb') as f:
                f.write(data)
        cls.server = subprocess.Popen(
            [sys.executable, os.path.join(SOURCE, 'scripts/serve_page.py'), '--port', '0',
             cls.folder], stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.url = line.split(' on ')[1].split(' ')[0] + '/'

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()

    def get(self, name, gzip_too=True):
        request = urllib.request.Request(self.url + name)
        if gzip_too:
            request.add_header('Accept-Encoding', 'gzip, deflate')
        with urllib.request.urlopen(request) as answer:
            return answer.headers, answer.read()

    def test_every_file_carries_the_pages_policy(self):
        for name in ['', 'index.html', 'app.js', 'sw.js']:
            with self.subTest(name or '/'):
                headers, _ = self.get(name)
                self.assertEqual(headers['Content-Security-Policy'], POLICY)

    def test_only_the_worker_is_asked_for_each_time(self):
        self.assertEqual(self.get('sw.js')[0]['Cache-Control'], 'no-cache')
        self.assertIsNone(self.get('app.js')[0]['Cache-Control'])

    def test_files_go_compressed_to_a_browser_that_takes_gzip(self):
        headers, body = self.get('app.js')
        self.assertEqual(headers['Content-Encoding'], 'gzip')
        self.assertLess(len(body), len(APP) / 10)
        self.assertEqual(gzip.decompress(body), APP)
        self.assertEqual(headers['Content-Type'], 'text/javascript')
        headers, body = self.get('app.js', gzip_too=False)
        self.assertIsNone(headers['Content-Encoding'])
        self.assertEqual(body, APP)
        headers, body = self.get('')
        self.assertEqual(gzip.decompress(body), INDEX.encode())
        self.assertEqual(self.get('tolvane.wasm')[0]['Content-Type'], 'application/wasm')

    def test_the_pages_preloads_start_with_its_headers(self):
        # Each as the page's tag asks, crossorigin too: a Link that differed
        # would be a second download of the core, not the page's preload.
        link = ('<tolvane.wasm>; rel=preload; as=fetch; type="application/wasm"; crossorigin, '
                '<app.js>; rel=preload; as=script')
        for name, gzip_too in [('', True), ('index.html', True), ('', False)]:
            with self.subTest(f'{name or "/"} gzip {gzip_too}'):
                self.assertEqual(self.get(name, gzip_too)[0]['Link'], link)
        for name in ['app.js', 'tolvane.wasm', 'sw.js']:
            with self.subTest(name):
                self.assertIsNone(self.get(name)[0]['Link'])
        # Streaming compilation takes only this type, compressed or not.
        self.assertEqual(self.get('tolvane.wasm', gzip_too=False)[0]['Content-Type'],
                         'application/wasm')

    def test_a_missing_file_is_not_found(self):
        with self.assertRaises(urllib.error.HTTPError) as raised:
            self.get('nothing.js')
        self.assertEqual(raised.exception.code, 404)

    def test_a_busy_port_is_one_sentence_naming_it_and_the_option(self):
        with socket.socket() as busy:
            busy.bind(('127.0.0.1', 0))
            busy.listen()
            port = busy.getsockname()[1]
            for command in [[sys.executable, 'scripts/serve_page.py', '--port', str(port),
                             self.folder],
                            ['bash', 'scripts/web.sh', '--port', str(port)]]:
                with self.subTest(command[1]):
                    done = subprocess.run(command, cwd=SOURCE, capture_output=True, text=True,
                                          timeout=60)
                    self.assertEqual(done.returncode, 1)
                    self.assertEqual(done.stderr,
                                     f'Port {port} is in use; choose another with --port N.\n')

    def test_web_sh_takes_a_port_and_says_so(self):
        done = subprocess.run(['bash', 'scripts/web.sh', '--help'], cwd=SOURCE,
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0)
        self.assertIn('--port N', done.stdout)
        for bad in [['--port'], ['--port', 'http'], ['--port', '70000'], ['--serve']]:
            with self.subTest(' '.join(bad)):
                done = subprocess.run(['bash', 'scripts/web.sh', *bad], cwd=SOURCE,
                                      capture_output=True, text=True)
                self.assertEqual(done.returncode, 2)
                self.assertIn('usage: bash scripts/web.sh [--port N]', done.stderr)


if __name__ == '__main__':
    SOURCE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
