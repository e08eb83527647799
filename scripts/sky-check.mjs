// The sky of orvalis-cli against an independent ephemeris (the npm package
// astronomy-engine): moonrise, moonset and the three dawns and dusks of 30
// places between 60° S and 65° N on random days of 1900..2100, and the
// eclipses of 1900..2100 (the same ones, each maximum, the local coverage of
// the Sun). Run by hand, not by ctest:
//
//   (cd /some/scratch && npm install astronomy-engine)
//   ASTRONOMY_ENGINE=/some/scratch/node_modules/astronomy-engine \
//     node scripts/sky-check.mjs build/cli/orvalis-cli [days] [seed]
//
// Times are asked in UTC (--fuseau UTC), so that both sides count the same
// day from 0 h UT. orvalis-cli writes times to the minute (rounded): an
// error of 1 minute is a true difference of 0.5 to 1.5 minutes. Both sides
// read universal time through the program's ΔT model (DELTA_T=reference
// keeps astronomy-engine's own, minutes apart from it late in the century).
import { execFile } from "node:child_process";
import { createRequire } from "node:module";
import { promisify } from "node:util";

const run = promisify(execFile);
const require = createRequire(import.meta.url);
const enginePath = process.env.ASTRONOMY_ENGINE;
if (!enginePath) {
  console.error("ASTRONOMY_ENGINE: the folder of the astronomy-engine package");
  process.exit(2);
}
const A = require(enginePath);
// Both ephemerides on the program's ΔT (DELTA_T=reference keeps the other's).
if (process.env.DELTA_T !== "reference") require("./program-delta-t.cjs").useProgramDeltaT(A);
const cli = process.argv[2] ?? "build/cli/orvalis-cli";
const dayCount = Number(process.argv[3] ?? 1000);
let seed = Number(process.argv[4] ?? 33);
const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);

// 30 places from 60° S to 65° N (longitude east positive here).
const places = [
  ["Paris", 48.85, 2.35], ["Tromsø-sud", 65.0, 18.9], ["Reykjavik", 64.1, -21.9], ["Oslo", 59.9, 10.75],
  ["Moscou", 55.75, 37.6], ["Québec", 46.8, -71.2], ["New York", 40.7, -74.0], ["Madrid", 40.4, -3.7],
  ["Alger", 36.75, 3.05], ["Tokyo", 35.7, 139.7], ["Le Caire", 30.05, 31.25], ["Mexico", 19.4, -99.1],
  ["Dakar", 14.7, -17.45], ["Bangkok", 13.75, 100.5], ["Addis-Abeba", 9.0, 38.75], ["Singapour", 1.3, 103.85],
  ["Quito", -0.2, -78.5], ["Nairobi", -1.3, 36.8], ["Lima", -12.05, -77.05], ["Tananarive", -18.9, 47.5],
  ["Nouméa", -22.3, 166.45], ["Rio", -22.9, -43.2], ["Johannesburg", -26.2, 28.05], ["Santiago", -33.45, -70.65],
  ["Sydney", -33.85, 151.2], ["Le Cap", -33.9, 18.4], ["Auckland", -36.85, 174.75], ["Hobart", -42.9, 147.3],
  ["Ushuaïa", -54.8, -68.3], ["60 S", -60.0, -45.0],
];

function percentile(values, p) {
  if (!values.length) return NaN;
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))];
}
function summary(name, errors, allMisses) {
  let misses = allMisses;
  const abs = errors.map(Math.abs);
  const over = abs.filter((e) => e > 1).length;
  misses = misses.filter((m) => !m.includes("écart"));
  console.log(
    `${name.padEnd(26)} n=${String(abs.length).padStart(5)}  p50=${percentile(abs, 50).toFixed(2)}  ` +
      `p95=${percentile(abs, 95).toFixed(2)}  p99=${percentile(abs, 99).toFixed(2)}  max=${Math.max(...abs).toFixed(2)} min` +
      `  moyenne=${(errors.reduce((a, b) => a + b, 0) / errors.length).toFixed(2)}  >1 min: ${over}  manqués: ${misses.length}`,
  );
}

async function pool(items, width, work) {
  const out = new Array(items.length);
  let next = 0;
  await Promise.all(
    Array.from({ length: width }, async () => {
      while (next < items.length) {
        const i = next++;
        out[i] = await work(items[i]);
      }
    }),
  );
  return out;
}

// "hh:mm" on the day starting at `day0` (a Date at 0 h UT) -> minutes.
const minutesOf = (text) => (/^\d\d:\d\d$/.test(text) ? Number(text.slice(0, 2)) * 60 + Number(text.slice(3)) : null);

