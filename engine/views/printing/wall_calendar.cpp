#include "printing/wall_calendar.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "astro/moon_phases.h"
#include "core/french.h"
#include "core/easter_computus.h"
#include "core/julian_day.h"
#include "feasts/feast_text.h"
#include "mainwindow/month_grid.h"
#include "printing/page_footer.h"
#include "printing/print_text.h"
#include "saints/saints.h"

namespace orv::print {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kDarkGrey{0x40, 0x40, 0x40};
constexpr Rgb kRuleGrey{0x80, 0x80, 0x80};
constexpr Rgb kLightRule{0xb8, 0xb8, 0xb8};
constexpr Rgb kShade{0xe4, 0xe4, 0xe4};
constexpr Rgb kHeaderShade{0xcc, 0xcc, 0xcc};

// The initials of the weekdays, Sunday first as the weekday numbers run.
constexpr const char* kWeekdayLetters[] = {"D", "L", "M", "M", "J", "V", "S"};
// Indexed by phase number, 0 to 3, so the order must stay that of the phases.
constexpr const char* kPhaseNames[] = {"Nouvelle lune", "Premier quartier", "Pleine lune", "Dernier quartier"};

// The text is shortened here with the face, size and weight it is given, and comes out empty when
// nothing fits. It is measured upright: a caller who wants italics, or a rule of its own for
// shortening, passes "" and sets the text afterwards, as is done for the saints.
TextItem Text(double x, double y, double w, double h, std::string text, double points, bool bold = false,
              Align align = Align::Left, const char* font = kPrintFont) {
  TextItem t;
  t.x = x;
  t.y = y;
  t.width = w;
  t.height = h;
  t.font = font;
  t.pointSize = points;
  t.bold = bold;
  t.align = align;
  t.text = ShortenToWidth(text, w, font, points, bold, false);
  return t;
}

// The texts of one day: the labels of its groups, one feast each, as the
// tiles write them; the list's two-blank joins made one blank.
std::map<MonthDay, std::vector<std::string>> FeastsByDay(const std::vector<DayGroup>& groups) {
  // The key is month and day without the year, which is enough because a printout covers a single
  // year.
  std::map<MonthDay, std::vector<std::string>> out;
  for (const DayGroup& g : groups) {
    const std::string caption = CollapseBlanks(TileCaptionText(g));
    // Cuts the caption at each " + ": for "A + B" the first cut is at 1, giving "A", and the
    // search goes on from 4, giving "B". An empty caption passes once through the loop and adds
    // nothing.
    std::size_t start = 0;
    while (start <= caption.size()) {
      const auto plus = caption.find(" + ", start);
      std::string one = CollapseBlanks(caption.substr(start, plus == std::string::npos ? plus : plus - start));
      if (!one.empty()) out[g.shown].push_back(std::move(one));
      if (plus == std::string::npos) break;
      start = plus + 3;
    }
  }
  return out;
}

// An absent day gives an empty text. Only the first of a month takes the ordinal: "1er mars", but
// "2 mars". Month names are counted from 0, hence the month less one.
std::string DateText(std::optional<DayNumber> day, bool withYear) {
  if (!day) return {};
  const YearMonthDay c = CivilFromDay(*day);
  std::string s = std::to_string(c.day) + (c.day == 1 ? "er " : " ") + kMonthNamesLower[static_cast<std::size_t>(c.month - 1)];
  if (withYear) s += " " + std::to_string(c.year);
  return s;
}

// What is known of a day before any layout; the month grid and the year columns both start from
// it.
struct DayFacts {
  DayNumber day;
  int month = 0, dayOfMonth = 0, weekday = 1;  // weekday 1 = Sunday
  bool shaded = false;
  std::optional<int> moon;
  std::vector<std::string> feasts;
  std::string saint;
};

// The feasts and holidays come ready made so that the year layout builds them once for its twelve
// months. The saint is filled in whatever content.saints says; leaving it out is up to the layout.
std::vector<DayFacts> FactsOfMonth(const CalendarContent& content, int month,
                                   const std::map<MonthDay, std::vector<std::string>>& feasts,
                                   const std::vector<MonthDay>& holidays) {
  std::vector<DayFacts> out;
  const auto phases = MoonPhasesOfMonth(content.year, month);
  for (DayNumber d : DaysOfMonth(content.year, month)) {
    DayFacts f;
    f.day = d;
    const YearMonthDay c = CivilFromDay(d);
    f.month = c.month;
    f.dayOfMonth = c.day;
    f.weekday = WeekdayOfDay(d);
    const MonthDay md{c.month, c.day};
    // Holidays are matched by month and day alone, so the list must have been made for
    // content.year.
    f.shaded = f.weekday == 1 || std::find(holidays.begin(), holidays.end(), md) != holidays.end();
    for (const auto& [day, phase] : phases)
      if (day == d) f.moon = phase;
    if (const auto it = feasts.find(md); it != feasts.end()) f.feasts = it->second;
    if (const auto saint = SaintOfDay(c.day, c.month)) f.saint = std::string(*saint);
    out.push_back(std::move(f));
  }
  return out;
}

void Outline(Page& page, double x, double y, double w, double h, double width, Rgb colour) {
  page.lines.push_back({x, y, x + w, y, width, colour});
  page.lines.push_back({x, y + h, x + w, y + h, width, colour});
  page.lines.push_back({x, y, x, y + h, width, colour});
  page.lines.push_back({x + w, y, x + w, y + h, width, colour});
}

// The moon symbols and their names at the right end of a line, from `right`
// leftwards; returns where the legend starts.
double AddMoonLegend(Page& page, double right, double y, double points) {
  // The symbol is as high as the type size and is centred in the taller text line.
  const double h = LineHeight(points);
  const double symbol = points * kTwipsPerPoint;
  double x = right;
  // Runs from the last phase to the first because the line is filled from the right; read from the
  // left it starts with the new moon.
  for (int phase = 3; phase >= 0; --phase) {
    const std::string name = kPhaseNames[phase];
    // The 20 twips over the measured width keep Text from shortening a name that should just fit.
    const double w = TextWidth(name, kPrintFont, points) + 20;
    x -= w;
    page.texts.push_back(Text(x, y, w, h, name, points));
    x -= symbol + 60;
    page.moons.push_back({x, y + (h - symbol) / 2, symbol, phase});
    // This gap is also taken after the leftmost symbol, so the returned position already stands
    // 200 twips left of it.
    x -= 200;
  }
  return x;
}

// The calendars keep a margin of their own inside the printable area, which
// some printers and PDF writers leave almost bare.
constexpr double kInset = 340;  // 6 mm

// Takes 2 × 340 = 680 twips off each dimension; MoveIn gives the offset back and restores the full
// size.
PageSize Inside(const PageSize& size) { return {size.width - 2 * kInset, size.height - 2 * kInset}; }

// Moves everything laid out on the inner area to its place on the page.
void MoveIn(CalendarPrintout& out, const PageSize& size) {
  // Must run once, after the last item of the inner area is placed: a second call would shift
  // everything again, and an item added later would stand 340 twips too far up and left. Lines
  // hold two absolute ends, so both are moved, and the placed days move too so that they still
  // cover their cells.
  for (Page& page : out.document.pages) {
    for (RectItem& r : page.rects) r.x += kInset, r.y += kInset;
    for (LineItem& l : page.lines) l.x1 += kInset, l.x2 += kInset, l.y1 += kInset, l.y2 += kInset;
    for (MoonItem& m : page.moons) m.x += kInset, m.y += kInset;
    for (TextItem& t : page.texts) t.x += kInset, t.y += kInset;
  }
  for (PlacedDay& d : out.days) d.x += kInset, d.y += kInset;
  out.document.size = size;
}

// Letters compared without their case (ASCII letters only, which is what
// tells "Fête du travail" from "Fête du Travail").
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // The cast matters for accented letters: their UTF-8 bytes are negative where char is signed,
  // and tolower is undefined for such values.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The saint a day's line or cell shows: none when one of its feasts already
// bears the name, with or without its family ("Jour de l'an", "Noël",
// "Toussaint (Catholique)"), and none when shortening would
// leave less than six characters of it before "…" (a bare "Ste…").
std::string SaintToShow(const DayFacts& f, double width, const char* font, double points, bool italic) {
  for (const std::string& feast : f.feasts) {
    // "Toussaint (Catholique)" names the saint "Toussaint".
    const auto family = feast.rfind(" (");
    // feast.back() is read only once " (" has been found, so the feast is not empty there.
    // Searching from the right takes off just the last bracket.
    if (SameName(feast, f.saint) || (family != std::string::npos && feast.back() == ')' &&
                                     SameName(feast.substr(0, family), f.saint)))
      return {};
  }
  std::string s = ShortenToWidth(f.saint, width, font, points, false, italic);
  // Sizes are in bytes, and "…" has three, so a shortened name needs at least 9: "Ste…" has 6 and
  // is dropped, "Joseph…" has 9 and stays. A name that fitted whole is kept however short it is.
  if (s != f.saint && s.size() < 6 + std::string_view("…").size()) return {};
  return s;
}

constexpr double kContinuation = 160;  // the indent of a feast's second line in a cell

// The lines of a month cell's feasts in `room` lines of `width`: a feast on
// one line, or two when it needs them (the second, marked by a leading tab,
// `indent` further in; what does not fit on two is shortened); when the
// feasts need more lines than there are, the last line says how many were
// left out ("+ 2 autres fêtes"), and a feast too long for the lines left is
// shortened to one line.
std::vector<std::string> CellFeastLines(const std::vector<std::string>& feasts, int room, double width, double indent,
                                        double points) {
  // A first pass wraps every feast and counts the lines, because whether a line must be kept for
  // the count of feasts left out depends on the total. The second pass then fills the lines in
  // order.
  std::vector<std::vector<std::string>> wrapped;
  std::size_t total = 0;
  for (const std::string& feast : feasts) {
    std::vector<std::string> parts = WrapToWidth(feast, width, indent, kPrintFont, points);
    // A feast is held to two lines; the second is measured in the narrower width that its indent
    // leaves.
    if (parts.size() > 2) {
      const std::string rest = feast.substr(std::min(feast.size(), parts[0].size() + 1));
      parts = {parts[0], ShortenToWidth(rest, width - indent, kPrintFont, points)};
    }
    // The tab is only a mark for the month layout, which strips it and indents the line instead.
    if (parts.size() == 2) parts[1] = "\t" + parts[1];
    total += parts.size();
    wrapped.push_back(std::move(parts));
  }
  std::vector<std::string> out;
  const std::size_t lines = static_cast<std::size_t>(std::max(0, room));
  const bool allFit = total <= lines;
  std::size_t i = 0;
  for (; i < feasts.size(); ++i) {
    const bool more = i + 1 < feasts.size();
    // When not everything fits, one line is held back as long as more feasts follow; the last
    // feast may use it, since nothing is left to count after it. With 3 lines and feasts of 2, 1
    // and 1 lines, the limit is 2: the first feast fills it, the second does not fit, and the
    // third line reads "+ 2 autres fêtes".
    const std::size_t limit = allFit ? lines : lines - (more && lines > 0 ? 1 : 0);
    if (out.size() + wrapped[i].size() <= limit) {
      out.insert(out.end(), wrapped[i].begin(), wrapped[i].end());
      continue;
    }
    // The feast does not fit as wrapped, but one line is free. With 2 lines and feasts of 2 and 1
    // lines, the limit is 1: the first feast is shortened to one line and counts as shown, and the
    // last line reads "+ 1 autre fête".
    if (out.size() + 1 <= limit) {
      out.push_back(ShortenToWidth(feasts[i], width, kPrintFont, points));
      ++i;
    }
    break;
  }
  // With no room at all even the count is left out, so a very low cell shows no feast line.
  if (i < feasts.size() && out.size() < lines) {
    const std::size_t left = feasts.size() - i;
    out.push_back("+ " + std::to_string(left) + (left == 1 ? " autre fête" : " autres fêtes"));
  }
  return out;
}

}  // namespace

