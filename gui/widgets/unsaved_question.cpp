/*
 * Builds three modal questions the same way: a box on the stack with its own buttons, run by
 * exec(), then the answer read from the button clicked. In each, whatever is not an explicit
 * choice falls through to the answer that neither writes nor drops anything, so closing the box is
 * never taken for consent.
 */
#include "unsaved_question.h"

#include <QMessageBox>
#include <QPushButton>

namespace orv::gui {

UnsavedChoice AskAboutUnsavedChanges(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("QuestionModifications"));
  // A title or name within the text that looks like markup is shown as typed.
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(QStringLiteral("Si vous ne les enregistrez pas, les modifications seront perdues."));
  // The box owns its buttons, so these pointers hold until the function returns. The role places a
  // button in the platform's order; the answer does not depend on it.
  QPushButton* save = box.addButton(QStringLiteral("Enregistrer"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Ne pas enregistrer"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
  save->setObjectName(QStringLiteral("Enregistrer"));
  discard->setObjectName(QStringLiteral("NePasEnregistrer"));
  cancel->setObjectName(QStringLiteral("Annuler"));
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // With buttons of one's own, the value exec() returns does not name the button, so the pointers
  // are compared instead.
  if (box.clickedButton() == save) return UnsavedChoice::Save;
  if (box.clickedButton() == discard) return UnsavedChoice::Discard;
  return UnsavedChoice::Cancel;
}

// Nothing is restored or deleted here: the caller acts on the choice returned.
RecoveryChoice AskAboutRecoveredChanges(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("QuestionRecuperation"));
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(QStringLiteral("Voulez-vous les récupérer ? Elles seront rouvertes dans la liste, à "
                                        "enregistrer par OK. Si vous les abandonnez, elles seront perdues."));
  QPushButton* recover = box.addButton(QStringLiteral("Récupérer"), QMessageBox::AcceptRole);
  QPushButton* drop = box.addButton(QStringLiteral("Abandonner"), QMessageBox::DestructiveRole);
  QPushButton* later = box.addButton(QStringLiteral("Plus tard"), QMessageBox::RejectRole);
  recover->setObjectName(QStringLiteral("Recuperer"));
  drop->setObjectName(QStringLiteral("Abandonner"));
  later->setObjectName(QStringLiteral("PlusTard"));
  later->setToolTip(QStringLiteral("Garder les modifications de côté et reposer la question au prochain démarrage"));
  box.setDefaultButton(recover);
  // Named outright, so that Escape can never count as dropping the changes.
  box.setEscapeButton(later);
  box.exec();
  if (box.clickedButton() == recover) return RecoveryChoice::Recover;
  if (box.clickedButton() == drop) return RecoveryChoice::Drop;
  return RecoveryChoice::Later;
}

bool AskToWriteAnyway(QWidget* parent, const QString& title, const QString& name, const QString& text,
                      const QString& detail) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
  box.setObjectName(name);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(detail);
  // Writing has the destructive role here, unlike "Enregistrer" above, and is not the default:
  // Enter pressed by reflex leaves the file alone.
  QPushButton* write = box.addButton(QStringLiteral("Enregistrer quand même"), QMessageBox::DestructiveRole);
  QPushButton* keep = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
  write->setObjectName(QStringLiteral("EnregistrerQuandMeme"));
  keep->setObjectName(QStringLiteral("Annuler"));
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == write;
}

}  // namespace orv::gui
