#!/usr/bin/env python3
"""Writes the iCalendar files the agenda tests read, as other programs write them.

    /usr/bin/python3 scripts/make-agenda-fixtures.py [FOLDER [SEEDS]]

FOLDER defaults to tests/fixtures/agendas, SEEDS (the seed corpus of the
fuzz target of the reader: the same files and hostile ones, written here
byte by byte) to fuzz/corpus/agendas. Needs python3-icalendar (the
system's Python: `apt-get install python3-icalendar`), which writes the files
(CRLF line ends, lines folded at 75 octets). Every file is made here from the
values below; run it again after changing one and commit what it writes.

- vacances-scolaires.ics: the school holidays of one zone for a school year,
  in the shape the ministry publishes: one all-day event per holiday period,
  DTEND the day after the last (exclusive), a description naming the zone.
- cours-hebdo.ics: a weekly lesson (Wednesday 17:30 to 18:30, Paris time)
  with days off (EXDATE), one lesson moved (a RECURRENCE-ID override), one
  called off (an override with STATUS:CANCELLED) and one added (RDATE).
- autre-fuseau.ics: meetings set in other zones: one on America/Toronto's
  clock, one on a zone that only the file's VTIMEZONE describes ("Eastern
  Standard Time", as another calendar names it), one in UTC, one floating,
  and a conference over three days.
- famille.ics: a calendar as a desktop calendar program writes it: its name
  (X-WR-CALNAME), a VTIMEZONE for Europe/Paris, alarms, a yearly birthday,
  a monthly meeting (BYMONTHDAY, COUNT), a daily course (COUNT), a weekly
  evening class crossing the change to summer time (BYDAY=MO,TH, UNTIL), and
  a monthly rule by weekday (BYDAY=1SA).
"""
import datetime
import os
import sys

import icalendar

HERE = os.path.dirname(os.path.abspath(__file__))
STAMP = datetime.datetime(2026, 8, 20, 9, 0, 0, tzinfo=datetime.timezone.utc)


def calendar(prodid, name=None):
    cal = icalendar.Calendar()
    cal.add("prodid", prodid)
    cal.add("version", "2.0")
    cal.add("calscale", "GREGORIAN")
    if name:
        cal.add("x-wr-calname", name)
    return cal


def event(uid, summary, start, end=None, tzid=None, **extra):
    e = icalendar.Event()
    e.add("uid", uid)
    e.add("dtstamp", STAMP)
    e.add("summary", summary)
    params = {"TZID": tzid} if tzid else {}
    e.add("dtstart", start, parameters=params)
    if end is not None:
        e.add("dtend", end, parameters=params)
    for key, value in extra.items():
        e.add(key.replace("_", "-"), value)
    return e


def zone(tzid, parts, location=None):
    """A VTIMEZONE: parts are (kind, start, offset_from, offset_to, name, rrule)."""
    tz = icalendar.Timezone()
    tz.add("tzid", tzid)
    if location:
        tz.add("x-lic-location", location)
    for kind, start, before, after, name, rule in parts:
        sub = icalendar.TimezoneStandard() if kind == "standard" else icalendar.TimezoneDaylight()
        sub.add("dtstart", start)
        sub.add("tzoffsetfrom", datetime.timedelta(hours=before))
        sub.add("tzoffsetto", datetime.timedelta(hours=after))
        sub.add("tzname", name)
        sub.add("rrule", rule)
        tz.add_component(sub)
    return tz


PARIS = zone("Europe/Paris", [
    ("daylight", datetime.datetime(1981, 3, 29, 2, 0), 1, 2, "CEST", {"freq": "yearly", "bymonth": 3, "byday": "-1SU"}),
    ("standard", datetime.datetime(1996, 10, 27, 3, 0), 2, 1, "CET", {"freq": "yearly", "bymonth": 10, "byday": "-1SU"}),
], location="Europe/Paris")

TORONTO = zone("America/Toronto", [
    ("daylight", datetime.datetime(2007, 3, 11, 2, 0), -5, -4, "EDT", {"freq": "yearly", "bymonth": 3, "byday": "2SU"}),
    ("standard", datetime.datetime(2007, 11, 4, 2, 0), -4, -5, "EST", {"freq": "yearly", "bymonth": 11, "byday": "1SU"}),
])

