// Frame1, the search of saints' names: a panel laid over the calendar part
// of the main window. As the user types part of a first name in Text1, List1
// lists every name that holds it with its day, and Label4 counts them.
#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orv::gui {

class SaintsSearch : public QFrame {
  Q_OBJECT

 public:
  explicit SaintsSearch(QWidget* parent = nullptr);

  // The "Ok" button shows the main window's saints picture.
  void setButtonIcon(const QIcon& icon);

 public slots:
  // Text1 changed: List1 and Label4 made anew from its text.
  void SearchNames();

 protected:
  // Tab goes round the panel's own controls.
  bool focusNextPrevChild(bool next) override;

 private:
  QLabel* prompt_ = nullptr;       // "Entrez le terme de recherche"
  QLineEdit* term_ = nullptr;      // Text1
  QListWidget* results_ = nullptr; // List1
  QLabel* count_ = nullptr;        // Label4
  QPushButton* ok_ = nullptr;      // Command3
};

}  // namespace orv::gui
