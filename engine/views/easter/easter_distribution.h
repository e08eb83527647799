// How often Easter falls on each of its 35 possible days over one complete
// cycle of Easter dates: the Julian cycle of 532 years or the Gregorian one
// of 5,700,000 years, from a start year the user types. The count runs in
// steps, so that a window can draw the chart while it grows; the chart itself
// (bars, counts, dates, title, progress) is laid out here as plain data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

enum class EasterCycle { Julian, Gregorian };

// The days Easter may fall on, as days of March: 22 (22 March) .. 56 (25 April).
inline constexpr int kFirstEasterDay = 22;
inline constexpr int kLastEasterDay = 56;
inline constexpr int kEasterDays = kLastEasterDay - kFirstEasterDay + 1;  // 35

// The start years a count accepts.
inline constexpr std::int64_t kLowestStartYear = 325;      // the council of Nicaea
inline constexpr std::int64_t kHighestStartYear = 9999999;

// 532 or 5,700,000: the years after which the dates of Easter come round again.
std::int64_t CycleYears(EasterCycle cycle);

// The years between two refreshes of the chart while a count runs: 5 or 50,000.
std::int64_t ChartStepYears(EasterCycle cycle);

// The message a start year is refused with, or nothing when it is accepted.
std::optional<std::string> StartYearRefusal(std::int64_t startYear);

// Counts, per day of Easter (index 0 is 22 March), added over a run of years.
using EasterDayCounts = std::array<std::int64_t, kEasterDays>;

// The hundred Easters of each kind of Gregorian century met so far, per day
// (a century's Easters depend only on its kind: see GregorianCentury).
struct CenturyKindCache {
  std::vector<std::array<std::uint8_t, kEasterDays>> counts;
  std::vector<bool> known;
};

// Adds the Easter of every year first .. last (first >= 0) to `counts`; a
// cache kept from one call to the next spares working out a kind again.
void CountEasterDays(EasterCycle cycle, std::int64_t first, std::int64_t last, EasterDayCounts& counts,
                     CenturyKindCache* kinds = nullptr);

// One count of a whole cycle from a start year: the years start + 1 ..
// start + CycleYears, counted a step at a time.
class EasterCycleCount {
 public:
  EasterCycleCount(EasterCycle cycle, std::int64_t startYear);

  // Counts up to `years` more years; true once the whole cycle is counted.
  bool Advance(std::int64_t years);
  void RunToEnd() { Advance(CycleYears(cycle_)); }

  EasterCycle cycle() const { return cycle_; }
  std::int64_t startYear() const { return start_; }
  std::int64_t yearsCounted() const { return counted_; }
  bool finished() const { return counted_ == CycleYears(cycle_); }
  // The last year counted (the start year before the first).
  std::int64_t lastYear() const { return start_ + counted_; }
  const EasterDayCounts& counts() const { return counts_; }

 private:
  EasterCycle cycle_;
  std::int64_t start_;
  std::int64_t counted_ = 0;
  EasterDayCounts counts_{};
  CenturyKindCache kinds_;
};

// The chart as the window draws it, in twips of the window.
struct DistributionBar {
  int marchDay = 0;          // 22 .. 56
  std::int64_t count = 0;
  std::string countText;     // the count over the bar ("" while 0)
  int left = 0, width = 0;   // the bar
  int height = 0;            // grows upward from DistributionChart::kBaseline
  std::string dateText;      // "22/03", "24/03" ... under every other bar, else ""
};

struct DistributionChart {
  static constexpr int kBaseline = 8400;  // the line the bars stand on
  std::string title;          // Label1
  std::string percentText;    // Label4: "37 %"
  std::string yearText;       // Label7: the year being counted
  double progress = 0;        // the progress bar's fill, 0 .. 1
  std::vector<DistributionBar> bars;  // 35 bars, 22 March first
};

// The title before any count.
inline constexpr const char* kIdleTitle = "Sélectionnez le cycle qui vous interesse (Julien ou Grégorien)";
// The title of a count of that cycle.
std::string CycleTitle(EasterCycle cycle);

// The empty chart, before any count.
DistributionChart IdleChart();
// The chart of a count as it stands.
DistributionChart ChartOf(const EasterCycleCount& count);

// "22/03" .. "25/04" of a day of March 22 .. 56.
std::string EasterDayText(int marchDay);

}  // namespace orv