# The same rules under a name the tz rules do not know: only the file says
# what it means.
EASTERN = zone("Eastern Standard Time", [
    ("daylight", datetime.datetime(2007, 3, 11, 2, 0), -5, -4, "EDT", {"freq": "yearly", "bymonth": 3, "byday": "2SU"}),
    ("standard", datetime.datetime(2007, 11, 4, 2, 0), -4, -5, "EST", {"freq": "yearly", "bymonth": 11, "byday": "1SU"}),
])


def school_holidays():
    cal = calendar("-//Education//Calendrier scolaire//FR", "Vacances scolaires - Zone C")
    d = datetime.date
    periods = [
        ("Vacances de la Toussaint", d(2026, 10, 17), d(2026, 11, 2)),
        ("Vacances de Noël", d(2026, 12, 19), d(2027, 1, 4)),
        ("Vacances d'Hiver", d(2027, 2, 20), d(2027, 3, 8)),
        ("Vacances de Printemps", d(2027, 4, 17), d(2027, 5, 3)),
        ("Pont de l'Ascension", d(2027, 5, 6), d(2027, 5, 10)),
        ("Début des Vacances d'Été", d(2027, 7, 3), d(2027, 7, 4)),
    ]
    for i, (summary, start, end) in enumerate(periods):
        cal.add_component(event(f"vacances-{i}@education.example.fr", summary, start, end,
                                description="Zone C : Créteil, Montpellier, Paris, Toulouse",
                                location="Zone C", transp="TRANSPARENT"))
    return cal


def weekly_lesson():
    cal = calendar("-//Conservatoire//Planning//FR", "Conservatoire")
    cal.add_component(PARIS)
    dt = datetime.datetime
    uid = "piano-2026@conservatoire.example.fr"
    lesson = event(uid, "Cours de piano", dt(2026, 9, 2, 17, 30), dt(2026, 9, 2, 18, 30), tzid="Europe/Paris",
                   location="Salle 4, 12 rue des Lilas", description="Apporter le cahier.\nSalle au 2e étage.")
    lesson.add("rrule", {"freq": "weekly", "byday": "WE", "until": dt(2027, 6, 30, 21, 59, 59, tzinfo=datetime.timezone.utc)})
    lesson.add("exdate", [dt(2026, 10, 21, 17, 30), dt(2026, 10, 28, 17, 30)], parameters={"TZID": "Europe/Paris"})
    lesson.add("exdate", dt(2026, 12, 23, 17, 30), parameters={"TZID": "Europe/Paris"})
    lesson.add("rdate", dt(2027, 6, 26, 10, 0), parameters={"TZID": "Europe/Paris"})
    cal.add_component(lesson)
    moved = event(uid, "Cours de piano (déplacé)", dt(2026, 11, 12, 18, 0), dt(2026, 11, 12, 19, 0),
                  tzid="Europe/Paris", location="Salle 2")
    moved.add("recurrence-id", dt(2026, 11, 11, 17, 30), parameters={"TZID": "Europe/Paris"})
    cal.add_component(moved)
    called_off = event(uid, "Cours de piano", dt(2027, 1, 6, 17, 30), dt(2027, 1, 6, 18, 30), tzid="Europe/Paris",
                       status="CANCELLED")
    called_off.add("recurrence-id", dt(2027, 1, 6, 17, 30), parameters={"TZID": "Europe/Paris"})
    cal.add_component(called_off)
    return cal