async function checkDays() {
  const start = Date.UTC(1900, 0, 1), end = Date.UTC(2101, 0, 1);
  const cases = [];
  for (let i = 0; i < dayCount; ++i) {
    const t = new Date(start + Math.floor(random() * ((end - start) / 86400000)) * 86400000);
    for (const p of places) cases.push({ day: t, place: p });
  }
  const items = [
    ["Lune : Lever", "moon", +1, null], ["Lune : Coucher", "moon", -1, null],
    ["Soleil : Aube civile", "sun", +1, -6], ["Soleil : Crépuscule civil", "sun", -1, -6],
    ["Soleil : Aube nautique", "sun", +1, -12], ["Soleil : Crépuscule nautique", "sun", -1, -12],
    ["Soleil : Aube astronomique", "sun", +1, -18], ["Soleil : Crépuscule astronomique", "sun", -1, -18],
  ];
  const errors = Object.fromEntries(items.map(([k]) => [k, []]));
  const misses = Object.fromEntries(items.map(([k]) => [k, []]));
  await pool(cases, 12, async ({ day, place }) => {
    const [, lat, lonE] = place;
    const date = `${day.getUTCDate()}/${day.getUTCMonth() + 1}/${day.getUTCFullYear()}`;
    const { stdout } = await run(cli, ["ciel", date, "--lat", String(lat), "--lon", String(-lonE), "--fuseau", "UTC"]);
    const lines = Object.fromEntries(stdout.split("\n").map((l) => l.split("\t")));
    const observer = new A.Observer(lat, lonE, 0);
    for (const [label, body, dir, alt] of items) {
      const found =
        body === "moon"
          ? A.SearchRiseSet(A.Body.Moon, observer, dir, day, 1)
          : A.SearchAltitude(A.Body.Sun, observer, dir, day, 1, alt);
      const theirs = found ? (found.date - day) / 60000 : null;
      const ours = minutesOf(lines[label] ?? "");
      if (theirs !== null && theirs >= 24 * 60) {
        if (ours !== null) misses[label].push(`${date} ${place[0]}: orvalis ${lines[label]}, l'autre le lendemain`);
        continue;
      }
      if (ours === null && theirs === null) continue;
      if (ours === null || theirs === null) {
        misses[label].push(`${date} ${place[0]}: orvalis « ${lines[label]} », l'autre ${theirs === null ? "rien" : theirs.toFixed(1) + " min"}`);
        continue;
      }
      errors[label].push(ours - theirs);
      if (Math.abs(ours - theirs) > 1 && process.env.SKY_CHECK_DETAIL)
        misses[label].unshift(`${date} ${place[0]}: écart ${(ours - theirs).toFixed(2)} min (orvalis ${lines[label]})`);
    }
  });
  console.log(`Jours : ${dayCount} jours au hasard de 1900 à 2100, ${places.length} lieux (erreur en minutes)`);
  for (const [label] of items) summary(label, errors[label], misses[label]);
  for (const [label] of items)
    for (const m of misses[label].slice(0, 5)) console.log(`  manqué ${label} — ${m}`);
}

const solarKind = { [A.EclipseKind.Partial]: "partielle", [A.EclipseKind.Annular]: "annulaire", [A.EclipseKind.Total]: "totale" };
const lunarKind = { [A.EclipseKind.Penumbral]: "pénombre", [A.EclipseKind.Partial]: "partielle", [A.EclipseKind.Total]: "totale" };

