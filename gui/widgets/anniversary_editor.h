// Frame3, the anniversaries editor: a panel laid over the calendar part of
// the main window. List4 holds one row per anniversary ("05/03/1970 = Paul")
// in the file's order; the four fields under it take a row to add or to put
// in place of the selected one. Nothing is written until "OK", which stores
// the whole list in "Ani.txt" and closes the panel.
#pragma once

#include <QFrame>
#include <QString>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace orv::gui {

class AnniversaryEditor : public QFrame {
  Q_OBJECT

 public:
  // `path` is the anniversaries file, read at each opening and written by OK.
  explicit AnniversaryEditor(QString path, QWidget* parent = nullptr);

  QString path() const { return path_; }
  void setPath(const QString& path) { path_ = path; }

  // Shows the panel with the list read afresh from the file (an open panel
  // keeps its list).
  void Open();

 signals:
  // The file was written and the panel closed.
  void saved();

 public slots:
  void RowChosen(QListWidgetItem* item);  // List4: the row into the fields
  void AddRow();                          // AjAni
  void ChangeRow();                       // ModAni
  void DeleteRow();                       // SupAni
  void Save();                            // Command12

 private:
  void createFields();
  // Trims and pads the four fields in place.
  void NormaliseAnniversaryFields();
  void ClearAnniversaryFields();
  // The fields normalised, as a list row; empty (and a message shown) when
  // they cannot be stored.
  QString RowFromFields();

  QString path_;
  std::vector<std::string> keptLines_;  // hand-written lines the list cannot show

  QListWidget* list_ = nullptr;     // List4
  QLineEdit* day_ = nullptr;        // TANI(0)
  QLineEdit* month_ = nullptr;      // TANI(1)
  QLineEdit* year_ = nullptr;       // TANI(2)
  QLineEdit* event_ = nullptr;      // TANI(3)
  QLabel* help_ = nullptr;          // Label7
  QPushButton* add_ = nullptr;      // AjAni
  QPushButton* change_ = nullptr;   // ModAni
  QPushButton* delete_ = nullptr;   // SupAni
  QPushButton* ok_ = nullptr;       // Command12
};

}  // namespace orv::gui
