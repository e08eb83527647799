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
  switch (now.status) {
    case FileReadStatus::Missing:
    case FileReadStatus::NotRegular:
      // Nothing a write could lose: a folder or a device in the file's place
      // makes the write itself fail and say why.
      return false;
    case FileReadStatus::Read:
      return read.status != FileReadStatus::Read || now.contentHash != read.contentHash ||
             now.stamp.size != read.stamp.size;
    case FileReadStatus::TooLarge:
    case FileReadStatus::Unreadable:
      // A file whose content cannot be compared: changed unless it is the
      // very one that was seen so.
      return now.status != read.status || !(now.stamp == read.stamp);
  }
  return true;
}

}  // namespace orv
