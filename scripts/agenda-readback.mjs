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
import { execFile } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { dayNumber, fromNumber, occurrences, reportDifferences, two } from "./ical-occurrences.mjs";

const run = promisify(execFile);
const here = dirname(fileURLToPath(import.meta.url));
const cli = process.argv[2] ?? "build/cli/orvalis-cli";
const [first, last] = (process.argv[3] ?? "2026..2028").split("..").map(Number);
const zone = process.argv[4] ?? "Europe/Paris";
let files = process.argv.slice(5);
if (files.length === 0) {
  const dir = join(here, "..", "tests", "fixtures", "agendas");
  files = readdirSync(dir).filter((f) => f.endsWith(".ics")).sort().map((f) => join(dir, f));
}

// The entries ical.js gives for `year`: " MM DD   =  [hh:mm ]title (Agenda : name) ",
// one per day of the year an occurrence covers.
function expected(text, fileName, year) {
  const { name, occurrences: list } = occurrences(text, fileName, year, zone);
  const out = [];
  for (const { firstDay, lastDay, minute, title } of list) {
    const lo = dayNumber(year, 1, 1), hi = dayNumber(year, 12, 31);
    for (let n = Math.max(firstDay, lo); n <= Math.min(lastDay, hi); ++n) {
      const [, mm, dd] = fromNumber(n);
      const time = n === firstDay && minute !== null ? `${two(Math.floor(minute / 60))}:${two(minute % 60)} ` : "";
      out.push(` ${two(mm)} ${two(dd)}   =  ${time}${title} (Agenda : ${name}) `);
    }
  }
  return out;
}

let differences = 0, compared = 0;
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