// Turns 1..12 into the index 0..11: 1 gives 12 % 12 = 0 and 12 gives 23 % 12 = 11.
std::string MonthPrintTitle(int year, int month) {
  return kMonthNames[static_cast<std::size_t>((month + 11) % 12)] + " " + std::to_string(year);
}

std::string YearPrintTitle(int year) { return "Calendrier " + std::to_string(year); }

// Walks the day numbers from the first of the month up to, but not including, the first of the
// next, so no table of month lengths is needed. Day numbers run on without a gap across the change
// of calendar: October 1582 gives 21 days, 1 to 4 and 15 to 31.
std::vector<DayNumber> DaysOfMonth(int year, int month) {
  std::vector<DayNumber> days;
  const DayNumber first = DayFromCivil(year, month, 1);
  // December wraps to 1, and the line below moves to the next year with it.
  const int next = month % 12 + 1;
  const DayNumber end = DayFromCivil(month == 12 ? year + 1 : year, next, 1);
  for (DayNumber d = first; d < end; ++d) days.push_back(d);
  return days;
}

std::vector<std::pair<DayNumber, int>> MoonPhasesOfMonth(int year, int month) {
  std::vector<std::pair<DayNumber, int>> out;
  const std::vector<DayNumber> days = DaysOfMonth(year, month);
  if (days.empty()) return out;
  // One lunation's phase is found from any day between two estimates of it,
  // so probes a week apart from a month before to a month after miss none.
  for (int phase = kNewMoon; phase <= kLastQuarter; ++phase)
    for (DayNumber probe = days.front() - 35; probe <= days.back() + 35; probe += 7) {
      // No answer, or a time that is not a finite number, is skipped before it is turned into a
      // day.
      const auto p = MoonPhaseTime(phase, probe);
      if (!p || !std::isfinite(p->jd)) continue;
      const DayNumber d = DayOfInstant(p->jd);
      if (d < days.front() || d > days.back()) continue;
      // A lunation lasts about 29.5 days and the probes are 7 apart, so several of them find the
      // same phase; it is kept once. The same phase twice in a month, on different days, stays as
      // two entries.
      if (std::find(out.begin(), out.end(), std::pair{d, phase}) == out.end()) out.emplace_back(d, phase);
    }
  // The loop fills the list phase by phase; sorting puts it in the order of the days.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<MonthDay> PublicHolidays(int year, std::optional<DayNumber> easter) {
  std::vector<MonthDay> out{{1, 1}};
  // A holiday counts from the given year on, that year included.
  auto fixed = [&](int from, int month, int day) {
    if (year >= from) out.push_back({month, day});
  };
  fixed(1947, 5, 1);
  fixed(1951, 5, 8);
  fixed(1880, 7, 14);
  fixed(325, 8, 15);
  fixed(325, 11, 1);
  fixed(1922, 11, 11);
  fixed(376, 12, 25);
  // The offsets are days after Easter Sunday: the Monday, Ascension Thursday and Whit Monday. With
  // Easter on 28 March 2027 they give 29 March, 6 May and 17 May.
  if (easter && year >= 325)
    for (int offset : {1, 39, 50}) {
      const YearMonthDay c = CivilFromDay(*easter + offset);
      out.push_back({c.month, c.day});
    }
  // A date can stand twice, as 1 May does in 2008, when Ascension falls on it. FactsOfMonth only
  // asks whether a day is in the list, so that changes nothing there.
  std::sort(out.begin(), out.end());
  return out;
}

