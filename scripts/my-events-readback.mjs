// The user's own events as `orvalis-cli rdv` lists them, against an
// independent reader of iCalendar (ical.js, scripts/ical-occurrences.mjs):
// the files the program wrote (default: tests/fixtures/agendas/
// mes-rendez-vous.ics, written by build/tests/my_events_fixture), each year
// asked, each occurrence once, its first day and start on the clock of each
// zone asked. Run by hand, not by ctest:
//
//   ICALJS=/some/scratch/node_modules/ical.js \
//     node scripts/my-events-readback.mjs build/cli/orvalis-cli [FIRST..LAST] [ZONE,ZONE...] [FILE.ics...]
//
// Defaults: 2026..2029, Europe/Paris and America/Toronto. Prints the counts
// and every difference (and a list out of time order); exits 1 when there
// is one.
import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { fromNumber, occurrences, reportDifferences, two } from "./ical-occurrences.mjs";

const run = promisify(execFile);
const here = dirname(fileURLToPath(import.meta.url));
const cli = process.argv[2] ?? "build/cli/orvalis-cli";
const [first, last] = (process.argv[3] ?? "2026..2029").split("..").map(Number);
const zones = (process.argv[4] ?? "Europe/Paris,America/Toronto").split(",");
let files = process.argv.slice(5);
if (files.length === 0) files = [join(here, "..", "tests", "fixtures", "agendas", "mes-rendez-vous.ics")];

// A title as rdv writes it: one field, "Sans titre" when blank.
const field = (t) => {
  const s = (t ?? "").replace(/\r\n|\n/g, "\\n").replace(/\t/g, " ");
  return s.trim() === "" ? "Sans titre" : s;
};

// rdv's lines for `year` as ical.js reads the file: "d/m/yyyy\thh:mm|journée\ttitle".
function expected(text, file, year, zone) {
  return occurrences(text, file, year, zone).occurrences.map(({ firstDay, minute, title }) => {
    const [y, m, d] = fromNumber(firstDay);
    const time = minute === null ? "journée" : `${two(Math.floor(minute / 60))}:${two(minute % 60)}`;
    return `${d}/${m}/${y}\t${time}\t${field(title)}`;
  });
}

// The line's day and time, to check the order.
const key = (line) => {
  const [date, time] = line.split("\t");
  const [d, m, y] = date.split("/").map(Number);
  return [y, m, d, time === "journée" ? -1 : Number(time.slice(0, 2)) * 60 + Number(time.slice(3))];
};
const before = (a, b) => {
  for (let i = 0; i < 4; ++i) if (a[i] !== b[i]) return a[i] < b[i];
  return false;
};

let differences = 0, compared = 0;
for (const file of files) {
  const text = readFileSync(file, "utf8");
  for (const zone of zones) {
    for (let year = first; year <= last; ++year) {
      const { stdout } = await run(cli, ["rdv", String(year), "--agenda", file, "--fuseau", zone]);
      const got = stdout.split("\n").filter((l) => l.length > 0);
      const want = expected(text, file, year, zone);
      differences += reportDifferences(`${file} ${zone} ${year}`, got, want);
      for (let i = 1; i < got.length; ++i)
        if (before(key(got[i]), key(got[i - 1]))) {
          console.log(`${file} ${zone} ${year}: out of time order: ${JSON.stringify(got[i])}`);
          ++differences;
        }
      compared += want.length;
    }
  }
}
console.log(`${files.length} files, ${first}..${last}, ${zones.join(" ")}: ${compared} occurrences compared, ` +
            `${differences} differences`);
process.exit(differences ? 1 : 0);
