/*
 * Loads the anniversaries file and opens a warning when the load reports it too large, remembering
 * the file's stamp so that later checks of the same version stay silent.
 */
#include "anniversary_notice.h"

#include <QMessageBox>

#include "feasts/anniversaries.h"

namespace orv::gui {

void AnniversaryNotice::check(QWidget* parent, const QString& path) {
  if (path.isEmpty()) return;
  const LoadedAnniversaries loaded = LoadAnniversaries(path.toStdString());  // kept: no second reading
  if (loaded.status != FileReadStatus::TooLarge || told_ == loaded.stamp) return;
  told_ = loaded.stamp;
  // WA_DeleteOnClose deletes a closed box and the QPointer then reads null, so this closes only a
  // warning left from an earlier stamp.
  if (box_) box_->close();
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Anniversaires"),
                              QStringLiteral("Le fichier des anniversaires « Ani.txt » dépasse 64 Mio : "
                                             "il n'a pas été lu, et aucun anniversaire n'est affiché."),
                              QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("AniTropGros"));
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::NonModal);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box_ = box;
  box->show();
}

}  // namespace orv::gui
