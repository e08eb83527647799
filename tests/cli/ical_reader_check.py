"""The iCalendar file of orvalis-cli read by a second, independent reader.

    ical_reader_check.py ORVALIS_CLI [YEAR]

Reads `orvalis-cli ical YEAR` with the `icalendar` package and checks, family
by family, that it holds the feasts of `orvalis-cli fetes YEAR`: as many events
as entries on each day, each event's summary being the entry's label (its
family tag left out). Any warning of the reader is a failure.
"""
import collections
import re
import subprocess
import sys
import warnings

import icalendar

FAMILIES = ["JF", "FetNat", "Catho", "Ortho", "Juif", "Islam"]


def blanks(text):
    """Runs of spaces and tabs as one space (a no-break space is kept)."""
    return re.sub(r"[ \t]+", " ", text).strip()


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

    events = collections.defaultdict(list)  # (family, "mm dd") -> summaries
    for event in cal.walk("VEVENT"):
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        if (end - start).days != 1 or hasattr(start, "hour"):
            problems.append(f"not an all-day event: {event.get('SUMMARY')}")
        family = str(event.get("CATEGORIES").cats[0])
        events[(family, f"{start.month:02d} {start.day:02d}")].append(blanks(str(event.get("SUMMARY"))))
        for name in ("UID", "DTSTAMP", "SUMMARY", "DESCRIPTION"):
            if name not in event:
                problems.append(f"{name} missing: {event.get('SUMMARY')}")

    total = 0
    for family in FAMILIES:
        entries = collections.defaultdict(list)
        for line in run("fetes", year, "--familles", family, "--format", "entrees").decode().splitlines():
            day, label = line[1:6], blanks(line[6:])
            entries[day].append(label.removeprefix("= "))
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
