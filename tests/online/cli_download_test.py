#!/usr/bin/env python3
# numvex-cli download against the tests' own results site and password proxy.
# SPDX-License-Identifier: GPL-3.0-or-later
import argparse
import os
import subprocess
import sys
import tempfile

MISSING = 5


def results_page(fields):
    numbers = "".join('<li class="l-lottery-number  ">%s</li>\n' % n for n in fields[2:8])
    return ('<html><body><div class="l-results-numbers"><ul>\n%s</ul></div>\n'
            '<ul><li class="l-lottery-number extra ">%s</li></ul></body></html>\n' % (numbers, fields[8]))


def page_path(date):
    year, month, day = date.split("-")
    return "en/german-lottery/results-winning-numbers/%s-%s-%s" % (day, month, year)


def check(condition, what, run=None):
    if not condition:
        detail = "" if run is None else "\nexit %d\nstdout:\n%s\nstderr:\n%s" % (run.returncode, run.stdout, run.stderr)
        sys.exit("FAILED: " + what + detail)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--history", required=True)
    args = parser.parse_args()
    with open(args.history, encoding="utf-8") as f:
        lines = [line.strip() for line in f if line.strip()]
    kept, missing = lines[:-MISSING], lines[-MISSING:]
    with tempfile.TemporaryDirectory() as work:
        root, data = os.path.join(work, "root"), os.path.join(work, "data")
        os.makedirs(data)
        server = subprocess.Popen([sys.executable, args.server, "--root", root, "--certs", os.path.join(work, "certs"),
                                   "--proxy-user", "numvex", "--proxy-password", "s3cret:pw"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        try:
            ports = dict(item.split("=") for item in server.stdout.readline().split())
            for line in missing:
                fields = [field.strip('"') for field in line.split(";")]
                os.makedirs(os.path.join(root, os.path.dirname(page_path(fields[1]))), exist_ok=True)
                with open(os.path.join(root, page_path(fields[1])), "w") as page:
                    page.write(results_page(fields))
            history = os.path.join(work, "history.csv")
            with open(history, "w", encoding="utf-8") as f:
                f.write("\n".join(kept) + "\n")

            def cli(*words, password=None):
                env = dict(os.environ)
                env.pop("NUMVEX_PROXY_PASSWORD", None)
                if password is not None:
                    env["NUMVEX_PROXY_PASSWORD"] = password
                return subprocess.run([args.cli, "--data-dir", data, *words], capture_output=True, text=True,
                                      env=env, timeout=120)

            run = cli("import-csv", history)
            check(run.returncode == 0, "import-csv", run)
            with open(os.path.join(data, "Numvex_6aus49.ini"), "w") as ini:
                ini.write("[ONLINE]\nResultsPageUrl=http://127.0.0.1:%s\n[PROXY]\nProxyMode=2\n"
                          "ProxyServer=127.0.0.1\nProxyPort=%s\nProxyUsername=numvex\n"
                          % (ports["http"], ports["proxy_auth"]))
            last = missing[-1].split(";")[1].strip('"')

            run = cli("download", "--until", last, password="s3cret:pw")
            check(run.returncode == 0, "download through the password proxy", run)
            check(run.stdout == "downloaded: %d\narchive: %d\n" % (MISSING, len(lines)), "download output", run)
            run = cli("draws", "--last", str(MISSING))
            check(run.stdout.splitlines() == missing, "the downloaded draws", run)

            # A refused proxy is where the window would ask to try again: the error and exit code 1.
            run = cli("download", "--until", last, password="wrong")
            check(run.returncode == 1, "download with a wrong proxy password fails", run)
            check(run.stdout == "downloaded: 0\narchive: %d\n" % len(lines), "output of the failed download", run)
            check("407" in run.stderr, "the proxy's refusal on standard error", run)
            with open(os.path.join(data, "Numvex_6aus49.ini")) as ini:
                check("s3cret" not in ini.read(), "no password in the settings file")

            for wrong in (["download", "--until", "2026-02-30"], ["download", "--until"], ["download", "extra"]):
                run = cli(*wrong)
                check(run.returncode == 2 and "Usage" in run.stderr, "wrong call " + " ".join(wrong), run)
        finally:
            server.stdin.close()
            server.wait(timeout=10)
    print("cli download: ok")


if __name__ == "__main__":
    main()
