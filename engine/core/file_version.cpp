#include "core/file_version.h"

#include <string_view>

namespace orv {
namespace {

// FNV-1a, 64 bits: the same bytes give the same value in every run.
std::uint64_t HashOf(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

FileVersion CurrentFileVersion(const std::string& path, std::size_t maxBytes) {
  const FileRead r = ReadRegularFile(path, maxBytes);
  FileVersion v;
  v.status = r.status;
  v.stamp = r.stamp;
  if (r.status == FileReadStatus::Read) {
    v.contentHash = HashOf(r.bytes);
    // The size is part of what is compared: the hash alone could meet.
    v.stamp.size = r.bytes.size();
  }
  return v;
}

bool ChangedOnDisk(const FileVersion& read, const std::string& path, std::size_t maxBytes) {
  const auto stamp = StampOf(path);
  if (!stamp) return false;  // gone: nothing to lose
  if (read.status == FileReadStatus::Read && *stamp == read.stamp) return false;
  const FileVersion now = CurrentFileVersion(path, maxBytes);
  if (now.status == FileReadStatus::Missing) return false;
  if (now.status != read.status) return true;
  if (now.status != FileReadStatus::Read) return false;  // still no file to read: the write will say why
  return now.contentHash != read.contentHash || now.stamp.size != read.stamp.size;
}

}  // namespace orv
