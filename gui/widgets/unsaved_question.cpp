/*
 * Shows a modal warning box with three buttons of its own and turns the button clicked into an
 * UnsavedChoice.
 */
#include "unsaved_question.h"

#include <QMessageBox>
#include <QPushButton>

namespace orv::gui {

UnsavedChoice AskAboutUnsavedChanges(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("QuestionModifications"));
  // Plain text, so a "<" or "&" in the caller's text is shown as typed and not read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(QStringLiteral("Si vous ne les enregistrez pas, les modifications seront perdues."));
  QPushButton* save = box.addButton(QStringLiteral("Enregistrer"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Ne pas enregistrer"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
  save->setObjectName(QStringLiteral("Enregistrer"));
  discard->setObjectName(QStringLiteral("NePasEnregistrer"));
  cancel->setObjectName(QStringLiteral("Annuler"));
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  // For buttons added by caption the value exec() returns is opaque, so the answer is read from
  // clickedButton().
  box.exec();
  if (box.clickedButton() == save) return UnsavedChoice::Save;
  if (box.clickedButton() == discard) return UnsavedChoice::Discard;
  // Whatever is not a click on the first two buttons counts as Cancel.
  return UnsavedChoice::Cancel;
}

}  // namespace orv::gui
