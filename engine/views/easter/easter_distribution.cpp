#include "easter/easter_distribution.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/easter_computus.h"

namespace orv {
namespace {

constexpr std::int64_t kJulianCycle = 532;        // 19-year moon cycle x 28-year weekday cycle
constexpr std::int64_t kGregorianCycle = 5700000;

// The chart's geometry in twips: a bar every 390 twips, 350 wide.
constexpr int kBarPitch = 390;
constexpr int kBarWidth = 350;
constexpr int kBarOffset = -100;

// Adds the Gregorian Easters of the years c0 .. c1 of a century.
void CountInCentury(const GregorianCentury& rule, int c0, int c1, EasterDayCounts& counts) {
  int a = (rule.FirstA() + c0) % 19;  // [0, 18]
  for (int c = c0; c <= c1; ++c) {
    ++counts[static_cast<std::size_t>(rule.MarchDay(a, c) - kFirstEasterDay)];
    if (++a == 19) a = 0;
  }
}

// Adds the Gregorian Easters of first .. last: the broken centuries at either
// end year by year, the whole ones by their kind.
void CountGregorian(std::int64_t first, std::int64_t last, EasterDayCounts& counts, CenturyKindCache& cache) {
  const std::int64_t firstCentury = first / 100, lastCentury = last / 100;
  if (firstCentury == lastCentury) {
    CountInCentury(GregorianCentury(firstCentury), static_cast<int>(first % 100), static_cast<int>(last % 100),
                   counts);
    return;
  }
  CountInCentury(GregorianCentury(firstCentury), static_cast<int>(first % 100), 99, counts);
  CountInCentury(GregorianCentury(lastCentury), 0, static_cast<int>(last % 100), counts);
  // A few whole centuries are counted as they come.
  if (lastCentury - firstCentury <= 64) {
    for (std::int64_t century = firstCentury + 1; century < lastCentury; ++century)
      CountInCentury(GregorianCentury(century), 0, 99, counts);
    return;
  }
  // Else how many whole centuries of each kind, then the hundred Easters of
  // each kind (worked out on one of its centuries the first time it comes)
  // times its number of centuries.
  if (cache.known.empty()) {
    cache.counts.assign(GregorianCentury::kKinds, {});
    cache.known.assign(GregorianCentury::kKinds, false);
  }
  std::vector<std::int64_t> centuries(GregorianCentury::kKinds, 0);
  for (std::int64_t century = firstCentury + 1; century < lastCentury; ++century) {
    const auto kind = static_cast<std::size_t>(GregorianCentury::KindOf(century));
    ++centuries[kind];
    if (cache.known[kind]) continue;
    cache.known[kind] = true;
    EasterDayCounts hundred{};
    CountInCentury(GregorianCentury(century), 0, 99, hundred);
    for (std::size_t i = 0; i < hundred.size(); ++i) cache.counts[kind][i] = static_cast<std::uint8_t>(hundred[i]);
  }
  for (std::size_t kind = 0; kind < centuries.size(); ++kind) {
    if (centuries[kind] == 0) continue;
    for (std::size_t i = 0; i < counts.size(); ++i) counts[i] += centuries[kind] * cache.counts[kind][i];
  }
}

void CountJulian(std::int64_t first, std::int64_t last, EasterDayCounts& counts) {
  for (std::int64_t year = first; year <= last; ++year)
    ++counts[static_cast<std::size_t>(JulianEasterMarchDay(year) - kFirstEasterDay)];
}

}  // namespace

std::int64_t CycleYears(EasterCycle cycle) {
  return cycle == EasterCycle::Julian ? kJulianCycle : kGregorianCycle;
}

std::int64_t ChartStepYears(EasterCycle cycle) { return cycle == EasterCycle::Julian ? 5 : 50000; }

std::optional<std::string> StartYearRefusal(std::int64_t startYear) {
  if (startYear > kHighestStartYear) return "Valeur de départ trop élevée";
  if (startYear < kLowestStartYear) return "Avant le concile de Nicée, Pâques est une inconnue...";
  return std::nullopt;
}

void CountEasterDays(EasterCycle cycle, std::int64_t first, std::int64_t last, EasterDayCounts& counts,
                     CenturyKindCache* kinds) {
  if (first < 0 || last < first) return;
  if (cycle == EasterCycle::Julian) {
    CountJulian(first, last, counts);
    return;
  }
  CenturyKindCache local;
  CountGregorian(first, last, counts, kinds != nullptr ? *kinds : local);
}

EasterCycleCount::EasterCycleCount(EasterCycle cycle, std::int64_t startYear)
    : cycle_(cycle), start_(std::max<std::int64_t>(0, startYear)) {}

bool EasterCycleCount::Advance(std::int64_t years) {
  const std::int64_t n = std::clamp<std::int64_t>(years, 0, CycleYears(cycle_) - counted_);
  if (n > 0) {
    CountEasterDays(cycle_, start_ + counted_ + 1, start_ + counted_ + n, counts_, &kinds_);
    counted_ += n;
  }
  return finished();
}

std::string CycleTitle(EasterCycle cycle) {
  return std::string("Distribution des jours de pâques lors d'un cycle complet du calendrier") +
         (cycle == EasterCycle::Julian ? " Julien ( 532 ans)." : " Grégorien ( 5 700 000 ans).");
}

std::string EasterDayText(int marchDay) {
  const int day = marchDay > 31 ? marchDay - 31 : marchDay;
  const int month = marchDay > 31 ? 4 : 3;
  return (day < 10 ? "0" : "") + std::to_string(day) + "/0" + std::to_string(month);
}

DistributionChart IdleChart() {
  DistributionChart chart;
  chart.title = kIdleTitle;
  for (int d = kFirstEasterDay; d <= kLastEasterDay; ++d) {
    DistributionBar bar;
    bar.marchDay = d;
    bar.left = kBarPitch * (d - 21) + kBarOffset;
    bar.width = kBarWidth;
    if (d % 2 == 0) bar.dateText = EasterDayText(d);
    chart.bars.push_back(std::move(bar));
  }
  return chart;
}

DistributionChart ChartOf(const EasterCycleCount& count) {
  DistributionChart chart = IdleChart();
  const std::int64_t total = CycleYears(count.cycle());
  const std::int64_t n = count.yearsCounted();
  chart.title = CycleTitle(count.cycle());
  chart.progress = static_cast<double>(n) / static_cast<double>(total);
  chart.percentText = std::to_string(n * 100 / total) + " %";
  chart.yearText = std::to_string(count.lastYear());
  // A Julian day counts at most 20 times, a Gregorian one 220,400 times: the
  // tallest bars are 6000 and 6612 twips.
  for (DistributionBar& bar : chart.bars) {
    bar.count = count.counts()[static_cast<std::size_t>(bar.marchDay - kFirstEasterDay)];
    bar.countText = bar.count == 0 ? std::string() : std::to_string(bar.count);
    bar.height = count.cycle() == EasterCycle::Julian
                     ? static_cast<int>(bar.count * 300)
                     : static_cast<int>(std::lround(static_cast<double>(bar.count) * 0.03));
  }
  return chart;
}

}  // namespace orv