async function checkEclipses(place) {
  const [name, lat, lonE] = place;
  const { stdout } = await run(cli, ["eclipses", "1900..2100", "--lat", String(lat), "--lon", String(-lonE), "--fuseau", "UTC"],
    { maxBuffer: 1 << 26 });
  const ours = [];
  for (const line of stdout.split("\n")) {
    const f = line.split("\t");
    if (f.length !== 5) continue;
    const [d, m, y] = f[0].split("/").map(Number);
    const day = Date.UTC(y, m - 1, d);
    const [hh, mm] = f[3].split(":").map(Number);
    ours.push({ body: f[1], kind: f[2], when: new Date(day + (hh * 60 + mm) * 60000), here: f[4] });
  }
  const observer = new A.Observer(lat, lonE, 0);
  const theirs = [];
  for (let e = A.SearchGlobalSolarEclipse(new Date(Date.UTC(1900, 0, 1))); e.peak.date < new Date(Date.UTC(2101, 0, 1)); e = A.NextGlobalSolarEclipse(e.peak))
    theirs.push({ body: "solaire", kind: solarKind[e.kind], peak: e.peak.date });
  for (let e = A.SearchLunarEclipse(new Date(Date.UTC(1900, 0, 1))); e.peak.date < new Date(Date.UTC(2101, 0, 1)); e = A.NextLunarEclipse(e.peak))
    theirs.push({ body: "lunaire", kind: lunarKind[e.kind], peak: e.peak.date });
  const local = [];
  for (let e = A.SearchLocalSolarEclipse(new Date(Date.UTC(1900, 0, 1)), observer); e.peak.time.date < new Date(Date.UTC(2101, 0, 1)); e = A.NextLocalSolarEclipse(e.peak.time, observer))
    local.push(e);

  const timeErrors = [], lunarErrors = [], coverErrors = [], problems = [];
  let atHorizon = 0;
  let kindMismatch = 0;
  for (const t of theirs) {
    const o = ours.find((x) => x.body === t.body && Math.abs(x.when - t.peak) < 86400000 * 0.6);
    if (!o) { problems.push(`absente d'orvalis : ${t.body} ${t.kind} ${t.peak.toISOString()}`); continue; }
    o.matched = true;
    const kindOk = o.kind.includes(t.kind) || (o.kind.includes("hybride") && (t.kind === "totale" || t.kind === "annulaire"));
    if (!kindOk) { ++kindMismatch; problems.push(`nature : ${o.kind} / ${t.kind} ${t.peak.toISOString()}`); }
    if (o.body === "lunaire" || o.here === "invisible d'ici") {
      if (o.body === "lunaire") lunarErrors.push((o.when - t.peak) / 60000);
      continue;
    }
    // A maximum under the horizon is given by orvalis at the sunrise or
    // sunset when it is best seen, not at the other's hidden peak.
    if (o.here.includes("vue au")) {
      ++atHorizon;
      continue;
    }
    const l = local.find((x) => Math.abs(x.peak.time.date - o.when) < 86400000 * 0.3);
    if (!l) { problems.push(`vue d'ici par orvalis seulement : ${t.peak.toISOString()} ${o.here}`); continue; }
    const err = (o.when - l.peak.time.date) / 60000;
    if (Math.abs(err) > 3 && process.env.SKY_CHECK_DETAIL)
      problems.unshift(`écart ${err.toFixed(1)} min : ${l.peak.time.date.toISOString()} hauteur ${l.peak.altitude.toFixed(1)}° orvalis « ${o.here} » ${(l.obscuration * 100).toFixed(1)} %`);
    timeErrors.push(err);
    const pct = parseFloat(o.here);
    if (!Number.isNaN(pct)) coverErrors.push(pct - l.obscuration * 100);
  }
  for (const o of ours) if (!o.matched) problems.push(`absente de l'autre : ${o.body} ${o.kind} ${o.when.toISOString()}`);
  for (const l of local) {
    const visible = Math.max(l.partial_begin.altitude, l.peak.altitude, l.partial_end.altitude) > 0;
    const o = ours.find((x) => x.body === "solaire" && Math.abs(x.when - l.peak.time.date) < 86400000 * 0.6);
    if (visible && o && o.here === "invisible d'ici" && l.peak.altitude > 0.5)
      problems.push(`visible d'après l'autre, invisible pour orvalis : ${l.peak.time.date.toISOString()} (hauteur ${l.peak.altitude.toFixed(1)}°)`);
  }
  const abs = timeErrors.map(Math.abs), cov = coverErrors.map(Math.abs), lun = lunarErrors.map(Math.abs);
  console.log(
    `${name.padEnd(12)} éclipses : orvalis ${ours.length}, l'autre ${theirs.length}, natures différentes ${kindMismatch}; ` +
      `Lune, maximum : max ${Math.max(...lun).toFixed(2)} min (n=${lun.length}, >3 min : ${lun.filter((e) => e > 3).length}); ` +
      `Soleil vu d'ici, maximum : p50 ${percentile(abs, 50).toFixed(2)}, p99 ${percentile(abs, 99).toFixed(2)}, max ${Math.max(...abs).toFixed(2)} min ` +
      `(n=${abs.length}, >3 min : ${abs.filter((e) => e > 3).length}); couverture : max ${Math.max(...cov).toFixed(2)} % ` +
      `(n=${cov.length}, >2 % : ${cov.filter((e) => e > 2).length}); maximum sous l'horizon, donné au lever ou au coucher : ${atHorizon}`,
  );
  for (const p of problems.slice(0, 12)) console.log("  " + p);
}

const only = process.env.SKY_CHECK ?? "jours,eclipses";
if (only.includes("jours")) await checkDays();
if (only.includes("eclipses")) {
  console.log("Éclipses de 1900 à 2100 :");
  await pool([places[0], places[6], places[17], places[23], places[9], places[2]], 6, checkEclipses);
}
