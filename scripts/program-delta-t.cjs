// ΔT as the program reckons it, for the check scripts: the ephemeris
// library's model (measured values up to now, its extrapolation beyond),
// tabulated year by year by a small C program built on the spot against
// libswe-dev, and handed to astronomy-engine in place of its own, whose
// extrapolation parts from it by minutes past 2050 and before 1700. The
// two ephemerides are then compared on the same clock.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// A: the astronomy-engine module. Seconds at mid-year, linear between: ΔT
// moves by well under a second a year.
function useProgramDeltaT(A) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'deltat-'));
  try {
    fs.writeFileSync(path.join(dir, 'dt.c'), `#include <swephexp.h>
#include <stdio.h>
int main(void) { char e[AS_MAXCH];
  for (int y = -100; y <= 4100; y++) printf("%d %.6f\\n", y, swe_deltat_ex(swe_julday(y, 7, 2, 0, 1), SEFLG_MOSEPH, e) * 86400);
  return 0; }`);
    const flags = execFileSync('pkg-config', ['--cflags', '--libs', 'swe'], { encoding: 'utf8' }).trim().split(/\s+/);
    execFileSync('gcc', [path.join(dir, 'dt.c'), '-o', path.join(dir, 'dt'), ...flags]);
    const table = new Map(execFileSync(path.join(dir, 'dt'), { encoding: 'utf8' }).trim().split('\n')
      .map((l) => l.split(' ').map(Number)));
    A.SetDeltaTFunction((ut) => {
      const year = 2000 + ut / 365.25;  // ut: days from J2000
      const y0 = Math.floor(year), f = year - y0;
      return (table.get(y0) ?? 0) * (1 - f) + (table.get(y0 + 1) ?? 0) * f;
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { useProgramDeltaT };