def other_zones():
    cal = calendar("-//Bureau//Agenda partagé//FR", "Réunions à distance")
    cal.add_component(TORONTO)
    cal.add_component(EASTERN)
    cal.add_component(PARIS)
    dt = datetime.datetime
    cal.add_component(event("toronto-1@bureau.example.org", "Point avec Toronto", dt(2027, 3, 10, 9, 0),
                            dt(2027, 3, 10, 10, 0), tzid="America/Toronto"))
    cal.add_component(event("toronto-2@bureau.example.org", "Point avec Toronto (heure d'été là-bas)",
                            dt(2027, 3, 17, 9, 0), dt(2027, 3, 17, 10, 0), tzid="Eastern Standard Time"))
    utc = datetime.timezone.utc
    cal.add_component(event("lancement@bureau.example.org", "Lancement", dt(2027, 4, 1, 8, 0, tzinfo=utc),
                            dt(2027, 4, 1, 9, 0, tzinfo=utc)))
    cal.add_component(event("flottant@bureau.example.org", "Appel du matin", dt(2027, 4, 2, 9, 0),
                            dt(2027, 4, 2, 9, 30)))
    cal.add_component(event("congres@bureau.example.org", "Congrès à Lyon", dt(2027, 5, 19, 14, 0),
                            dt(2027, 5, 21, 12, 0), tzid="Europe/Paris", location="Lyon"))
    return cal


def family():
    cal = calendar("-//Desktop Calendar//NONSGML v1.0//FR", "Famille")
    cal.add("x-wr-timezone", "Europe/Paris")
    cal.add_component(PARIS)
    dt, d = datetime.datetime, datetime.date

    def with_alarm(e, minutes):
        alarm = icalendar.Alarm()
        alarm.add("action", "DISPLAY")
        alarm.add("description", "Rappel")
        alarm.add("trigger", datetime.timedelta(minutes=-minutes))
        e.add_component(alarm)
        return e

    birthday = event("anniv-lea@famille.example.net", "Anniversaire de Léa", d(2015, 6, 12), d(2015, 6, 13),
                     transp="TRANSPARENT")
    birthday.add("rrule", {"freq": "yearly"})
    cal.add_component(with_alarm(birthday, 24 * 60))
    meeting = event("copro@famille.example.net", "Réunion de copropriété", dt(2027, 1, 15, 18, 30),
                    dt(2027, 1, 15, 20, 0), tzid="Europe/Paris")
    meeting.add("rrule", {"freq": "monthly", "bymonthday": 15, "count": 6})
    cal.add_component(with_alarm(meeting, 30))
    course = event("stage@famille.example.net", "Stage de voile", dt(2027, 7, 12, 9, 0), dt(2027, 7, 12, 12, 0),
                   tzid="Europe/Paris", location="Quiberon")
    course.add("rrule", {"freq": "daily", "count": 5})
    cal.add_component(course)
    evening = event("yoga@famille.example.net", "Yoga", dt(2027, 3, 15, 19, 0), dt(2027, 3, 15, 20, 0),
                    tzid="Europe/Paris")
    evening.add("rrule", {"freq": "weekly", "byday": ["MO", "TH"],
                          "until": dt(2027, 4, 8, 21, 59, 59, tzinfo=datetime.timezone.utc)})
    cal.add_component(with_alarm(evening, 15))
    market = event("marche@famille.example.net", "Marché bio", dt(2027, 1, 2, 8, 0), dt(2027, 1, 2, 13, 0),
                   tzid="Europe/Paris")
    market.add("rrule", {"freq": "monthly", "byday": "1SA", "count": 4})
    cal.add_component(market)
    return cal


