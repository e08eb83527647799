// A file written whole or not at all. The bytes go to a temporary file
// beside the file (beside a symbolic link's target, which is the file
// written), which takes the file's place only once everything is written
// and on the disk; any failure leaves the former file as it was. A name
// that is no regular file (a device such as /dev/stdout, a pipe) is written
// in place, since nothing can take its place.
#pragma once

#include <memory>

#include <QString>

class QIODevice;

namespace orv::gui {

class WholeFile {
 public:
  explicit WholeFile(const QString& path);
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // false when it cannot be written at all (failure() says why).
  bool Open();
  // Where the bytes go between Open() and Commit().
  QIODevice* device() const;
  // The file now holds everything written to device(); false (and the former
  // file kept) when any write, the flush to the disk or the rename failed.
  bool Commit();
  // Why it failed, in French ("le disque est plein").
  QString failure() const { return failure_; }

  class Recorder;  // the file as written, with the system's error

 private:
  QString path_;
  QString failure_;
  std::unique_ptr<Recorder> file_;
};

}  // namespace orv::gui
