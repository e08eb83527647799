#!/usr/bin/env bash
# Start-up cost of the desktop program against two Qt windows built here from
# a few lines of Qt: a window of the same content as the main window (a menu
# bar, 14 drawn tool buttons, a 7 x 6 grid of tiles with captions and 31
# moons drawn, a list of 35 lines, the year and month lists and the family
# boxes), and a bare window (a menu bar and one label). Both quit once their
# first frame is painted; Orvalis runs with ORVALIS_STARTUP_PROBE set, so it
# quits once its month grid is painted with its tiles and moons. They run in
# turn on one Xvfb server, with fresh settings, each with a session bus of
# its own already running (as on a desktop; the bus's start is not timed),
# timed from the kernel's accounting of each process. A run that fails stops
# the bench.
#
#   scripts/startup-bench.sh [-n ROUNDS] [--screen WxH] [--display N]
#                            [--anniversaires N] [--avant path/to/orvalis]
#                            [path/to/orvalis]
#
# --anniversaires N gives Orvalis a file of N anniversaries (mm;dd;event;year
# lines, CR LF), some of them due today, so that each start tells its
# reminders, and ticks "Anniversaires", so that the year list holds them; --avant runs another build of Orvalis in the same rounds and
# compares the two. Prints the medians of CPU (user + system), wall time and
# peak memory of each program, the medians of the round-by-round ratios, and
# the load.
set -euo pipefail

pairs=20
screen=1600x1000
display_first=90
display_last=140
anniversaries=0
before=""
bin=""
while [ $# -gt 0 ]; do
  case "$1" in
    -n) pairs=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --display) display_first=$2; display_last=$2; shift 2 ;;
    --anniversaires) anniversaries=$2; shift 2 ;;
    --avant) before=$2; shift 2 ;;
    -h|--help) sed -n '2,23p' "$0"; exit 0 ;;
    *) bin=$1; shift ;;
  esac
done
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "$bin" ] || bin="$root/${ORVALIS_BUILD_DIR:-build}/gui/orvalis"
[ -x "$bin" ] || { echo "startup-bench : pas de programme en $bin (construisez-le, ou donnez son chemin)" >&2; exit 1; }
[ -z "$before" ] || [ -x "$before" ] || { echo "startup-bench : pas de programme en $before" >&2; exit 1; }
for tool in python3 Xvfb pkg-config g++ dbus-daemon; do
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

# The window of the same content, drawn as the main window draws it: tool
# buttons with painted icons, tiles with a day, a caption and a moon, a list,
# the boxes. It quits once its grid has painted.
cat >"$scratch/same.cpp" <<'EOF2'
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

static QIcon DrawnIcon(int n) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor::fromHsv(n * 25 % 360, 160, 200));
  p.setPen(QPen(Qt::darkBlue, 1.5));
  p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
  p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QString::number(n));
  return QIcon(pm);
}

static void DrawMoon(QPainter& p, const QRectF& box, int age) {
  const double r = std::min(box.width(), box.height()) / 2, pi = 3.14159265358979;
  const QPointF c = box.center();
  const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 55));
  p.drawEllipse(disc);
  const double theta = 0.13 * pi + (2 * pi - 0.26 * pi) * age / 30.0;
  QPainterPath lit;
  lit.moveTo(c.x(), c.y() - r);
  lit.arcTo(disc, 90, theta < pi ? -180 : 180);
  const double half = std::abs(std::cos(theta)) * r;
  lit.arcTo(QRectF(c.x() - half, c.y() - r, 2 * half, 2 * r), -90, std::cos(theta) > 0 ? 180 : -180);
  QRadialGradient g(c, r);
  g.setColorAt(0, QColor(250, 248, 230));
  g.setColorAt(1, QColor(200, 196, 170));
  p.setBrush(g);
  p.drawPath(lit);
}

