// The iCalendar export of the years 1900..2100 with every family: the feast
// records, their writing by libical, and both together as orvalis-cli ical
// runs them.
#include <benchmark/benchmark.h>

#include <fstream>

#include "export/ical_export.h"

namespace {

orv::FeastFamilies EveryFamily() {
  orv::FeastFamilies all;
  for (const auto& o : orv::kFamilyOptions) all.*o.member = true;
  all.ani = false;  // no file in a benchmark
  return all;
}

constexpr int kFirst = 1900, kLast = 2100;

void BM_IcalRecords1900To2100(benchmark::State& state) {
  const orv::FeastFamilies all = EveryFamily();
  for (auto _ : state)
    for (int y = kFirst; y <= kLast; ++y) benchmark::DoNotOptimize(orv::ical::FeastsOfYear(y, all, {}));
}
BENCHMARK(BM_IcalRecords1900To2100)->Unit(benchmark::kMillisecond);

void BM_IcalWriting1900To2100(benchmark::State& state) {
  const orv::FeastFamilies all = EveryFamily();
  std::vector<std::vector<orv::ical::Feast>> years;
  for (int y = kFirst; y <= kLast; ++y) years.push_back(orv::ical::FeastsOfYear(y, all, {}));
  // Into a file that keeps nothing, as the command line writes to a pipe.
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) {
    orv::ical::CalendarWriter writer(out, orv::ical::UtcTime{}, orv::ical::CalendarName(kFirst, kLast));
    for (const auto& feasts : years) writer.Add(feasts);
    writer.Finish();
    benchmark::DoNotOptimize(writer.EventCount());
  }
}
BENCHMARK(BM_IcalWriting1900To2100)->Unit(benchmark::kMillisecond);

void BM_IcalExport1900To2100(benchmark::State& state) {
  const orv::FeastFamilies all = EveryFamily();
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) {
    orv::ical::CalendarWriter writer(out, orv::ical::UtcTime{}, orv::ical::CalendarName(kFirst, kLast));
    for (int y = kFirst; y <= kLast; ++y) writer.Add(orv::ical::FeastsOfYear(y, all, {}));
    writer.Finish();
    benchmark::DoNotOptimize(writer.EventCount());
  }
}
BENCHMARK(BM_IcalExport1900To2100)->Unit(benchmark::kMillisecond);

}  // namespace
