// Reading a file that the user keeps and may have replaced by anything: only
// a regular file is read, it is opened without blocking (a named pipe or a
// device put in its place never hangs the program), and a file beyond a
// bound is refused as a whole rather than cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orv {

enum class FileReadStatus {
  Read,        // the whole file is in `bytes`
  Missing,     // no such file
  NotRegular,  // a folder, a pipe, a device, a socket
  TooLarge,    // more bytes than the bound
  Unreadable,  // no permission, or a read that failed
};

// What tells one version of a file from another: the file itself (device and
// inode), its modification time and its size.
struct FileStamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t mtimeSeconds = 0, mtimeNanoseconds = 0;
  std::uint64_t size = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Missing;
  std::string bytes;  // empty unless Read
  FileStamp stamp;    // of the file that was looked at (Read, NotRegular, TooLarge)
};

// The stamp of what `path` names now (following links); nothing when there
// is nothing to look at.
std::optional<FileStamp> StampOf(const std::string& path);

// The whole of a regular file of at most maxBytes bytes.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace orv