class Grid : public QWidget {
 public:
  Grid() { setMinimumSize(480, 360); }
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width() / 7.0, h = height() / 6.0;
    int day = 1;
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 7; ++col) {
        const QRectF tile(col * w + 1, row * h + 1, w - 2, h - 2);
        p.setPen(QColor(120, 130, 160));
        p.setBrush(QColor(235, 240, 250));
        p.drawRect(tile);
        if (row * 7 + col < 3 || day > 31) continue;
        p.setPen(Qt::black);
        p.drawText(tile.adjusted(4, 2, -4, -2), Qt::AlignTop | Qt::AlignLeft, QString::number(day));
        p.drawText(tile.adjusted(4, 2, -4, -2), Qt::AlignBottom | Qt::AlignHCenter | Qt::TextWordWrap,
                   QStringLiteral("Saint Exemple %1").arg(day));
        DrawMoon(p, QRectF(tile.right() - 22, tile.top() + 4, 18, 18), day - 1);
        ++day;
      }
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow w;
  for (const char* menu : {"&Fichier", "&Affichage", "Fe&nêtres", "&Calendriers", "A&ide"}) {
    QMenu* m = w.menuBar()->addMenu(QString::fromUtf8(menu));
    for (int i = 0; i < 8; ++i) m->addAction(QStringLiteral("Élément %1...").arg(i + 1));
  }
  QToolBar* bar = w.addToolBar(QStringLiteral("Outils"));
  for (int i = 0; i < 14; ++i) {
    auto* b = new QToolButton(bar);
    b->setIcon(DrawnIcon(i));
    b->setIconSize(QSize(32, 32));
    b->setToolTip(QStringLiteral("Bouton %1").arg(i + 1));
    bar->addWidget(b);
  }
  auto* central = new QWidget;
  auto* row = new QHBoxLayout(central);
  auto* left = new QVBoxLayout;
  auto* year = new QComboBox;
  for (int y = 0; y <= 4000; y += 40) year->addItem(QString::number(y));
  left->addWidget(year);
  auto* months = new QListWidget;
  for (const char* m : {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre",
                        "Octobre", "Novembre", "Décembre"})
    months->addItem(QString::fromUtf8(m));
  left->addWidget(months);
  for (const char* f : {"Jours fériés", "Fêtes nationales", "Anniversaires", "Catholiques", "Orthodoxes", "Juives",
                        "Musulmanes", "Ciel"})
    left->addWidget(new QCheckBox(QString::fromUtf8(f)));
  row->addLayout(left);
  auto* middle = new QVBoxLayout;
  middle->addWidget(new QLabel(QStringLiteral("( à Paris )")));
  middle->addWidget(new Grid, 1);
  middle->addWidget(new QLabel(QStringLiteral("Nouvelle lune le 12 à 10 h 30")));
  row->addLayout(middle, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Pâques : dimanche 31 mars")));
  auto* feasts = new QListWidget;
  for (int i = 0; i < 35; ++i) feasts->addItem(QStringLiteral("  %1 mai    Fête numéro %1 de l'exemple").arg(i + 1));
  right->addWidget(feasts, 1);
  row->addLayout(right);
  w.setCentralWidget(central);
  w.resize(qEnvironmentVariableIntValue("BARE_W"), qEnvironmentVariableIntValue("BARE_H"));
  w.show();
  return QApplication::exec();
}
EOF2
# shellcheck disable=SC2046
g++ -std=c++17 -O2 -fPIC "$scratch/same.cpp" -o "$scratch/same" \
  $(pkg-config --cflags --libs Qt6Widgets)

own_display "$display_first" "$display_last" "$screen"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
export BARE_W=932 BARE_H=637

if [ "$anniversaries" -gt 0 ]; then
  # N lines over the year, a few of them today and in the days to come
  # (the settings are fresh: the reminders are on, seven days ahead).
  mkdir -p "$XDG_DATA_HOME/Orvalis/Orvalis"
  python3 - "$anniversaries" "$XDG_DATA_HOME/Orvalis/Orvalis/Ani.txt" <<'PY'
import datetime, sys
n, path = int(sys.argv[1]), sys.argv[2]
today = datetime.date.today()
with open(path, "w", newline="") as f:
    for i in range(n):
        d = today + datetime.timedelta(days=(i * 7) % 366)
        f.write("%02d;%02d;Anniversaire de la personne %d;%d\r\n" % (d.month, d.day, i, 1930 + i % 90))
PY
fi

# One run: "user sys wall maxrss_kib" appended to FILE, the times to the
# microsecond from the kernel's accounting of the finished process, under a
# session bus of its own started before and stopped after it. A run that
# fails ends the bench with what it said.
run() {
  local out=$1; shift
  local bus
  bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 | tr '\n' ' ')
  local address=${bus%% *} pid
  pid=$(echo "$bus" | cut -d' ' -f2)
  local status=0
  DBUS_SESSION_BUS_ADDRESS=$address python3 - "$out" "$@" <<'PY' 2>"$scratch/err" || status=$?
import os, sys
out, argv = sys.argv[1], sys.argv[2:]
import time
t0 = time.monotonic()
pid = os.spawnvp(os.P_NOWAIT, argv[0], argv)
_, status, ru = os.wait4(pid, 0)
wall = time.monotonic() - t0
code = os.waitstatus_to_exitcode(status)
if code != 0:
    sys.exit(code if code > 0 else 128 - code)