CalendarPrintout LayOutMonthPrintout(const CalendarContent& content, int month, const PageSize& size) {
  CalendarPrintout out;
  Document& doc = out.document;
  doc.title = MonthPrintTitle(content.year, month);
  doc.subject = doc.title;
  doc.size = Inside(size);
  Page& page = doc.pages.emplace_back();
  const double W = doc.size.width, H = doc.size.height;

  // Title, and the calendar of the time when it is the Julian one.
  page.texts.push_back(Text(0, 0, W * 0.6, LineHeight(26), doc.title, 26, true));
  const std::string calendar = CalendarLabel(content.year, month - 1);
  if (calendar.find("Julien") != std::string::npos) {
    const std::string note = content.year == 1582 && month == 10
                                 ? "Calendrier julien jusqu'au 4, grégorien dès le 15 octobre"
                                 : "Calendrier julien";
    page.texts.push_back(Text(W * 0.6, LineHeight(26) - LineHeight(10), W * 0.4, LineHeight(10), note, 10, false,
                              Align::Right));
  }

  // The second calendar's months, at the right above the calendar's note,
  // from the days the cells hold.
  if (std::string title = SecondCalendarTitle(content.second, DaysOfMonth(content.year, month)); !title.empty())
    page.texts.push_back(Text(W * 0.6, 0, W * 0.4, LineHeight(10), std::move(title), 10, false, Align::Right));

  const auto feasts = FeastsByDay(content.dayGroups);
  const auto holidays = PublicHolidays(content.year, content.easter);
  const std::vector<DayFacts> facts = FactsOfMonth(content, month, feasts, holidays);
  if (facts.empty()) {
    MoveIn(out, size);
    return out;
  }
  const int offset = (facts.front().weekday + 5) % 7;  // Monday 0 .. Sunday 6
  const auto position = [&](const DayFacts& f) { return offset + static_cast<int>(f.day - facts.front().day); };
  const int rows = (position(facts.back()) + kColumns) / kColumns;

  const double headerTop = LineHeight(26) + 120;
  const double headerHeight = LineHeight(11);
  const double gridTop = headerTop + headerHeight + 60;
  const double noteHeight = LineHeight(9);
  const double gridBottom = H - noteHeight - 140;
  const double weekWidth = content.weekNumbers ? 520 : 0;
  const double cellW = (W - weekWidth) / kColumns;
  const double cellH = (gridBottom - gridTop) / rows;

  for (int c = 0; c < kColumns; ++c)
    page.texts.push_back(Text(weekWidth + c * cellW, headerTop, cellW, headerHeight,
                              kHeaderNames[static_cast<std::size_t>(c)], 11, true, Align::Centre));
  if (content.weekNumbers) {
    page.texts.push_back(Text(0, headerTop, weekWidth, headerHeight, "Sem.", 8, false, Align::Centre));
    for (int r = 0; r < rows; ++r) {
      const DayNumber monday = facts.front().day - offset + 7 * r;
      const double y = gridTop + r * cellH + (cellH - LineHeight(10)) / 2;
      TextItem t = Text(0, y, weekWidth - 60, LineHeight(10), std::to_string(IsoWeekOfDay(monday)), 10, false,
                        Align::Centre);
      t.colour = kDarkGrey;
      page.texts.push_back(t);
    }
  }

  const double pad = 70;
  const double numberPoints = cellH > 1400 ? 18 : 14;
  const double numberHeight = LineHeight(numberPoints);
  const double moonSize = std::min(300.0, numberHeight * 0.7);
  const double feastPoints = 9, saintPoints = 8;
  for (const DayFacts& f : facts) {
    const int pos = position(f);
    PlacedDay placed;
    placed.day = f.day;
    placed.month = f.month;
    placed.dayOfMonth = f.dayOfMonth;
    placed.x = weekWidth + (pos % kColumns) * cellW;
    placed.y = gridTop + (pos / kColumns) * cellH;
    placed.width = cellW;
    placed.height = cellH;
    placed.shaded = f.shaded;
    placed.moonPhase = f.moon;
    if (f.shaded) page.rects.push_back({placed.x, placed.y, cellW, cellH, kShade});
    Outline(page, placed.x, placed.y, cellW, cellH, 15, kRuleGrey);

    const double inner = cellW - 2 * pad;
    auto add = [&](TextItem t) {
      if (t.text.empty()) return;
      placed.texts.push_back(page.texts.size());
      page.texts.push_back(std::move(t));
    };
    // With a second calendar the number keeps the room of "31"; the day in
    // that calendar stands right of it, before the moon's symbol, on the
    // number's foot.
    const double numberWidth = content.second.IsNone() ? inner - moonSize - pad
                                                        : TextWidth("31", kPrintFont, numberPoints, true) + pad;
    add(Text(placed.x + pad, placed.y + pad / 2, numberWidth, numberHeight, std::to_string(f.dayOfMonth),
             numberPoints, true));
    if (!content.second.IsNone()) {
      const double left = placed.x + pad + numberWidth;
      const double width = std::max(0.0, placed.x + cellW - pad - moonSize - pad - left);
      TextItem t = Text(left, placed.y + pad / 2 + numberHeight - LineHeight(8), width, LineHeight(8),
                        SecondCalendarDayOf(content.second, f.day).line, 8, false, Align::Right);
      t.colour = kDarkGrey;
      add(std::move(t));
    }
    if (f.moon)
      page.moons.push_back({placed.x + cellW - pad - moonSize, placed.y + pad / 2 + (numberHeight - moonSize) / 2,
                            moonSize, *f.moon});

    double y = placed.y + pad / 2 + numberHeight;
    const double saintTop = placed.y + cellH - pad / 2 - LineHeight(saintPoints);
    const double feastsBottom = content.saints && !f.saint.empty() ? saintTop : placed.y + cellH - pad / 2;
    const int room = std::max(0, static_cast<int>((feastsBottom - y) / LineHeight(feastPoints)));
    const std::vector<std::string> lines = CellFeastLines(f.feasts, room, inner, kContinuation, feastPoints);
    for (const std::string& line : lines) {
      // A feast's second line stands a little further in.
      const bool continued = !line.empty() && line.front() == '\t';
      const double indent = continued ? kContinuation : 0;
      add(Text(placed.x + pad + indent, y, inner - indent, LineHeight(feastPoints), continued ? line.substr(1) : line,
               feastPoints));
      y += LineHeight(feastPoints);
    }
    if (content.saints && !f.saint.empty()) {
      TextItem t = Text(placed.x + pad, saintTop, inner, LineHeight(saintPoints), "", saintPoints);
      t.italic = true;
      t.colour = kDarkGrey;
      t.text = SaintToShow(f, inner, kPrintFont, saintPoints, true);
      add(std::move(t));
    }
    out.days.push_back(std::move(placed));
  }

  // Under the grid: the new-moon line at the left, the legend at the right.
  const double noteTop = H - noteHeight;
  double legendLeft = W;
  if (content.year >= 100) legendLeft = AddMoonLegend(page, W, noteTop, 8);
  const MonthGrid grid = ShowMonth(content.year, month, {}, CivilDate{});
  if (grid.newMoonLine.find('/') != std::string::npos)
    page.texts.push_back(Text(0, noteTop, std::max(0.0, legendLeft - 200), noteHeight, grid.newMoonLine, 9));
  MoveIn(out, size);
  return out;
}

