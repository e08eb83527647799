#!/usr/bin/env bash
# Start-up cost of the desktop program against a bare Qt window of the same
# size, built here from a few lines of Qt: a QMainWindow with a menu bar and
# a label that quits at its first paint. Orvalis runs with
# ORVALIS_STARTUP_PROBE set, so it quits once its month grid is painted with
# its tiles and moons. The two run in turn (A B A B ...) on one Xvfb server,
# with fresh settings, timed from the kernel's accounting of each process.
#
#   scripts/startup-bench.sh [-n PAIRS] [--screen WxH] [path/to/orvalis]
#
# Prints the medians of CPU (user + system) and wall time of each, the
# medians of the pair-by-pair ratios, and the peak memory of each.
set -euo pipefail

pairs=20
screen=1600x1000
bin=""
while [ $# -gt 0 ]; do
  case "$1" in
    -n) pairs=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) bin=$1; shift ;;
  esac
done
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "$bin" ] || bin="$root/${ORVALIS_BUILD_DIR:-build}/gui/orvalis"
[ -x "$bin" ] || { echo "startup-bench : pas de programme en $bin (construisez-le, ou donnez son chemin)" >&2; exit 1; }
for tool in python3 Xvfb pkg-config g++; do
  command -v "$tool" >/dev/null 2>&1 || { echo "startup-bench : il manque $tool" >&2; exit 1; }
done

# shellcheck source=own-display.sh
. "$root/scripts/own-display.sh"

# The bare window, at the main window's design size (passed at run time).
cat >"$scratch/bare.cpp" <<'EOF'
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

class Bare : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* e) override {
    QMainWindow::paintEvent(e);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Bare w;
  w.menuBar()->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Quitter"));
  w.setCentralWidget(new QLabel(QStringLiteral("Fenêtre nue")));
  w.resize(qEnvironmentVariableIntValue("BARE_W"), qEnvironmentVariableIntValue("BARE_H"));
  w.show();
  return QApplication::exec();
}
EOF
# shellcheck disable=SC2046
g++ -std=c++17 -O2 -fPIC "$scratch/bare.cpp" -o "$scratch/bare" \
  $(pkg-config --cflags --libs Qt6Widgets)

own_display 90 140 "$screen"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
export BARE_W=932 BARE_H=637

# One run: "user sys wall maxrss_kib status" appended to FILE, the times
# to the microsecond from the kernel's accounting of the finished process.
run() {
  python3 - "$@" <<'PY'
import os, sys, time
out, argv = sys.argv[1], sys.argv[2:]
t0 = time.monotonic()
pid = os.spawnvp(os.P_NOWAIT, argv[0], argv)
_, status, ru = os.wait4(pid, 0)
wall = time.monotonic() - t0
with open(out, "a") as f:
    f.write("%.6f %.6f %.6f %d %d\n" % (ru.ru_utime, ru.ru_stime, wall, ru.ru_maxrss,
                                        os.waitstatus_to_exitcode(status)))
PY
}
run "$scratch/warm" env ORVALIS_STARTUP_PROBE=1 "$bin" >/dev/null 2>&1
run "$scratch/warm" "$scratch/bare" >/dev/null 2>&1
for _ in $(seq "$pairs"); do
  rm -rf "$XDG_CONFIG_HOME"
  run "$scratch/a" env ORVALIS_STARTUP_PROBE=1 "$bin" >/dev/null 2>&1
  run "$scratch/b" "$scratch/bare" >/dev/null 2>&1
done

paste -d' ' "$scratch/a" "$scratch/b" | awk -v pairs="$pairs" -v screen="$screen" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  {
    n++
    ac[n] = $1 + $2; aw[n] = $3; am[n] = $4 / 1024; fails += ($5 != 0)
    bc[n] = $6 + $7; bw[n] = $8; bm[n] = $9 / 1024
    rc[n] = (bc[n] > 0) ? ac[n] / bc[n] : 0; rw[n] = (bw[n] > 0) ? aw[n] / bw[n] : 0
    rm[n] = am[n] / bm[n]
  }
  END {
    printf "%d paires sous Xvfb %s, charge %s\n", n, screen, load
    printf "orvalis    : CPU %.4f s, durée %.4f s, mémoire %.1f Mio\n", median(ac, n), median(aw, n), median(am, n)
    printf "fenêtre nue: CPU %.4f s, durée %.4f s, mémoire %.1f Mio\n", median(bc, n), median(bw, n), median(bm, n)
    printf "rapports (médianes des paires) : CPU %.2f, durée %.2f, mémoire %.2f\n", median(rc, n), median(rw, n), median(rm, n)
    if (fails) printf "%d démarrages d orvalis en échec\n", fails
  }'