with open(out, "a") as f:
    f.write("%.6f %.6f %.6f %d\n" % (ru.ru_utime, ru.ru_stime, wall, ru.ru_maxrss))
PY
  kill "$pid" 2>/dev/null || true
  if [ "$status" -ne 0 ]; then
    echo "startup-bench : $* a échoué (code $status) :" >&2
    tail -n 5 "$scratch/err" >&2
    exit 1
  fi
}
probe=(env ORVALIS_STARTUP_PROBE=1)
run "$scratch/warm" "${probe[@]}" "$bin"
[ -z "$before" ] || run "$scratch/warm" "${probe[@]}" "$before"
run "$scratch/warm" "$scratch/same"
run "$scratch/warm" "$scratch/bare"
: >"$scratch/a"; : >"$scratch/p"; : >"$scratch/s"; : >"$scratch/b"
# Fresh settings for each start (the reminders are told once a day).
fresh_settings() {
  rm -rf "$XDG_CONFIG_HOME"
  if [ "$anniversaries" -gt 0 ]; then
    mkdir -p "$XDG_CONFIG_HOME/Orvalis"
    printf '[Options]\nAni=1\n' >"$XDG_CONFIG_HOME/Orvalis/Orvalis.conf"
  fi
}
for _ in $(seq "$pairs"); do
  fresh_settings
  run "$scratch/a" "${probe[@]}" "$bin" >/dev/null
  if [ -n "$before" ]; then
    fresh_settings
    run "$scratch/p" "${probe[@]}" "$before" >/dev/null
  fi
  run "$scratch/s" "$scratch/same" >/dev/null
  run "$scratch/b" "$scratch/bare" >/dev/null
done
[ -n "$before" ] || cp "$scratch/a" "$scratch/p"

paste -d' ' "$scratch/a" "$scratch/p" "$scratch/s" "$scratch/b" |
  awk -v pairs="$pairs" -v screen="$screen" -v ani="$anniversaries" -v avant="$before" \
      -v load="$(cut -d' ' -f1-3 /proc/loadavg)" '
  function median(a, n,   i, j, t, c) {
    for (i = 1; i <= n; i++) c[i] = a[i]
    for (i = 2; i <= n; i++) { t = c[i]; for (j = i - 1; j >= 1 && c[j] > t; j--) c[j + 1] = c[j]; c[j + 1] = t }
    return (n % 2) ? c[(n + 1) / 2] : (c[n / 2] + c[n / 2 + 1]) / 2
  }
  function ratio(x, y) { return y > 0 ? x / y : 0 }
  {
    n++
    ac[n] = $1 + $2; aw[n] = $3; am[n] = $4 / 1024
    pc[n] = $5 + $6; pw[n] = $7; pm[n] = $8 / 1024
    sc[n] = $9 + $10; sw[n] = $11; sm[n] = $12 / 1024
    bc[n] = $13 + $14; bw[n] = $15; bm[n] = $16 / 1024
    rsc[n] = ratio(ac[n], sc[n]); rsw[n] = ratio(aw[n], sw[n]); rsm[n] = ratio(am[n], sm[n])
    rbc[n] = ratio(ac[n], bc[n]); rbw[n] = ratio(aw[n], bw[n]); rbm[n] = ratio(am[n], bm[n])
    rpc[n] = ratio(ac[n], pc[n]); rpw[n] = ratio(aw[n], pw[n]); rpm[n] = ratio(am[n], pm[n])
  }
  END {
    printf "%d tours sous Xvfb %s, %d anniversaires, charge %s\n", n, screen, ani, load
    printf "orvalis          : CPU %.4f s, durée %.4f s, mémoire %.1f Mio\n", median(ac, n), median(aw, n), median(am, n)
    if (avant != "")
      printf "orvalis d avant  : CPU %.4f s, durée %.4f s, mémoire %.1f Mio\n", median(pc, n), median(pw, n), median(pm, n)
    printf "même contenu     : CPU %.4f s, durée %.4f s, mémoire %.1f Mio\n", median(sc, n), median(sw, n), median(sm, n)
    printf "fenêtre nue      : CPU %.4f s, durée %.4f s, mémoire %.1f Mio\n", median(bc, n), median(bw, n), median(bm, n)
    printf "rapport au même contenu : CPU %.2f, durée %.2f, mémoire %.2f\n", median(rsc, n), median(rsw, n), median(rsm, n)
    printf "rapport à la fenêtre nue : CPU %.2f, durée %.2f, mémoire %.2f\n", median(rbc, n), median(rbw, n), median(rbm, n)
    if (avant != "")
      printf "rapport à avant  : CPU %.2f, durée %.2f, mémoire %.2f\n", median(rpc, n), median(rpw, n), median(rpm, n)
  }'
