// The message that the anniversaries file is too large to be read. It is
// shown once for each version of the file (not at every change of year), and
// it does not stop the window: the year is shown meanwhile, without the
// anniversaries.
#pragma once

#include <optional>

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include "core/regular_file.h"

class QWidget;

namespace orv::gui {

class AnniversaryNotice {
 public:
  // Looks at the anniversaries file at `path` as the year list last read it.
  void check(QWidget* parent, const QString& path);
  QMessageBox* box() const { return box_.data(); }

 private:
  std::optional<FileStamp> told_;
  QPointer<QMessageBox> box_;
};

}  // namespace orv::gui
