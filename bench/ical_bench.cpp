// The iCalendar export of the years 1900..2100 with every family: the feast
// records, their writing by libical, and both together as orvalis-cli ical
// runs them; and one year of an "Ani.txt" of many identical lines.
#include <benchmark/benchmark.h>

#include <fstream>

#include "export/export_form.h"
#include "export/ical_export.h"

namespace {

orv::FeastFamilies EveryFamily() {
  orv::FeastFamilies all;
  for (const auto& o : orv::kFamilyOptions) all.*o.member = true;
  all.ciel = false;  // the sky has its own benchmarks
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

namespace {

// One year of an "Ani.txt" that holds the same line `state.range(0)` times
// (copied and pasted, or written twice by a script): every copy is an event
// of its own with a UID of its own, in time that grows with the lines.
void BM_IcalDuplicateAnniversaries(benchmark::State& state) {
  const std::vector<std::string> lines(static_cast<std::size_t>(state.range(0)), "05;01;Fête du village;XXXX");
  const std::vector<orv::Anniversary> anniversaries = orv::ParseAnniversaries(lines);
  orv::FeastFamilies ani;
  for (const auto& o : orv::kFamilyOptions) ani.*o.member = false;
  ani.ani = true;
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) {
    orv::ical::CalendarWriter writer(out, orv::ical::UtcTime{}, orv::ical::CalendarName(2027, 2027));
    writer.Add(orv::ical::FeastsOfYearWithAnniversaries(2027, ani, anniversaries));
    writer.Finish();
    benchmark::DoNotOptimize(writer.EventCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IcalDuplicateAnniversaries)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// The export dialog's count line after one key: five years counted whole,
// or a long range told from its samples.
void BM_ExportCountOneKey(benchmark::State& state) {
  const orv::ical::ExportChoice choice{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                       orv::ical::YearEnd::kLast, EveryFamily()};
  for (auto _ : state) benchmark::DoNotOptimize(orv::ical::SummarizeExport(choice, {}).size.events);
}
BENCHMARK(BM_ExportCountOneKey)->Args({2027, 2031})->Args({3, 3001})->Unit(benchmark::kMillisecond);

}  // namespace
