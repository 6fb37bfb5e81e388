#!/usr/bin/env python3
# Local HTTP(S) servers and forward proxies for the network tests, on 127.0.0.1 only.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves files of a folder over http and https, a few special pages, and forwards requests as a
proxy (GET and CONNECT, with or without Basic authentication). The test certificate authority and
the server certificates are made with openssl in the certificate folder.

Prints one line "role=port ..." once every listener is up; ends when standard input closes.

Paths of the origin servers:
  /gzip/..., /deflate/..., /rawdeflate/...  the file of the rest of the path, so encoded
  /redirect?to=PATH                        302 to PATH
  /bomb                                    64 MiB of zeros, gzip encoded (about 64 KiB)
  /echo                                    the request's method, headers and body as JSON
  /status/NNN                              an empty reply with that status
  anything else                            the file of that path under the root, or 404
"""
import argparse
import base64
import gzip
import http.client
import http.server
import json
import os
import select
import socket
import ssl
import subprocess
import sys
import threading
import urllib.parse
import warnings
import zlib

LOG_LOCK = threading.Lock()
BOMB = None


def make_certificates(folder):
    """The test CA, a server certificate for 127.0.0.1, one for another host and a self-signed one."""
    os.makedirs(folder, exist_ok=True)
    if os.path.exists(os.path.join(folder, "selfsigned.pem")):
        return

    def openssl(*args):
        subprocess.run(["openssl", *args], cwd=folder, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    key = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *key, "-keyout", "ca.key", "-out", "ca.pem", "-days", "3", "-subj",
            "/CN=Numvex Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
            "keyUsage=critical,keyCertSign,cRLSign")
    for name, alt in (("server", "IP:127.0.0.1,DNS:localhost"), ("wronghost", "DNS:wrong.example")):
        with open(os.path.join(folder, name + ".ext"), "w") as ext:
            ext.write("subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n" % alt)
        openssl("req", *key, "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name)
        openssl("x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                "-out", name + ".pem", "-days", "3", "-extfile", name + ".ext")
    openssl("req", "-x509", *key, "-keyout", "selfsigned.key", "-out", "selfsigned.pem", "-days", "3", "-subj",
            "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1")


def log_request(handler, role):
    if not handler.server.log_file:
        return
    entry = {"role": role, "method": handler.command, "path": handler.path,
             "headers": {k.lower(): v for k, v in handler.headers.items()}}
    with LOG_LOCK, open(handler.server.log_file, "a") as log:
        log.write(json.dumps(entry) + "\n")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)
        self.close_connection = True

    def request_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    # Origin server.
    def origin(self):
        log_request(self, self.server.role)
        url = urllib.parse.urlsplit(self.path)
        path = urllib.parse.unquote(url.path)
        query = urllib.parse.parse_qs(url.query)
        if path == "/redirect":
            return self.reply(302, b"moved", [("Location", query.get("to", ["/"])[0])])
        if path == "/echo":
            echo = {"method": self.command, "headers": {k.lower(): v for k, v in self.headers.items()},
                    "body": self.request_body().decode("utf-8", "replace")}
            return self.reply(200, json.dumps(echo).encode(), [("Content-Type", "application/json")])
        if path.startswith("/status/"):
            return self.reply(int(path[len("/status/"):]))
        if path == "/bomb":
            return self.reply(200, bomb(), [("Content-Encoding", "gzip")])
        encoding = None
        first, _, rest = path.lstrip("/").partition("/")
        if first in ("gzip", "deflate", "rawdeflate"):
            encoding, path = first, "/" + rest
        file = os.path.normpath(os.path.join(self.server.root, path.lstrip("/")))
        if not file.startswith(os.path.abspath(self.server.root)) or not os.path.isfile(file):
            return self.reply(404, b"<html>not found</html>")
        with open(file, "rb") as f:
            body = f.read()
        headers = [("Content-Type", "text/html")]
        if encoding:
            body = encode(body, encoding)
            headers.append(("Content-Encoding", "deflate" if encoding == "rawdeflate" else encoding))
        return self.reply(200, body, headers)

    # Forward proxy.
    def authorised(self):
        user = self.server.proxy_user
        if user is None:
            return True
        expected = "Basic " + base64.b64encode(("%s:%s" % (user, self.server.proxy_password)).encode()).decode()
        if self.headers.get("Proxy-Authorization") == expected:
            return True
        self.reply(407, b"proxy authentication required", [("Proxy-Authenticate", 'Basic realm="numvex-test"')])
        return False

    def forward(self):
        log_request(self, self.server.role)
        if not self.authorised():
            return
        url = urllib.parse.urlsplit(self.path)
        if url.scheme != "http":
            return self.reply(400, b"absolute http address expected")
        connection = http.client.HTTPConnection(url.hostname, url.port or 80, timeout=30)
        headers = {k: v for k, v in self.headers.items() if not k.lower().startswith("proxy-")}
        target = url.path + ("?" + url.query if url.query else "")
        connection.request(self.command, target, body=self.request_body() or None, headers=headers)
        response = connection.getresponse()
        body = response.read()
        passed = [(k, v) for k, v in response.getheaders()
                  if k.lower() not in ("connection", "transfer-encoding", "content-length", "keep-alive")]
        connection.close()
        self.reply(response.status, body, passed)

    def tunnel(self):
        log_request(self, self.server.role)
        if not self.authorised():
            return
        host, _, port = self.path.rpartition(":")
        try:
            upstream = socket.create_connection((host, int(port)), timeout=30)
        except OSError:
            return self.reply(502, b"bad gateway")
        self.send_response(200, "Connection established")
        self.end_headers()
        self.close_connection = True
        relay(self.connection, upstream)

    def dispatch(self):
        if self.server.role.startswith("proxy"):
            return self.tunnel() if self.command == "CONNECT" else self.forward()
        return self.origin()

    do_GET = do_POST = do_HEAD = do_CONNECT = dispatch


def relay(a, b):
    sockets = [a, b]
    try:
        while True:
            readable, _, _ = select.select(sockets, [], [], 30)
            if not readable:
                return
            for s in readable:
                data = s.recv(65536)
                if not data:
                    return
                (b if s is a else a).sendall(data)
    finally:
        b.close()


def encode(body, encoding):
    if encoding == "gzip":
        return gzip.compress(body)
    if encoding == "deflate":
        return zlib.compress(body)
    raw = zlib.compressobj(9, zlib.DEFLATED, -15)
    return raw.compress(body) + raw.flush()


def bomb():
    global BOMB
    if BOMB is None:
        BOMB = gzip.compress(b"\0" * (64 << 20), 9)
    return BOMB


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, role, root, log_file, context=None, proxy_user=None, proxy_password=None):
        super().__init__(("127.0.0.1", 0), Handler)
        self.role, self.root, self.log_file = role, root, log_file
        self.proxy_user, self.proxy_password = proxy_user, proxy_password
        if context is not None:
            self.socket = context.wrap_socket(self.socket, server_side=True)


def tls_context(certs, name):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(certs, name + ".pem"), os.path.join(certs, name + ".key"))
    return context


def old_tls_context(certs):
    """A server that speaks nothing newer than TLS 1.1 (with a valid certificate)."""
    context = tls_context(certs, "server")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        context.minimum_version = ssl.TLSVersion.TLSv1
        context.maximum_version = ssl.TLSVersion.TLSv1_1
    context.set_ciphers("DEFAULT:@SECLEVEL=0")
    return context


def silent_port():
    """A listener that accepts and never answers (read time-outs)."""
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    held = []

    def accept():
        while True:
            held.append(listener.accept()[0])

    threading.Thread(target=accept, daemon=True).start()
    return listener.getsockname()[1]


def closed_port():
    """A port nobody listens on (connection refused)."""
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return port


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--certs", required=True)
    parser.add_argument("--log", default="")
    parser.add_argument("--proxy-user", default="numvex")
    parser.add_argument("--proxy-password", default="s3cret:pw")
    args = parser.parse_args()
    make_certificates(args.certs)
    root = os.path.abspath(args.root)
    servers = {
        "http": Server("http", root, args.log),
        "https": Server("https", root, args.log, tls_context(args.certs, "server")),
        "https_wrong_host": Server("https_wrong_host", root, args.log, tls_context(args.certs, "wronghost")),
        "https_self_signed": Server("https_self_signed", root, args.log, tls_context(args.certs, "selfsigned")),
        "https_tls11": Server("https_tls11", root, args.log, old_tls_context(args.certs)),
        "proxy": Server("proxy", root, args.log),
        "proxy_auth": Server("proxy_auth", root, args.log, None, args.proxy_user, args.proxy_password),
    }
    for server in servers.values():
        threading.Thread(target=server.serve_forever, daemon=True).start()
    ports = {role: server.server_address[1] for role, server in servers.items()}
    ports["silent"] = silent_port()
    ports["closed"] = closed_port()
    print(" ".join("%s=%d" % item for item in ports.items()), flush=True)
    # The test holds our standard input; when it ends, so do we.
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()
