// The version of a file that an editor read, to tell on saving whether
// another program changed the file meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/regular_file.h"

namespace orv {

struct FileVersion {
  FileReadStatus status = FileReadStatus::Missing;
  FileStamp stamp;               // Read, NotRegular, TooLarge
  std::uint64_t contentHash = 0;  // Read only
};

// The file as `path` names it now, read whole (at most maxBytes).
FileVersion CurrentFileVersion(const std::string& path, std::size_t maxBytes);

// Whether writing over `path` now would lose what another program put there
// since `read`: a file that appeared, or whose content changed. A file with
// the same content (touched, or written back unchanged) is no change, nor is
// one that was removed or put aside for a folder: nothing of it would be lost.
bool ChangedOnDisk(const FileVersion& read, const std::string& path, std::size_t maxBytes);

}  // namespace orv
