// The search over everything of the main window: a field (in the toolbar)
// where the user types part of a feast's, an anniversary's or a first name's
// label, and the finds as he types, over the feast panel: each with its date
// and weekday, the feasts of the shown year and the next ten first, then the
// first names. Enter or a double click on a find asks for its day in the
// grid (dayChosen).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QFrame>

#include "mainwindow/search_model.h"

class QLabel;
class QLineEdit;
class QTreeView;

namespace orv::gui {

class SearchResults;

class SearchPanel : public QFrame {
  Q_OBJECT

 public:
  // What to search: the shown year, the checked families, the anniversaries.
  using ScopeSource = std::function<SearchScope()>;

  // The finds lie over `covered` (the feast panel), in its place.
  SearchPanel(QWidget* covered, ScopeSource scope, QWidget* parent);
  ~SearchPanel() override;

  // The field; the window puts it where it belongs.
  QLineEdit* field() const { return field_; }
  QTreeView* resultView() const { return view_; }
  QLabel* countLabel() const { return count_; }
  // Every find made whole (the list makes only those it draws), once the
  // years being laid out are there.
  std::vector<SearchFind> finds();
  // The year a find is shown in: a feast's own, a name's in the first year
  // searched that has its day.
  int YearOfFind(const SearchFind& f) const;
  static int YearOfFind(const SearchFind& f, int firstYear, int lastYear);

 public slots:
  // Ctrl+F and "Rechercher…": the field, its text selected.
  void Focus();
  // The field changed: the finds anew (none and the panel hidden for a blank
  // text). The years searched are those from the year shown when the search
  // began; they stay while the user goes from find to find.
  void Search();
  // The year or the families changed (not by a find opened): the finds
  // from the year shown now.
  void Refresh();
  // The anniversaries were written: the years are laid out anew.
  void Invalidate();
  // Escape: the text cleared and the panel hidden.
  void Close();
  // The selected find (else the first) is shown in the grid.
  void OpenCurrent();

 signals:
  void dayChosen(int year, int month, int day);
  // Escape: the keys go back to the calendar.
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The list under the finds takes neither the focus nor the mouse while
  // they hide it: Tab goes from the field to the finds.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct Job;
  // The scope searched from `firstYear`, with the window's families and file.
  SearchScope ScopeFrom(int firstYear) const;
  // The years the field would search, laid out in another thread.
  void Prepare();
  // That work done: the index it laid out becomes the panel's.
  void Adopt(std::shared_ptr<Job> job);
  // The work of the other thread waited for, and its finds shown.
  void FinishPending();
  void PlaceOverCovered();
  void Open(const QModelIndex& index);
  // The date and weekday columns sized to their contents, from the first
  // search on.
  void SizeColumnsToFinds();

  QWidget* covered_;
  ScopeSource scope_;
  SearchIndex index_;
  bool indexBuilt_ = false;
  std::shared_ptr<Job> job_;  // the index being laid out, if any
  int generation_ = 0;        // counts the files written (Invalidate)
  bool pending_ = false;      // a search waits for that index
  int firstYear_ = -1;    // the first year searched, -1 until a search begins
  bool opening_ = false;  // a find is being shown: the grid's change is ours

  QLineEdit* field_ = nullptr;     // "Rechercher"
  QLabel* count_ = nullptr;        // "12 résultats"
  QTreeView* view_ = nullptr;      // the finds
  SearchResults* model_ = nullptr;
  bool columnsSized_ = false;
};

}  // namespace orv::gui
