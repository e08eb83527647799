// The question a window asks before it closes on changes not yet saved:
// "Enregistrer", "Ne pas enregistrer" or "Annuler" (stay, nothing closed).
#pragma once

#include <QString>

class QWidget;

namespace orv::gui {

enum class UnsavedChoice { Save, Discard, Cancel };

// A modal question over `parent`; Escape and the window's close box answer
// "Annuler", Enter "Enregistrer".
UnsavedChoice AskAboutUnsavedChanges(QWidget* parent, const QString& title, const QString& text);

// At start, changes a session left unsaved: "Récupérer" puts them back,
// "Abandonner" drops them; Escape and the close box leave them for the next
// start.
enum class RecoveryChoice { Recover, Drop, Later };
RecoveryChoice AskAboutRecoveredChanges(QWidget* parent, const QString& title, const QString& text);

// Before writing over a file that another program changed (or that holds
// what would be lost): "Enregistrer quand même" or "Annuler", the default,
// also for Escape. True: write. The box is named `name` for tests.
bool AskToWriteAnyway(QWidget* parent, const QString& title, const QString& name, const QString& text,
                      const QString& detail);

}  // namespace orv::gui
