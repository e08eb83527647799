"""The iCalendar file of orvalis-cli read by a second, independent reader.

    ical_reader_check.py ORVALIS_CLI [YEAR]

Reads `orvalis-cli ical YEAR` with the `icalendar` package and checks, family
by family, that it holds the feasts of `orvalis-cli fetes YEAR`: as many events
as entries on each day, each event's summary being the entry's label (its
family tag left out), each event an all-day date on the real day of the
list's date (the list counts in the Julian calendar up to 14 October 1582).
Any warning of the reader is a failure.
"""
import collections
import datetime
import re
import subprocess
import sys
import warnings

import icalendar

FAMILIES = ["JF", "FetNat", "Catho", "Ortho", "Juif", "Islam"]


def blanks(text):
    """Runs of spaces and tabs as one space (a no-break space is kept)."""
    return re.sub(r"[ \t]+", " ", text).strip()


def real_day(year, month, day):
    """The Gregorian date of the list's numbers: Julian before 15 October 1582."""
    if (year, month, day) >= (1582, 10, 15):
        return datetime.date(year, month, day)
    # Julian calendar -> Julian Day Number -> Gregorian date.
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    jdn = day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    return datetime.date.fromordinal(jdn - 1721425)


def run(*args):
    return subprocess.run([cli, *args], check=True, capture_output=True).stdout


def main():
    global cli
    cli = sys.argv[1]
    year = sys.argv[2] if len(sys.argv) > 2 else "2027"
    warnings.simplefilter("error")
    data = run("ical", year, "--familles", ",".join(FAMILIES))
    cal = icalendar.Calendar.from_ical(data)
    problems = []
    for component in cal.walk():
        for prop, message in getattr(component, "errors", []):
            problems.append(f"{component.name} {prop}: {message}")

    events = collections.defaultdict(list)  # (family, date) -> summaries
    for event in cal.walk("VEVENT"):
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        if (end - start).days != 1 or hasattr(start, "hour"):
            problems.append(f"not an all-day event: {event.get('SUMMARY')}")
        family = str(event.get("CATEGORIES").cats[0])
        events[(family, start)].append(blanks(str(event.get("SUMMARY"))))
        for name in ("UID", "DTSTAMP", "SUMMARY", "DESCRIPTION"):
            if name not in event:
                problems.append(f"{name} missing: {event.get('SUMMARY')}")

    total = 0
    for family in FAMILIES:
        entries = collections.defaultdict(list)
        for line in run("fetes", year, "--familles", family, "--format", "entrees").decode().splitlines():
            day = real_day(int(year), int(line[1:3]), int(line[4:6]))
            entries[day].append(blanks(line[6:]).removeprefix("= "))
        for day, labels in entries.items():
            total += len(labels)
            summaries = sorted(events.pop((family, day), []))
            if len(summaries) != len(labels):
                problems.append(f"{family} {day}: {labels} listed, {summaries} exported")
                continue
            # Each summary is the start of one label; what follows is its tag.
            for label in labels:
                match = next((s for s in summaries if label == s or
                              re.fullmatch(re.escape(s) + r" \([^()]*\)", label)), None)
                if match is None:
                    problems.append(f"{family} {day}: « {label} » not among {summaries}")
                else:
                    summaries.remove(match)
    for (family, day), summaries in events.items():
        problems.append(f"{family} {day}: exported but not listed: {summaries}")
    if total == 0:
        problems.append("no feast listed")
    for p in problems:
        print(p)
    print(f"{year}: {total} feasts listed, {len(cal.walk('VEVENT'))} events read")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