// Sizes come first: the header and the bottom limit give the height of a line, and that height
// decides the type size and whether a day's texts stand on one line or two. The pages are then
// filled month by month, with x and right closing in on the space still free in each line.
CalendarPrintout LayOutYearPrintout(const CalendarContent& content, const PageSize& size) {
  CalendarPrintout out;
  Document& doc = out.document;
  doc.title = YearPrintTitle(content.year);
  doc.subject = doc.title;
  doc.size = Inside(size);
  const double W = doc.size.width, H = doc.size.height;
  // Both tests use the inner area, 17000 twips being about 30 cm. A page 17500 wide has 16820
  // inside and so gets two pages of six months.
  const bool onePage = W >= 1.3 * H && W > 17000;
  const int perPage = onePage ? 12 : 6;
  const int pages = 12 / perPage;

  const auto feasts = FeastsByDay(content.dayGroups);
  const auto holidays = PublicHolidays(content.year, content.easter);

  // The margin: the year at the left, Easter and the seasons at the right.
  const double titlePoints = 20, marginPoints = 8;
  std::string easterText = content.easter ? "Pâques : " + kWeekdayNamesLower[0] + " " + DateText(content.easter, false)
                          : content.year < 325 ? "Pâques : aucune date avant 325"
                                               : "";
  const Seasons& s = content.seasons;
  std::string seasonsText = "Printemps : " + DateText(s.spring, false) + "   Été : " + DateText(s.summer, false) +
                            "   Automne : " + DateText(s.autumn, false) + "   Hiver : " + DateText(s.winter, false);
  // The seasons are printed only when all four dates are known; otherwise the text built above
  // would show names without dates.
  const bool haveSeasons = s.spring && s.summer && s.autumn && s.winter;

  // Easter, the seasons and the legend of the moon symbols, one under the
  // other at the right of the title.
  const bool legend = content.year >= 100;
  // The line for Easter always counts, even when its text is empty, so what stands under it keeps
  // its place.
  const int infoLines = 1 + (haveSeasons ? 1 : 0) + (legend ? 1 : 0);
  const double headerTop = std::max(LineHeight(titlePoints), infoLines * LineHeight(marginPoints)) + 100;
  const double headerHeight = LineHeight(10) + 40;
  const double rowsTop = headerTop + headerHeight;
  // MoveIn adds kInset later, so it is taken off here for the lines to end at ContentBottom on the
  // finished page.
  const double rowsBottom = pages > 1 ? ContentBottom(size) - kInset : H;
  // Always a 31st of the height, whatever the month, so that equal rows line up across the
  // columns.
  const double rowH = (rowsBottom - rowsTop) / 31;
  // With 20 twips to the point, a line of 200 twips gives 200 / 25 = 8 points; 250 would give 10
  // and is held at 9.
  const double points = std::clamp(rowH / (kTwipsPerPoint * 1.25), 6.0, 9.0);
  const double colW = W / perPage;
  const double gap = 50;
  // Lines tall enough for two lines of at least 7 points (A3) put a day's
  // feasts and its saint one above the other.
  const double subPoints = std::min(8.0, (rowH - 40) / 2 / (kTwipsPerPoint * 1.2));
  // Reached from a line height of 376 twips: (376 - 40) / 2 / 24 = 7 points.
  const bool twoLines = subPoints >= 7;

  auto rightAligned = [&](const std::string& text, double y, bool bold) {
    // These texts take at most 0.7 of the width and the title at most 0.3, so the two cannot meet.
    const double w = std::min(W * 0.7, TextWidth(text, kPrintFont, marginPoints, bold) + 20);
    return Text(W - w, y, w, LineHeight(marginPoints), text, marginPoints, bold, Align::Right);
  };
  for (int p = 0; p < pages; ++p) {
    // Fetched anew for each page, since adding a page may move the earlier ones in memory and
    // leave old references dangling.
    Page& page = doc.pages.emplace_back();
    const double titleW = std::min(W * 0.3, TextWidth(doc.title, kPrintFont, titlePoints, true) + 40);
    page.texts.push_back(Text(0, 0, titleW, LineHeight(titlePoints), doc.title, titlePoints, true));
    double y = 0;
    if (!easterText.empty()) page.texts.push_back(rightAligned(easterText, y, true));
    y += LineHeight(marginPoints);
    if (haveSeasons) {
      page.texts.push_back(rightAligned(seasonsText, y, false));
      y += LineHeight(marginPoints);
    }
    if (legend) AddMoonLegend(page, W, y, 7);

    for (int c = 0; c < perPage; ++c) {
      // On the second of two pages the third column, c = 2, gives 6 + 2 + 1 = 9, September.
      const int month = p * perPage + c + 1;
      const double x0 = c * colW + gap;
      const double w = colW - 2 * gap;
      page.rects.push_back({x0, headerTop, w, headerHeight - 40, kHeaderShade});
      page.texts.push_back(Text(x0, headerTop, w, headerHeight - 40, kMonthNames[static_cast<std::size_t>(month - 1)],
                                10, true, Align::Centre));
      const std::vector<DayFacts> facts = FactsOfMonth(content, month, feasts, holidays);
      // Measured on wide samples, so that letters and numbers stand in the same columns on every
      // line.
      const double letterW = TextWidth("M", kPrintFont, points, true) + 40;
      const double numberW = TextWidth("31", kPrintFont, points, true) + 20;
      const double moonSize = std::min(rowH * 0.7, points * kTwipsPerPoint);
      for (std::size_t r = 0; r < facts.size(); ++r) {
        const DayFacts& f = facts[r];
        PlacedDay placed;
        placed.page = p;
        placed.day = f.day;
        placed.month = f.month;
        placed.dayOfMonth = f.dayOfMonth;
        placed.x = x0;
        // The row is the place in the list, not the day of the month: 15 October 1582 stands on
        // the fifth line.
        placed.y = rowsTop + static_cast<double>(r) * rowH;
        placed.width = w;
        placed.height = rowH;
        placed.shaded = f.shaded;
        placed.moonPhase = f.moon;
        if (f.shaded) page.rects.push_back({x0, placed.y, w, rowH, kShade});
        page.lines.push_back({x0, placed.y + rowH, x0 + w, placed.y + rowH, 6, kLightRule});
        auto add = [&](TextItem t) {
          if (t.text.empty()) return;
          placed.texts.push_back(page.texts.size());
          page.texts.push_back(std::move(t));
        };
        double x = x0 + 20;
        add(Text(x, placed.y, letterW, rowH, kWeekdayLetters[f.weekday - 1], points, false));
        x += letterW;
        add(Text(x, placed.y, numberW, rowH, std::to_string(f.dayOfMonth), points, true, Align::Right));
        x += numberW + 60;
        // The right end of the free space; a moon symbol takes its part first, and the feasts and
        // the saint share what remains from x.
        double right = x0 + w - 20;
        if (f.moon) {
          right -= moonSize;
          page.moons.push_back({right, placed.y + (rowH - moonSize) / 2, moonSize, *f.moon});
          right -= 40;
        }
        std::string feastText;
        for (const std::string& one : f.feasts) feastText += (feastText.empty() ? "" : ", ") + one;
        // A day without feasts goes to the other branch even on tall lines, so its saint is set in
        // the full size on a single line.
        if (twoLines && !feastText.empty()) {
          // A tall line: the feasts above, the saint below, each its own width.
          const double h = LineHeight(subPoints);
          const double top = placed.y + (rowH - 2 * h) / 2;
          add(Text(x, top, right - x, h, feastText, subPoints, true, Align::Left, kNarrowPrintFont));
          TextItem t = Text(x, top + h, right - x, h, "", subPoints, false, Align::Left, kNarrowPrintFont);
          t.text = SaintToShow(f, right - x, kNarrowPrintFont, subPoints, false);
          t.colour = kDarkGrey;
          add(std::move(t));
        } else {
          // The feasts first, in bold; the saint in what is left of the line.
          if (!feastText.empty()) {
            TextItem t = Text(x, placed.y, right - x, rowH, feastText, points, true, Align::Left, kNarrowPrintFont);
            // Shortened to the whole free space first, then the box is drawn in around the text so
            // that the saint can follow it. The width must be read before the item is moved into
            // the page.
            t.width = std::min(right - x, TextWidth(t) + 10);
            if (!t.text.empty()) x += t.width + 60;
            add(std::move(t));
          }
          // Under 400 twips no saint is tried. With 1500 free, a feast 900 wide takes 910 + 60 and
          // leaves 530, enough; one 1050 wide leaves 380, and the saint is left out.
          if (!f.saint.empty() && right - x > 400) {
            TextItem t = Text(x, placed.y, right - x, rowH, "", points, false, Align::Left, kNarrowPrintFont);
            t.text = SaintToShow(f, right - x, kNarrowPrintFont, points, false);
            t.colour = kDarkGrey;
            add(std::move(t));
          }
        }
        out.days.push_back(std::move(placed));
      }
      // Rules stand between columns only and run down all 31 rows, even beside a shorter month.
      if (c > 0)
        page.lines.push_back({c * colW, headerTop, c * colW, rowsTop + 31 * rowH, 10, kRuleGrey});
    }
  }
  // MoveIn comes before the footers: it would shift them too, and it gives the document back its
  // full page size.
  MoveIn(out, size);
  AddPageFooters(doc, kInset);
  return out;
}

}  // namespace orv::print