def hostile():
    """Files no calendar program should write, and some do."""
    def cal(*events, head=b""):
        return b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + head + b"".join(events) + b"END:VCALENDAR\r\n"

    def ev(*lines):
        return b"BEGIN:VEVENT\r\nUID:h\r\nSUMMARY:x\r\n" + b"".join(l + b"\r\n" for l in lines) + b"END:VEVENT\r\n"

    good = ev(b"DTSTART;VALUE=DATE:20270301")
    return {
        "missing_end": cal(b"BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270302\r\n", good)[:-len(b"END:VCALENDAR\r\n")],
        "missing_end_event": cal(b"BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20270302T100000\r\nBEGIN:VALARM\r\n", good),
        "long_line": cal(ev(b"DTSTART:20270302T100000", b"DESCRIPTION:" + b"a" * (1 << 20))),
        "count_two_billion": cal(ev(b"DTSTART;VALUE=DATE:20200101", b"RRULE:FREQ=DAILY;COUNT=2000000000")),
        "count_from_year_1": cal(ev(b"DTSTART;VALUE=DATE:00010101", b"RRULE:FREQ=DAILY;COUNT=19999")),
        "until_before_start": cal(ev(b"DTSTART:20270101T090000Z", b"RRULE:FREQ=WEEKLY;UNTIL=20200101T000000Z")),
        "year_0": cal(ev(b"DTSTART;VALUE=DATE:00000101", b"RRULE:FREQ=YEARLY"), good),
        "year_99999": cal(ev(b"DTSTART;VALUE=DATE:999990101"), ev(b"DTSTART;VALUE=DATE:20270101", b"RRULE:FREQ=YEARLY;UNTIL=99999"), good),
        "no_such_day": cal(ev(b"DTSTART;VALUE=DATE:20270101", b"RRULE:FREQ=MONTHLY;BYMONTHDAY=30,31;BYMONTH=2")),
        "hourly_and_by_set_pos": cal(ev(b"DTSTART:20270101T000000", b"RRULE:FREQ=HOURLY;BYSETPOS=-1;BYDAY=MO")),
        "invalid_utf8": cal(ev(b"DTSTART;VALUE=DATE:20270301", b"LOCATION:\xff\xfe\xc3", b"DESCRIPTION:caf\xe9 \xed\xa0\x80"),
                            head=b"X-WR-CALNAME:\xc3\x28 \xe9t\xe9\r\n").replace(b"SUMMARY:x", b"SUMMARY:F\xeate"),
        "nested": cal(b"BEGIN:VEVENT\r\nUID:n\r\nDTSTART;VALUE=DATE:20270301\r\nBEGIN:VEVENT\r\nUID:m\r\n"
                      b"DTSTART;VALUE=DATE:20270302\r\nBEGIN:VCALENDAR\r\nBEGIN:VTODO\r\n" + good +
                      b"END:VTODO\r\nEND:VCALENDAR\r\nEND:VEVENT\r\nEND:VEVENT\r\n", good),
        "zones_unknown_and_broken": cal(
            ev(b"DTSTART;TZID=Nowhere/Land:20270301T100000", b"RRULE:FREQ=WEEKLY;COUNT=3"),
            ev(b"DTSTART;TZID=Broken:20270301T100000", b"EXDATE;TZID=Broken:20270308T100000", b"RRULE:FREQ=WEEKLY;COUNT=3"),
            head=b"BEGIN:VTIMEZONE\r\nTZID:Broken\r\nBEGIN:STANDARD\r\nTZOFFSETTO:+9999\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"),
        "overrides_everywhere": cal(
            ev(b"DTSTART:20270301T100000Z", b"RRULE:FREQ=DAILY;COUNT=5", b"EXDATE:20270302", b"RDATE;VALUE=PERIOD:20270310T100000Z/PT1H"),
            ev(b"DTSTART:20280301T100000Z", b"RECURRENCE-ID:20270303T100000Z", b"STATUS:CANCELLED"),
            ev(b"DTSTART:20261231T230000Z", b"DTEND:20270102T010000Z", b"RECURRENCE-ID;VALUE=DATE:20270304")),
        "lf_and_folds": b"BEGIN:VCALENDAR\nBEGIN:VEV\n ENT\nUID:1\nDTST\n\tART:2027\n 0301\nSUMMARY:a\n b\nEND:VEVENT\nEND:VCALENDAR",
        "not_a_calendar": b"BEGIN:VEVENT\r\nDTSTART:20270301\r\nEND:VEVENT\r\n",
    }


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "tests", "fixtures", "agendas")
    seeds = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "fuzz", "corpus", "agendas")
    os.makedirs(folder, exist_ok=True)
    os.makedirs(seeds, exist_ok=True)
    for name, cal in [("vacances-scolaires.ics", school_holidays()), ("cours-hebdo.ics", weekly_lesson()),
                      ("autre-fuseau.ics", other_zones()), ("famille.ics", family())]:
        for where in (folder, seeds):
            with open(os.path.join(where, name), "wb") as f:
                f.write(cal.to_ical())
        print(os.path.join(folder, name))
    for name, data in hostile().items():
        with open(os.path.join(seeds, name), "wb") as f:
            f.write(data)
        print(os.path.join(seeds, name))


if __name__ == "__main__":
    main()
