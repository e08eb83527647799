// The reminders of the days to come, as the window, the desktop notification
// and orvalis-cli aujourdhui choose them at start: 2000 anniversaries, a week
// ahead across the turn of the year (two years' lists), with and without the
// feasts of every family.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "feasts/anniversaries.h"
#include "feasts/reminders.h"

namespace {

std::shared_ptr<const std::vector<orv::Anniversary>> Anniversaries(int count) {
  std::mt19937 rng(25);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<std::string> lines;
  char head[8];
  for (int i = 0; i < count; ++i) {
    std::snprintf(head, sizeof head, "%02d;%02d;", pick(1, 12), pick(1, 28));
    lines.push_back(std::string(head) + "Anniversaire " + std::to_string(i) + ';' +
                    (pick(0, 4) == 0 ? std::string("XXXX") : std::to_string(pick(1900, 2020))));
  }
  return std::make_shared<const std::vector<orv::Anniversary>>(orv::ParseAnniversaries(lines));
}

void BM_ChooseReminders(benchmark::State& state) {
  orv::ReminderRequest r;
  r.today = {2026, 12, 28};
  r.days = 7;
  r.anniversaries = Anniversaries(2000);
  if (state.range(0) != 0) r.feasts = orv::FeastFamilies{true, true, false, true, true, true, true};
  for (auto _ : state) benchmark::DoNotOptimize(orv::ChooseReminders(r));
}
BENCHMARK(BM_ChooseReminders)->Arg(0)->Arg(1)->ArgName("fetes")->Unit(benchmark::kMicrosecond);

}  // namespace
