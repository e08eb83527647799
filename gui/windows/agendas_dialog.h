// "Agendas…" of the File menu: the user's calendar files shown beside the
// feasts, each with its name, its colour and its box; "Ajouter…" takes an
// .ics file, "Couleur…" changes the colour of the chosen one, "Retirer"
// takes it off the list (the file stays as it is); "Importer dans mes
// rendez-vous" copies the chosen agenda's events into the user's own, which
// is always the first row and cannot be taken off. A file that cannot be
// read is listed with the reason. Every change is made at once (the
// library stores it and the main window draws again); "Fermer" closes.
#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QDialog>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace orv::gui {

class AgendaLibrary;

class AgendasDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AgendasDialog(AgendaLibrary* library, QWidget* parent = nullptr);

  // The choosers of "Ajouter…" and "Couleur…": the file dialog and the
  // colour dialog, unless replaced (the tests answer for the user).
  using FileChooser = std::function<QStringList(QWidget* parent)>;
  using ColourChooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& current)>;
  void setFileChooser(FileChooser chooser) { chooseFiles_ = std::move(chooser); }
  void setColourChooser(ColourChooser chooser) { chooseColour_ = std::move(chooser); }

  // The row chosen in the list, -1 for none.
  int currentRow() const;
  void setCurrentRow(int row);

  // The swatch of a colour as the tiles draw it: a small black tile with
  // the colour on it, readable whatever colour was picked.
  static QIcon Swatch(const QColor& colour, int side);

 signals:
  // F1 or "Aide": the help page of the agendas.
  void helpRequested();

 public slots:
  void AddFiles();
  void ChangeColour();
  void RemoveCurrent();
  // "Importer dans mes rendez-vous": the chosen agenda's events copied into
  // the user's own; says how many. False when nothing was written.
  bool ImportCurrent();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The rows from the library's list, the chosen one kept.
  void ShowList();
  void ItemChanged(QListWidgetItem* item);
  void UpdateButtons();

  AgendaLibrary* library_;
  QListWidget* list_ = nullptr;    // ListeAgendas
  QPushButton* add_ = nullptr;     // AjouterAgenda
  QPushButton* colour_ = nullptr;  // CouleurAgenda
  QPushButton* remove_ = nullptr;  // RetirerAgenda
  QPushButton* import_ = nullptr;  // ImporterAgenda
  FileChooser chooseFiles_;
  ColourChooser chooseColour_;
  bool filling_ = false;
};

}  // namespace orv::gui
