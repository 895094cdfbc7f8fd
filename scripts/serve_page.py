#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1 as a web server for it should: the
page's Content-Security-Policy as a header too, its preloads as Link headers
(the browser starts them before the page's text has come), the service worker
never kept without asking, and every file compressed for a browser that takes
gzip.

  python3 scripts/serve_page.py --port 8080 build/web/web/page
"""

import argparse
import errno
import functools
import gzip
import http.server
import os
import re
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # Python's table of types may lack WebAssembly's, which the browser needs
    # to compile the module as it arrives.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript'}

    def __init__(self, *args, policy, preloads, compressed, **kwargs):
        self.policy = policy
        self.preloads = preloads
        self.compressed = compressed
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header('Content-Security-Policy', self.policy)
        if self.preloads and self._is_page():
            self.send_header('Link', self.preloads)
        # The worker is what tells a new build from the old: asked for each time.
        if self.path.split('?')[0].endswith('/sw.js'):
            self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def _is_page(self):
        path = self.translate_path(self.path)
        return os.path.isdir(path) or os.path.basename(path) == 'index.html'

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        name = os.path.basename(path)
        takes_gzip = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not takes_gzip or name not in self.compressed:
            return super().send_head()
        body = self.compressed[name]
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Last-Modified', self.date_time_string(int(os.stat(path).st_mtime)))
        self.end_headers()
        return _Body(body)


class _Body:
    """What send_head returns: a file-like body for copyfile."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


def page_handler(folder):
    """A handler class serving FOLDER, each file compressed once here."""
    with open(os.path.join(folder, 'index.html'), encoding='utf-8') as f:
        html = f.read()
    policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', html)[1]
    preloads = ', '.join(link_of(tag) for tag in re.findall(r'<link rel="preload"[^>]*>', html))
    compressed = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, 'rb') as f:
                compressed[name] = gzip.compress(f.read(), 9, mtime=0)
    return functools.partial(PageHandler, directory=folder, policy=policy, preloads=preloads,
                             compressed=compressed)


def link_of(tag):
    """The Link header's entry for a <link rel="preload"> tag, with the same
    attributes, so that the browser takes the page's own preload as the same."""
    attributes = dict(re.findall(r'(\w+)="([^"]*)"', tag))
    entry = f'<{attributes["href"]}>; rel=preload; as={attributes["as"]}'
    if 'type' in attributes:
        entry += f'; type="{attributes["type"]}"'
    if re.search(r'\scrossorigin[\s>=]', tag):
        entry += '; crossorigin'
    return entry


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--port', type=int, default=8080, help='0 takes any free port')
    parser.add_argument('--check', action='store_true',
                        help='only say whether the port is free, before a long build')
    parser.add_argument('folder', nargs='?')
    args = parser.parse_args()
    handler = http.server.BaseHTTPRequestHandler if args.check else page_handler(args.folder)
    try:
        server = http.server.ThreadingHTTPServer(('127.0.0.1', args.port), handler)
    except OSError as e:
        if e.errno != errno.EADDRINUSE:
            raise
        print(f'Port {args.port} is in use; choose another with --port N.', file=sys.stderr)
        return 1
    if args.check:
        server.server_close()
        return 0
    port = server.server_address[1]
    print(f'Serving {args.folder} on http://127.0.0.1:{port} (Ctrl+C stops it)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
