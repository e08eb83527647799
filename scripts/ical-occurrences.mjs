// The occurrences of an iCalendar file's events in one civil year, as an
// independent reader of iCalendar (the npm package ical.js) places them on
// the clock of a zone: the read-back scripts compare them with what
// orvalis-cli lists. ical.js places each time with the file's own
// VTIMEZONE. The package is found through ICALJS, the folder it was
// installed in:
//
//   (cd /some/scratch && npm install ical.js)
//   ICALJS=/some/scratch/node_modules/ical.js node scripts/...
import { createRequire } from "node:module";
import { join } from "node:path";

const require = createRequire(import.meta.url);
const icalPath = process.env.ICALJS;
if (!icalPath) {
  console.error("ICALJS: the folder of the ical.js package");
  process.exit(2);
}
export const ICAL = require(join(icalPath, "dist", "ical.es5.cjs"));

export const two = (n) => String(n).padStart(2, "0");
export const dayNumber = (y, m, d) => Math.floor(Date.UTC(y, m - 1, d) / 86400000);
export const fromNumber = (n) => {
  const d = new Date(n * 86400000);
  return [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()];
};

// The calendar's name and its occurrences that cover a day of `year`, on
// `zone`'s clock: { firstDay, lastDay (day numbers), minute (of the first
// day, null all day), title, component (ical.js's, for its other
// properties) }, in the order ical.js gives them.
export function occurrences(text, fileName, year, zone) {
  // An instant (ms since 1970) on the zone's clock: [y, m, d, minutes].
  const clock = new Intl.DateTimeFormat("en-CA", {
    timeZone: zone, year: "numeric", month: "2-digit", day: "2-digit", hour: "2-digit", minute: "2-digit",
    hourCycle: "h23",
  });
  const onClock = (ms) => {
    const p = Object.fromEntries(clock.formatToParts(new Date(ms)).map((x) => [x.type, x.value]));
    return [Number(p.year), Number(p.month), Number(p.day), Number(p.hour) * 60 + Number(p.minute)];
  };
  // An ical.js time on the zone's clock; a floating time as written.
  const place = (t) => {
    if (t.isDate) return [t.year, t.month, t.day, null];
    if (!t.zone || t.zone === ICAL.Timezone.localTimezone) return [t.year, t.month, t.day, t.hour * 60 + t.minute];
    return onClock(t.toUnixTime() * 1000);
  };
  const cal = new ICAL.Component(ICAL.parse(text));
  for (const tz of cal.getAllSubcomponents("vtimezone")) ICAL.TimezoneService.register(tz);
  const name = cal.getFirstPropertyValue("x-wr-calname") || fileName.replace(/^.*\//, "").replace(/\.ics$/i, "");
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
  const add = (start, end, title, cancelled, component) => {
    if (cancelled) return;
    const [y, m, d, minute] = place(start);
    const firstDay = dayNumber(y, m, d);
    let lastDay = firstDay;
    if (end) {
      const [ey, em, ed, eminute] = place(end);
      lastDay = dayNumber(ey, em, ed);
      // A date ends the day before; a time at midnight leaves that day free.
      if (start.isDate || (eminute === 0 && lastDay > firstDay)) lastDay -= 1;
      lastDay = Math.max(lastDay, firstDay);
    }
    if (lastDay >= lo && firstDay <= hi) out.push({ firstDay, lastDay, minute, title, component });
  };
  const cancelled = (c) => (c.getFirstPropertyValue("status") || "").toUpperCase() === "CANCELLED";
  for (const e of masters.values()) {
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
  return { name, occurrences: out };
}

// The first display or audio alarm of an event (ical.js's component), in
// minutes before its start; null for none.
export function alarmOf(component) {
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

// The lines of `got` and `want` that are not as many in both, as the
// scripts print them; returns how many. `other` names what was read against
// ical.js.
export function reportDifferences(label, got, want, other = "orvalis-cli") {
  const count = (list) => list.reduce((m, l) => m.set(l, (m.get(l) ?? 0) + 1), new Map());
  const g = count(got), w = count(want);
  let differences = 0;
  for (const [line, n] of w)
    if ((g.get(line) ?? 0) !== n) {
      console.log(`${label}: ical.js ${n}, ${other} ${g.get(line) ?? 0}: ${JSON.stringify(line)}`);
      ++differences;
    }
  for (const [line, n] of g)
    if (!w.has(line)) {
      console.log(`${label}: ${other} only (${n}): ${JSON.stringify(line)}`);
      ++differences;
    }
  return differences;
}
