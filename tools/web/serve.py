#!/usr/bin/env python3
"""Serves the web build of Elevens (build-web/site) on this machine.

Only the standard library: the page must be servable from a bare Debian. The service worker
does the caching, so every answer tells the browser to check back (no-cache) rather than hold
a stale copy beside the worker's own cache.
"""
import argparse
import functools
import http.server
import os
import socket
import sys

# Python's own table lacks or misnames some of these (.wasm needs exactly this type for
# streaming compilation; .data is the preloaded asset pack).
TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".html": "text/html; charset=utf-8",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Keep-alive: the page fetches its files one after another from the same server.
    protocol_version = "HTTP/1.1"
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        # The worker's scope is the whole site from its own folder; say so for clarity.
        if self.path.split("?")[0].endswith("/sw.js"):
            self.send_header("Service-Worker-Allowed", "/")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    quiet = False


def main(argv=None):
    parser = argparse.ArgumentParser(description="Serve the Elevens web build.")
    parser.add_argument("directory", nargs="?", default="build-web/site",
                        help="the site to serve (default: build-web/site)")
    parser.add_argument("--port", type=int, default=8080, help="port (default 8080; 0 picks a free one)")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--quiet", action="store_true", help="do not log each request")
    args = parser.parse_args(argv)

    root = os.path.abspath(args.directory)
    if not os.path.isfile(os.path.join(root, "index.html")):
        print(f"serve.py: no index.html in {root}: build the site first (./play --web --build-only)",
              file=sys.stderr)
        return 1
    handler = functools.partial(SiteHandler, directory=root)
    if ":" in args.host:
        SiteServer.address_family = socket.AF_INET6
    try:
        server = SiteServer((args.host, args.port), handler)
    except OSError as error:
        print(f"serve.py: cannot listen on {args.host}:{args.port}: {error.strerror}", file=sys.stderr)
        return 1
    server.quiet = args.quiet
    host, port = server.server_address[:2]
    shown = f"[{host}]" if ":" in host else host
    # Tests read this line to learn the port when they ask for port 0.
    print(f"Serving {root} on http://{shown}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
