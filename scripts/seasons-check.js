#!/usr/bin/env node
// Checks the seasons of `orvalis-cli saisons` against an independent
// ephemeris, the npm package astronomy-engine (not a dependency of the
// program: install it anywhere and name its folder).
//
//   ASTRONOMY_ENGINE=/path/to/node_modules/astronomy-engine \
//     node scripts/seasons-check.js build/cli/orvalis-cli 1600 2400
//
// For every season of every year: the day printed must be the day of the
// reference instant on the clocks of France (Europe/Paris, through Node's
// own copy of the tz rules), and the printed minute must hold an instant
// within one minute of the reference.
//
// The two ephemerides agree in dynamical time; universal time needs ΔT,
// measured up to now and extrapolated beyond, and the two libraries
// extrapolate differently (nine minutes apart by 2400). The reference is
// therefore turned into universal time with the program's own ΔT model
// (program-delta-t.cjs: gcc and libswe-dev); DELTA_T=reference keeps
// astronomy-engine's.
'use strict';
const { execFileSync } = require('child_process');
const A = require(process.env.ASTRONOMY_ENGINE || 'astronomy-engine');

if (process.env.DELTA_T !== 'reference') require('./program-delta-t.cjs').useProgramDeltaT(A);

const [cli = 'build/cli/orvalis-cli', first = '1600', last = '2400'] = process.argv.slice(2);
const out = execFileSync(cli, ['saisons', `${first}..${last}`], { encoding: 'utf8', maxBuffer: 1 << 28 });

const paris = new Intl.DateTimeFormat('en-GB', {
  timeZone: 'Europe/Paris', year: 'numeric', month: 'numeric', day: 'numeric',
  hour: '2-digit', minute: '2-digit', second: '2-digit', hourCycle: 'h23',
});
function parisParts(date) {
  const p = Object.fromEntries(paris.formatToParts(date).map((x) => [x.type, x.value]));
  return { y: +p.year, m: +p.month, d: +p.day, hh: +p.hour, mm: +p.minute, ss: +p.second };
}

let year = null, count = 0, wrongDay = 0, late = 0, worst = 0;
const offsets = [];
const index = { 'Equinoxe de printemps': 0, "Solstice d'été": 1, "Equinoxe d'automne": 2, "Solstice d'hiver": 3 };
let seasons = null;
for (const line of out.split('\n')) {
  if (line.startsWith('== ')) { year = +line.slice(3); seasons = A.Seasons(year); continue; }
  if (!line) continue;
  const [label, day, time] = line.split('\t');
  const ref = [seasons.mar_equinox, seasons.jun_solstice, seasons.sep_equinox, seasons.dec_solstice][index[label]].date;
  const p = parisParts(ref);
  const [d, m, y] = day.split('/').map(Number);
  const [hh, mm] = time.split(':').map(Number);
  count++;
  if (d !== p.d || m !== p.m || y !== p.y) {
    wrongDay++;
    console.log(`jour : ${year} ${label} ${day} ${time}, référence ${p.d}/${p.m}/${p.y} ${p.hh}:${p.mm}:${p.ss}`);
  }
  // Seconds from the printed minute to the reference instant, both on the
  // clock of that day: in [0, 60) when the reference lies in that minute.
  const refSeconds = ((p.hh * 60 + p.mm) * 60 + p.ss) + (d !== p.d ? (p.d > d || p.m !== m ? 86400 : -86400) : 0);
  const delta = refSeconds - (hh * 60 + mm) * 60;
  offsets.push(delta);
  const miss = delta < 0 ? -delta : Math.max(0, delta - 60);  // seconds outside the printed minute
  worst = Math.max(worst, miss);
  if (miss > 60) {
    late++;
    console.log(`instant : ${year} ${label} ${day} ${time}, référence ${p.hh}:${p.mm}:${p.ss}`);
  }
}
offsets.sort((a, b) => a - b);
const q = (f) => offsets[Math.min(offsets.length - 1, Math.floor(f * offsets.length))];
console.log(`${count} saisons de ${first} à ${last} : ${wrongDay} sur un autre jour, ${late} à plus d'une minute`);
console.log(`écart à la minute imprimée (s) : min ${offsets[0]}, 1 % ${q(0.01)}, médiane ${q(0.5)}, 99 % ${q(0.99)}, max ${offsets[offsets.length - 1]}; pire hors de la minute ${worst} s`);
process.exit(wrongDay || late ? 1 : 0);
