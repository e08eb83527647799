// The agendas as orvalis-cli lists them, against an independent reader of
// iCalendar (the npm package ical.js): every fixture of the agendas' tests,
// each year asked, every occurrence on every day it covers, with the start
// of a timed one, on the clock of the zone asked. Run by hand, not by ctest:
//
//   (cd /some/scratch && npm install ical.js)
//   ICALJS=/some/scratch/node_modules/ical.js \
//     node scripts/agenda-readback.mjs build/cli/orvalis-cli [FIRST..LAST] [ZONE] [FILE.ics...]
//
// Defaults: 2026..2028, Europe/Paris, the files of tests/fixtures/agendas.
// ical.js places each time with the file's own VTIMEZONE; orvalis-cli with
// the tz rules when they know the zone. Prints the counts and every
// difference; exits 1 when there is one.
//
// With --export first, the iCalendar export instead: `orvalis-cli ical
// FIRST..LAST --agenda FILE` read back by ical.js against the file itself
// read by ical.js, every occurrence on every day it covers with its start
// (the export's timed events are times, in UTC, its all-day ones dates), its
// place and its first display or audio alarm; the agenda named by the
// export's category.
import { execFile } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const run = promisify(execFile);
const require = createRequire(import.meta.url);
const icalPath = process.env.ICALJS;
if (!icalPath) {
  console.error("ICALJS: the folder of the ical.js package");
  process.exit(2);
}
const ICAL = require(join(icalPath, "dist", "ical.es5.cjs"));
const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const exportMode = args[0] === "--export";
if (exportMode) args.shift();
const cli = args[0] ?? "build/cli/orvalis-cli";
const [first, last] = (args[1] ?? "2026..2028").split("..").map(Number);
const zone = args[2] ?? "Europe/Paris";
let files = args.slice(3);
if (files.length === 0) {
  const dir = join(here, "..", "tests", "fixtures", "agendas");
  files = readdirSync(dir).filter((f) => f.endsWith(".ics")).sort().map((f) => join(dir, f));
}

const two = (n) => String(n).padStart(2, "0");
// An instant (ms since 1970) on the zone's clock: [y, m, d, minutes].
const clock = new Intl.DateTimeFormat("en-CA", {
  timeZone: zone, year: "numeric", month: "2-digit", day: "2-digit", hour: "2-digit", minute: "2-digit",
  hourCycle: "h23",
});
function onClock(ms) {
  const p = Object.fromEntries(clock.formatToParts(new Date(ms)).map((x) => [x.type, x.value]));
  return [Number(p.year), Number(p.month), Number(p.day), Number(p.hour) * 60 + Number(p.minute)];
}
// An ical.js time on the zone's clock; a floating time as written.
function place(t) {
  if (t.isDate) return [t.year, t.month, t.day, null];
  if (!t.zone || t.zone === ICAL.Timezone.localTimezone) return [t.year, t.month, t.day, t.hour * 60 + t.minute];
  return onClock(t.toUnixTime() * 1000);
}
const dayNumber = (y, m, d) => Math.floor(Date.UTC(y, m - 1, d) / 86400000);
const fromNumber = (n) => {
  const d = new Date(n * 86400000);
  return [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()];
};

// The first display or audio alarm of an event, in minutes before its start.
function alarmOf(component) {
  for (const a of component.getAllSubcomponents("valarm")) {
    const action = String(a.getFirstPropertyValue("action") || "").toUpperCase();
    if (action !== "DISPLAY" && action !== "AUDIO") continue;
    const trigger = a.getFirstProperty("trigger");
    if (!trigger || trigger.getParameter("related") === "END") continue;
    const v = trigger.getFirstValue();
    if (!(v instanceof ICAL.Duration)) continue;
    return -v.toSeconds() / 60;
  }
  return null;
}

