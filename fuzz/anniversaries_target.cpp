// The "Ani.txt" reader: the input is the file, in whatever bytes (UTF-8,
// Windows-1252 or neither). Its lines go through every reading the program
// makes of them: the feasts of a year, the editor's listing, and the file
// written back, which must read as the same listing.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "feasts/anniversaries.h"
#include "feasts/anniversary_editing.h"
#include "fuzz_input.h"

namespace {

const std::string& ScratchFile() {
  static const std::string path = [] {
    std::string p = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/orvalis-fuzz-ani-XXXXXX";
    const int fd = mkstemp(p.data());
    if (fd >= 0) close(fd);
    std::atexit([] { std::remove(ScratchFile().c_str()); });
    return p;
  }();
  return path;
}

void WriteFile(const std::string& bytes) {
  std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = orv::fuzz::AsText(data, size);
  const int year = static_cast<int>(orv::fuzz::TakeByte(text) * 16 + orv::fuzz::TakeByte(text) % 16);  // 0..4095
  WriteFile(std::string(text));
  const std::vector<std::string> lines = orv::ReadAnniversaryLines(ScratchFile());
  for (const std::string& line : lines) (void)orv::SplitAnniversaryLine(line);
  (void)orv::AnniversaryEntries(year, lines);

  const orv::AnniversaryListing listing = orv::ListAnniversaries(lines);
  WriteFile(orv::EncodeAnniversaryFile(orv::AnniversaryFileText(listing.rows, listing.keptLines)));
  const orv::AnniversaryListing again = orv::ListAnniversaries(orv::ReadAnniversaryLines(ScratchFile()));
  // What the editor saves reads back as what it showed.
  if (again.rows != listing.rows || again.keptLines != listing.keptLines) __builtin_trap();

  // The editor's own reading: OK with nothing changed writes nothing, and a
  // row taken out leaves every other row as it read.
  const orv::AnniversaryDocument doc = orv::ReadAnniversaryDocument(text);
  std::vector<std::string> rows = doc.Rows();
  if (orv::AnniversaryFileBytes(doc, rows)) __builtin_trap();
  if (!rows.empty()) {
    rows.erase(rows.begin());
    const auto bytes = orv::AnniversaryFileBytes(doc, rows);
    if (!bytes || orv::ReadAnniversaryDocument(*bytes).Rows() != rows) __builtin_trap();
  }
  return 0;
}
