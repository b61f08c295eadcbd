"""A small HTTPS server for tests, on 127.0.0.1 only.

Serves the files of --root. A few paths behave specially so that tests can
reach the client's limits:
  /redirect/<path>       302 to https://127.0.0.1:<port>/<path>
  /redirect-http/<path>  302 to the same path over plain http
  /redirect-loop         302 to itself
  /stall                 sends one byte of a longer body, then nothing
  /trickle               sends a longer body at 20 bytes a second
  /silent                reads the request and never answers
  /slow/<path>           the file at <path> in ten parts, 0.1 s apart
  /no-length/<path>      the file at <path> without a Content-Length
Every request is appended to --log as "<path> <status>". The server exits
when its standard input closes or after --lifetime seconds.
"""
import argparse
import http.server
import ssl
import sys
import threading
import time


def make_handler(root, log_path, stop):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=root, **kwargs)

        def log_request(self, code="-", size="-"):
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(f"{self.path} {code}\n")

        def log_message(self, *args):
            pass

        def redirect(self, location):
            self.send_response(302)
            self.send_header("Location", location)
            self.send_header("Content-Length", "0")
            self.end_headers()

        def do_GET(self):
            port = self.server.server_address[1]
            if self.path.startswith("/redirect/"):
                return self.redirect(f"https://127.0.0.1:{port}/" + self.path[len("/redirect/"):])
            if self.path.startswith("/redirect-http/"):
                return self.redirect(f"http://127.0.0.1:{port}/" + self.path[len("/redirect-http/"):])
            if self.path == "/redirect-loop":
                return self.redirect(f"https://127.0.0.1:{port}/redirect-loop")
            if self.path == "/stall":
                self.send_response(200)
                self.send_header("Content-Length", "100000")
                self.end_headers()
                self.wfile.write(b"x")
                self.wfile.flush()
                stop.wait()
                return None
            if self.path == "/trickle":
                return self.trickle()
            if self.path == "/silent":
                stop.wait()
                return None
            if self.path.startswith("/slow/"):
                return self.send_file(self.path[len("/slow/"):], parts=10, with_length=True)
            if self.path.startswith("/no-length/"):
                return self.send_file(self.path[len("/no-length/"):], parts=1, with_length=False)
            return super().do_GET()

        def send_file(self, path, parts, with_length):
            local = self.translate_path("/" + path)
            try:
                with open(local, "rb") as f:
                    body = f.read()
            except OSError:
                return self.send_error(404)
            self.send_response(200)
            if with_length:
                self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            step = max(1, -(-len(body) // parts))
            try:
                for start in range(0, len(body), step):
                    if start > 0 and stop.wait(0.1):
                        return None
                    self.wfile.write(body[start:start + step])
                    self.wfile.flush()
            except OSError:
                pass  # the client gave up
            self.close_connection = True
            return None

        def trickle(self):
            self.send_response(200)
            self.send_header("Content-Length", "30000")  # within a list file's cap
            self.end_headers()
            try:
                while not stop.wait(0.05):
                    self.wfile.write(b"x")
                    self.wfile.flush()
            except OSError:
                pass  # the client gave up
            return None

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--lifetime", type=float, default=120.0)
    args = parser.parse_args()

    stop = threading.Event()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.root, args.log, stop))
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)

    def stop_when_parent_leaves():
        sys.stdin.read()
        stop.set()

    threading.Thread(target=stop_when_parent_leaves, daemon=True).start()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"PORT {server.server_address[1]}", flush=True)
    stop.wait(args.lifetime)
    stop.set()
    server.shutdown()
    time.sleep(0.05)


if __name__ == "__main__":
    main()
