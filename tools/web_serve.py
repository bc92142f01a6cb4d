#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1 and prints its address; the game's flags become the query.

    tools/web_serve.py [--port N] [game flags such as --seed 7 --autoplay]
"""
import functools
import http.server
import os
import sys
import urllib.parse

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build-web", "page")
args = sys.argv[1:]
port = 8080
if len(args) >= 2 and args[0] == "--port":
    port = int(args[1])
    args = args[2:]
# "--seed 7 --autoplay" -> "seed=7&autoplay"; the page itself decides which flags it takes.
query = []
i = 0
while i < len(args):
    name = args[i].lstrip("-")
    if "=" in name:
        query.append(urllib.parse.quote(name, safe="="))
    elif i + 1 < len(args) and not args[i + 1].startswith("--"):
        query.append(urllib.parse.quote(name) + "=" + urllib.parse.quote(args[i + 1]))
        i += 1
    else:
        query.append(urllib.parse.quote(name))
    i += 1

handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=root)
handler.extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
address = f"http://127.0.0.1:{server.server_address[1]}/" + ("?" + "&".join(query) if query else "")
print(f"Safe Hands is served at {address}  (Ctrl-C stops)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
