// The feast panel beside the month: the Easter text (Text2) above the year's
// feast list (List3). A line clicked or chosen with the keys is copied into
// the text, in a smaller font, so that a long line can be read whole.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace orv::gui {

class FeastPanel : public QWidget {
  Q_OBJECT

 public:
  explicit FeastPanel(QWidget* parent = nullptr);

  // The Easter text of the year, in the panel's bold font.
  void showEaster(const std::string& text);
  // A line the window has to tell, in Text2 in the place of the Easter text,
  // as a chosen feast line is shown.
  void showNotice(const QString& text);
  // The visible lines of the year's feast list.
  void setLines(const std::vector<std::string>& lines);
  // The list stays hidden, its room kept, until the start-up has filled it.
  void showList();

  // Brings `line` to the top of the list (the list still holds the year).
  void scrollToLine(int line);

  QLabel* easterText() const { return easterText_; }
  QListWidget* feastList() const { return feastList_; }

 Q_SIGNALS:
  // A double click on a line.
  void lineOpened(int line);

 private:
  void LineChosen(QListWidgetItem* item);

  QLabel* easterText_ = nullptr;     // Text2
  QListWidget* feastList_ = nullptr;  // List3
};

}  // namespace orv::gui