// The entries ical.js gives for `year`: " MM DD   =  [hh:mm ]title (Agenda : name) ";
// `detail` adds the place and the alarm; `nameOf` names an event's agenda
// (by default the calendar's name).
function expected(text, fileName, year, detail = false, nameOf = null) {
  const cal = new ICAL.Component(ICAL.parse(text));
  for (const tz of cal.getAllSubcomponents("vtimezone")) ICAL.TimezoneService.register(tz);
  const calName = cal.getFirstPropertyValue("x-wr-calname") || fileName.replace(/^.*\//, "").replace(/\.ics$/i, "");
  const masters = new Map();
  const overrides = [];
  for (const c of cal.getAllSubcomponents("vevent")) {
    const e = new ICAL.Event(c);
    if (e.isRecurrenceException()) overrides.push(e);
    else masters.set(e.uid, e);
  }
  for (const o of overrides) if (masters.has(o.uid)) masters.get(o.uid).relateException(o);
  const lo = dayNumber(year, 1, 1), hi = dayNumber(year, 12, 31);
  const out = [];
  const add = (start, end, title, cancelled, item) => {
    if (cancelled) return;
    const name = nameOf ? nameOf(item) : calName;
    let extra = "";
    if (detail) {
      const place = item.getFirstPropertyValue("location");
      const alarm = alarmOf(item);
      extra = (place ? ` @ ${place}` : "") + (alarm !== null ? ` [alarme ${alarm} min]` : "");
    }
    const [y, m, d, minute] = place(start);
    let firstDay = dayNumber(y, m, d), lastDay = firstDay;
    if (end) {
      const [ey, em, ed, eminute] = place(end);
      lastDay = dayNumber(ey, em, ed);
      // A date ends the day before; a time at midnight leaves that day free.
      if (start.isDate || (eminute === 0 && lastDay > firstDay)) lastDay -= 1;
      lastDay = Math.max(lastDay, firstDay);
    }
    for (let n = Math.max(firstDay, lo); n <= Math.min(lastDay, hi); ++n) {
      const [, mm, dd] = fromNumber(n);
      const time = n === firstDay && minute !== null ? `${two(Math.floor(minute / 60))}:${two(minute % 60)} ` : "";
      out.push(` ${two(mm)} ${two(dd)}   =  ${time}${title} (Agenda : ${name}) ${extra}`);
    }
  };
  for (const e of masters.values()) {
    const cancelled = (c) => (c.getFirstPropertyValue("status") || "").toUpperCase() === "CANCELLED";
    if (!e.isRecurring()) {
      add(e.startDate, e.component.hasProperty("dtend") || e.component.hasProperty("duration") ? e.endDate : null,
          e.summary, cancelled(e.component), e.component);
      continue;
    }
    const it = e.iterator();
    for (let next = it.next(), steps = 0; next && steps < 100000; next = it.next(), ++steps) {
      if (next.year > year + 1) break;
      const detail = e.getOccurrenceDetails(next);
      add(detail.startDate, detail.endDate, detail.item.summary, cancelled(detail.item.component), detail.item.component);
    }
  }
  // Overrides whose series is not in the file stand alone.
  for (const o of overrides)
    if (!masters.has(o.uid)) add(o.startDate, o.endDate, o.summary, false, o.component);
  return out;
}

let differences = 0, compared = 0;
const count = (list) => list.reduce((m, l) => m.set(l, (m.get(l) ?? 0) + 1), new Map());
const compare = (where, got, want, other) => {
  const g = count(got), w = count(want);
  for (const [line, n] of w)
    if ((g.get(line) ?? 0) !== n) {
      console.log(`${where}: ical.js ${n}, ${other} ${g.get(line) ?? 0}: ${JSON.stringify(line)}`);
      ++differences;
    }
  for (const [line, n] of g)
    if (!w.has(line)) {
      console.log(`${where}: ${other} only (${n}): ${JSON.stringify(line)}`);
      ++differences;
    }
  compared += want.length;
};

if (exportMode) {
  let events = 0, timed = 0, alarms = 0;
  for (const file of files) {
    const text = readFileSync(file, "utf8");
    const { stdout } = await run(cli, ["ical", `${first}..${last}`, "--familles", "aucune", "--agenda", file, "--fuseau",
                                       zone], { maxBuffer: 1 << 28 });
    const exported = new ICAL.Component(ICAL.parse(stdout));
    for (const e of exported.getAllSubcomponents("vevent")) {
      ++events;
      if (!e.getFirstPropertyValue("dtstart").isDate) ++timed;
      if (e.getFirstSubcomponent("valarm")) ++alarms;
    }
    const agendaOf = (c) => String(c.getFirstPropertyValue("categories") || "").replace(/^Agenda : /, "");
    for (let year = first; year <= last; ++year)
      compare(`${file} ${year}`, expected(stdout, "export.ics", year, true, agendaOf), expected(text, file, year, true),
              "the export");
  }
  console.log(`export of ${files.length} files, ${first}..${last}, ${zone}: ${events} events written ` +
              `(${timed} timed, ${alarms} with an alarm), ${compared} entries compared, ${differences} differences`);
  process.exit(differences ? 1 : 0);
}

for (const file of files) {
  const text = readFileSync(file, "utf8");
  for (let year = first; year <= last; ++year) {
    const { stdout } = await run(cli, ["fetes", String(year), "--familles", "aucune", "--agenda", file, "--fuseau", zone,
                                       "--format", "entrees"]);
    const got = stdout.split("\n").filter((l) => l.length > 0);
    compare(`${file} ${year}`, got, expected(text, file, year), "orvalis-cli");
  }
}
console.log(`${files.length} files, ${first}..${last}, ${zone}: ${compared} entries compared, ${differences} differences`);
process.exit(differences ? 1 : 0);
