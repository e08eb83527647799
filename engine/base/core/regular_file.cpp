#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orv {
namespace {

FileStamp StampFrom(const struct stat& st) {
  FileStamp s;
  s.device = static_cast<std::uint64_t>(st.st_dev);
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  s.mtimeSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  s.mtimeNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  s.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  return s;
}

FileReadStatus StatusOfError(int error) {
  return error == ENOENT || error == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Unreadable;
}

// Closes the descriptor whatever way the reading ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StampFrom(st);
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileRead r;
  if (path.empty()) return r;
  // Looked at before it is opened: opening a pipe or a device may block or
  // have effects of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    r.status = StatusOfError(errno);
    return r;
  }
  r.stamp = StampFrom(st);
  if (!S_ISREG(st.st_mode)) {
    r.status = FileReadStatus::NotRegular;
    return r;
  }
  if (r.stamp.size > maxBytes) {
    r.status = FileReadStatus::TooLarge;
    return r;
  }
  // Opened without blocking in case the file was swapped for a pipe since.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    r.status = StatusOfError(errno);
    return r;
  }
  if (::fstat(file.fd, &st) != 0) {
    r.status = FileReadStatus::Unreadable;
    return r;
  }
  r.stamp = StampFrom(st);
  if (!S_ISREG(st.st_mode)) {
    r.status = FileReadStatus::NotRegular;
    return r;
  }
  if (r.stamp.size > maxBytes) {
    r.status = FileReadStatus::TooLarge;
    return r;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(r.stamp.size));
  char buf[1 << 16];
  while (true) {
    // One byte beyond the bound is enough to know that a growing file is too large.
    const std::size_t room = maxBytes + 1 - bytes.size();
    const ssize_t n = ::read(file.fd, buf, room < sizeof buf ? room : sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.status = FileReadStatus::Unreadable;
      return r;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > maxBytes) {
      r.status = FileReadStatus::TooLarge;
      return r;
    }
  }
  r.status = FileReadStatus::Read;
  r.bytes = std::move(bytes);
  return r;
}

}  // namespace orv
