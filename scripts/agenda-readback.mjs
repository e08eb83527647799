// The agendas as orvalis-cli lists them, against an independent reader of
// iCalendar (the npm package ical.js): every fixture of the agendas' tests,
// each year asked, every occurrence on every day it covers, with the start
// of a timed one, on the clock of the zone asked (scripts/ical-occurrences.mjs).
// Run by hand, not by ctest:
//
//   ICALJS=/some/scratch/node_modules/ical.js \
//     node scripts/agenda-readback.mjs build/cli/orvalis-cli [FIRST..LAST] [ZONE] [FILE.ics...]
//
// Defaults: 2026..2028, Europe/Paris, the files of tests/fixtures/agendas.
// orvalis-cli places the times with the tz rules when they know the zone.
// Prints the counts and every
// difference; exits 1 when there is one.
//
// With --export first, the window's iCalendar export instead, as
// build/tests/export_agendas writes it (give its path in place of
// orvalis-cli's), read back by ical.js against the file itself
// read by ical.js, every occurrence on every day it covers with its start
// (the export's timed events are times, in UTC, its all-day ones dates), its
// place and its first display or audio alarm; the agenda named by the
// export's category.
import { execFile } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { ICAL, alarmOf, dayNumber, fromNumber, occurrences, reportDifferences, two } from "./ical-occurrences.mjs";

const run = promisify(execFile);
const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const exportMode = args[0] === "--export";
if (exportMode) args.shift();
const cli = args[0] ?? (exportMode ? "build/tests/export_agendas" : "build/cli/orvalis-cli");
const [first, last] = (args[1] ?? "2026..2028").split("..").map(Number);
const zone = args[2] ?? "Europe/Paris";
let files = args.slice(3);
if (files.length === 0) {
  const dir = join(here, "..", "tests", "fixtures", "agendas");
  files = readdirSync(dir).filter((f) => f.endsWith(".ics")).sort().map((f) => join(dir, f));
}

// The entries ical.js gives for `year`: " MM DD   =  [hh:mm ]title (Agenda : name) ",
// one per day of the year an occurrence covers; `detail` adds the place and
// the alarm; `nameOf` names an occurrence's agenda (by default the
// calendar's name).
function expected(text, fileName, year, detail = false, nameOf = null) {
  const { name: calName, occurrences: list } = occurrences(text, fileName, year, zone);
  const out = [];
  for (const { firstDay, lastDay, minute, title, component } of list) {
    const name = nameOf ? nameOf(component) : calName;
    let extra = "";
    if (detail) {
      const place = component.getFirstPropertyValue("location");
      const alarm = alarmOf(component);
      extra = (place ? ` @ ${place}` : "") + (alarm !== null ? ` [alarme ${alarm} min]` : "");
    }
    const lo = dayNumber(year, 1, 1), hi = dayNumber(year, 12, 31);
    for (let n = Math.max(firstDay, lo); n <= Math.min(lastDay, hi); ++n) {
      const [, mm, dd] = fromNumber(n);
      const time = n === firstDay && minute !== null ? `${two(Math.floor(minute / 60))}:${two(minute % 60)} ` : "";
      out.push(` ${two(mm)} ${two(dd)}   =  ${time}${title} (Agenda : ${name}) ${extra}`);
    }
  }
  return out;
}

let differences = 0, compared = 0;

if (exportMode) {
  let events = 0, timed = 0, alarms = 0;
  for (const file of files) {
    const text = readFileSync(file, "utf8");
    const { stdout } = await run(cli, [String(first), String(last), zone, file], { maxBuffer: 1 << 28 });
    const exported = new ICAL.Component(ICAL.parse(stdout));
    for (const e of exported.getAllSubcomponents("vevent")) {
      ++events;
      if (!e.getFirstPropertyValue("dtstart").isDate) ++timed;
      if (e.getFirstSubcomponent("valarm")) ++alarms;
    }
    const agendaOf = (c) => String(c.getFirstPropertyValue("categories") || "").replace(/^Agenda : /, "");
    for (let year = first; year <= last; ++year) {
      const want = expected(text, file, year, true);
      differences += reportDifferences(`${file} ${year}`, expected(stdout, "export.ics", year, true, agendaOf), want,
                                       "the export");
      compared += want.length;
    }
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
    const want = expected(text, file, year);
    differences += reportDifferences(`${file} ${year}`, got, want);
    compared += want.length;
  }
}
console.log(`${files.length} files, ${first}..${last}, ${zone}: ${compared} entries compared, ${differences} differences`);
process.exit(differences ? 1 : 0);
