#include "whole_file.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "save_failure.h"

namespace orv::gui {

// The file written, which keeps the system's error number of the first write
// that failed or fell short: Qt keeps only its text, and a short write not
// even that.
class WholeFile::Recorder {
 public:
  virtual ~Recorder() = default;
  virtual QFileDevice& file() = 0;
  virtual bool Finish() = 0;
  int systemError = 0;
  bool failed = false;
};

namespace {

template <typename Base>
class Recording : public Base, public WholeFile::Recorder {
 public:
  explicit Recording(const QString& name) : Base(name) {}
  QFileDevice& file() override { return *this; }

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    if (failed) return -1;
    errno = 0;
    const qint64 written = Base::writeData(data, length);
    if (written != length) {
      failed = true;
      systemError = errno;
    }
    return written;
  }
};

class SavedFile final : public Recording<QSaveFile> {
 public:
  using Recording::Recording;
  bool Finish() override {
    if (failed) {
      cancelWriting();
      commit();  // removes the temporary file
      return false;
    }
    errno = 0;
    if (commit()) return true;
    failed = true;
    systemError = errno;
    return false;
  }
};

class InPlaceFile final : public Recording<QFile> {
 public:
  using Recording::Recording;
  bool Finish() override {
    errno = 0;
    const bool flushed = flush();
    if (!failed && !flushed) {
      failed = true;
      systemError = errno;
    }
    close();
    return !failed;
  }
};

}  // namespace

WholeFile::WholeFile(const QString& path) : path_(path) {}

WholeFile::~WholeFile() {
  // Never committed: the former file stays.
  if (file_ && file_->file().isOpen()) {
    file_->failed = true;
    file_->Finish();
  }
}

bool WholeFile::Open() {
  // What the name leads to, links followed by the system.
  const QFileInfo named(path_);
  if (named.isDir()) {
    failure_ = SaveFailureReason(path_, EISDIR);
    return false;
  }
  if (named.exists() && !named.isFile()) {
    file_ = std::make_unique<InPlaceFile>(path_);
  } else {
    file_ = std::make_unique<SavedFile>(path_);
  }
  errno = 0;
  // Unbuffered: each write reaches the system, which says there and then
  // when it refuses one.
  if (file_->file().open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
  const int error = errno;
  failure_ = error != 0 ? SaveFailureReason(path_, error) : SaveFailureReason(path_, file_->file().errorString());
  file_.reset();
  return false;
}

QIODevice* WholeFile::device() const { return file_ ? &file_->file() : nullptr; }

bool WholeFile::Commit() {
  if (!file_) return false;
  if (file_->Finish()) return true;
  failure_ = SaveFailureReason(path_, file_->systemError);
  return false;
}

}  // namespace orv::gui
