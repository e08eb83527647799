#include "search_panel.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/civil_date.h"
#include "core/day_number.h"
#include "core/french.h"
#include "fonts.h"
#include "plain_text.h"
#include "tool_icons.h"
#include "twips.h"

namespace orv::gui {
namespace place {
constexpr int kFieldRoom = 600;              // the field beyond its placeholder text
constexpr Margins kPanelMargins{90, 90, 90, 90};  // the finds' panel around its parts
constexpr int kPanelSpacing = 60;
}  // namespace place

// The texts of a column at their widest: a date of two-digit day and month
// in the widest digit, the weekdays.
QStringList DateTexts() {
  QStringList texts;
  for (char d = '0'; d <= '9'; ++d) texts << QString(QStringLiteral("00/00/0000")).replace(QLatin1Char('0'), QLatin1Char(d));
  return texts;
}

QStringList WeekdayTexts() {
  QStringList texts;
  for (const auto& name : kWeekdayNames) texts << FromUtf8(name);
  return texts;
}

// The list of the finds, which can say the room its cells need for a text:
// what its delegate asks for the widest of them, as it would measure a row.
class FindsView : public QTreeView {
 public:
  using QTreeView::QTreeView;

  QSize WidestCell(const QStringList& texts) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QSize widest(0, 0);
    for (const QString& t : texts) {
      probe_.setItem(0, 0, new QStandardItem(t));
      widest = widest.expandedTo(itemDelegate()->sizeHint(option, probe_.index(0, 0)));
    }
    return QSize(widest.width(), 0);  // the height is left to the label column
  }

 private:
  QStandardItemModel probe_{1, 1};
};

// The finds as rows of three columns: the date, the weekday, the label.
class SearchResults : public QAbstractTableModel {
 public:
  enum Column { DateColumn, WeekdayColumn, TextColumn, ColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  // The finds as the index holds them, each made whole when a row is drawn;
  // `yearOf` gives the year a find is shown in.
  void setFinds(SearchFinds finds, std::function<int(const SearchFind&)> yearOf) {
    beginResetModel();
    finds_ = std::move(finds);
    yearOf_ = std::move(yearOf);
    cachedRow_ = -1;
    endResetModel();
  }
  const SearchFinds& finds() const { return finds_; }
  void setColumnSizes(QSize date, QSize weekday) {
    dateSize_ = date;
    weekdaySize_ = weekday;
  }
  const SearchFind& find(int row) const {
    // The columns and roles of one row ask for it in turn: made once.
    if (row != cachedRow_) {
      cached_ = finds_[static_cast<std::size_t>(row)];
      cachedRow_ = row;
    }
    return cached_;
  }
  int yearOf(int row) const { return yearOf_ ? yearOf_(find(row)) : find(row).year; }

  int rowCount(const QModelIndex& parent = {}) const override {
    // The finds have no children; a count other than 0 under a valid parent would make the tree
    // view look for rows inside rows.
    return parent.isValid() ? 0 : static_cast<int>(finds_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const SearchFind& f = find(index.row());
    const int year = yearOf(index.row());
    if (role == Qt::DisplayRole) {
      switch (index.column()) {
        case DateColumn:
          return QStringLiteral("%1/%2/%3").arg(f.day).arg(f.month).arg(year);
        case WeekdayColumn:
          return WeekdayText(f, year);
        case TextColumn:
          return Label(f);
      }
    } else if (role == Qt::ToolTipRole) {
      const QString date = QStringLiteral("%1 %2 %3 %4")
                               .arg(WeekdayText(f, year))
                               .arg(f.day)
                               .arg(FromUtf8(kMonthNamesLower[static_cast<std::size_t>(f.month - 1)]))
                               .arg(year);
      return PlainToolTip(date.trimmed() + QStringLiteral(" : ") + Label(f));
    } else if (role == Qt::SizeHintRole && index.column() != TextColumn) {
      // The widest date or weekday any find may show: the columns fit them
      // all without the view measuring a thousand rows at each key.
      return index.column() == DateColumn ? dateSize_ : weekdaySize_;
    } else if (role == Qt::TextAlignmentRole && index.column() == DateColumn) {
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
      case DateColumn:
        return QStringLiteral("Date");
      case WeekdayColumn:
        return QStringLiteral("Jour");
      case TextColumn:
        return QStringLiteral("Nom");
    }
    return {};
  }

 private:
  static QString Label(const SearchFind& f) {
    // A first name says what it is; the feasts name their family already.
    if (f.kind == FindKind::Name) {
      const std::string_view row = f.text;
      // The cut is at the last separator: "Anne ... x" gives "Anne (prénom)". Without one, rfind()
      // returns npos and substr() keeps the whole row.
      const auto dots = row.rfind(" ... ");
      return FromUtf8(row.substr(0, dots)) + QStringLiteral(" (prénom)");
    }
    return FromUtf8(f.text);
  }

  // A feast brings its own weekday, while a name's is worked out for the year it is shown in. The
  // result is empty when that year lacks the day, as for 29 February 2025, or when the number is
  // outside 1 to 7.
  static QString WeekdayText(const SearchFind& f, int year) {
    int weekday = f.weekday;
    if (f.kind == FindKind::Name) {
      if (!IsValidCivil(year, f.month, f.day)) return {};
      weekday = WeekdayOfDay(DayFromCivil(year, f.month, f.day));
    }
    if (weekday < 1 || weekday > 7) return {};
    return FromUtf8(kWeekdayNames[static_cast<std::size_t>(weekday - 1)]);
  }

  SearchFinds finds_;
  QSize dateSize_, weekdaySize_;
  std::function<int(const SearchFind&)> yearOf_;
  mutable int cachedRow_ = -1;
  mutable SearchFind cached_;
};

// The index being laid out in another thread: a copy of the window's (what
// it holds is shared, never changed), moved on to `scope`.
struct SearchPanel::Job {
  SearchScope scope;
  SearchIndex index;
  int generation = 0;
  QThread* thread = nullptr;
};

SearchPanel::SearchPanel(QWidget* covered, ScopeSource scope, QWidget* parent)
    : QFrame(parent), covered_(covered), scope_(std::move(scope)) {
  setObjectName(QStringLiteral("PanneauRecherche"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);  // it hides the feast list under it

  field_ = new QLineEdit;
  field_->setObjectName(QStringLiteral("Rechercher"));
  field_->setPlaceholderText(QStringLiteral("Rechercher… (Ctrl+F)"));
  field_->setToolTip(QStringLiteral("Chercher une fête, un anniversaire ou un prénom, sur l'année affichée "
                                    "et les dix suivantes (Ctrl+F)"));
  field_->setAccessibleName(QStringLiteral("Rechercher"));
  // The field's own eraser, drawn like the toolbar's pictures: the style's
  // one goes through the desktop's icon theme, the costliest step of start.
  QAction* clear = field_->addAction(MakeToolIcon(ToolIcon::Clear), QLineEdit::TrailingPosition);
  clear->setToolTip(QStringLiteral("Effacer la recherche"));
  clear->setVisible(false);
  for (auto* button : field_->findChildren<QToolButton*>())
    if (button->defaultAction() == clear) button->setAccessibleName(QStringLiteral("Effacer la recherche"));
  connect(clear, &QAction::triggered, field_, &QLineEdit::clear);
  connect(field_, &QLineEdit::textChanged, clear, [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
  field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance(QStringLiteral("Rechercher… (Ctrl+F)")) + Tw(place::kFieldRoom));
  connect(field_, &QLineEdit::textChanged, this, &SearchPanel::Search);
  field_->installEventFilter(this);

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("NombreResultats"));
  count_->setTextFormat(Qt::PlainText);
  QFont bold = count_->font();
  bold.setBold(true);
  count_->setFont(bold);

  model_ = new SearchResults(this);
  view_ = new FindsView(this);
  view_->setObjectName(QStringLiteral("ResultatsRecherche"));
  view_->setAccessibleName(QStringLiteral("Réponses de la recherche"));
  view_->setFont(ArialFont(9));  // as the feast list it lies over
  view_->setModel(model_);
  view_->setRootIsDecorated(false);
  view_->setItemsExpandable(false);
  view_->setUniformRowHeights(true);  // thousands of finds for one letter stay quick
  view_->setAlternatingRowColors(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setTextElideMode(Qt::ElideRight);
  view_->header()->setStretchLastSection(true);
  view_->header()->setSectionsMovable(false);
  view_->installEventFilter(this);
  connect(view_, &QTreeView::doubleClicked, this, &SearchPanel::Open);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MarginsOf(place::kPanelMargins));
  layout->setSpacing(Tw(place::kPanelSpacing));
  layout->addWidget(count_);
  layout->addWidget(view_, 1);

  covered_->installEventFilter(this);
  hide();
}

void SearchPanel::SizeColumnsToFinds() {
  if (columnsSized_) return;
  columnsSized_ = true;
  // Not at start: sized to their contents, the columns' headers would be
  // measured in a bold face that nothing else of the first frame needs.
  view_->header()->setSectionResizeMode(SearchResults::DateColumn, QHeaderView::ResizeToContents);
  view_->header()->setSectionResizeMode(SearchResults::WeekdayColumn, QHeaderView::ResizeToContents);
}

SearchPanel::~SearchPanel() {
  if (job_) {
    job_->thread->wait();
    delete job_->thread;
  }
}

std::vector<SearchFind> SearchPanel::finds() {
  SizeColumnsToFinds();
  FinishPending();
  return model_->finds().All();
}

int SearchPanel::YearOfFind(const SearchFind& f) const {
  return YearOfFind(f, index_.scope().firstYear, index_.scope().lastYear);
}

int SearchPanel::YearOfFind(const SearchFind& f, int firstYear, int lastYear) {
  if (f.kind == FindKind::Feast) return f.year;
  for (int y = firstYear; y <= lastYear; ++y)
    if (IsValidCivil(y, f.month, f.day)) return y;
  return firstYear;
}

void SearchPanel::Focus() {
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
  firstYear_ = -1;  // from the year shown now
  Prepare();
  if (!field_->text().trimmed().isEmpty()) Search();
}

void SearchPanel::Invalidate() {
  indexBuilt_ = false;
  ++generation_;
  Refresh();
}

void SearchPanel::Refresh() {
  if (opening_ || !isVisible()) return;
  firstYear_ = -1;
  Search();
}

void SearchPanel::Search() {
  SizeColumnsToFinds();
  const QString text = field_->text();
  if (text.trimmed().isEmpty()) {
    pending_ = false;
    model_->setFinds({}, {});
    firstYear_ = -1;
    hide();
    return;
  }
  if (firstYear_ < 0) firstYear_ = scope_().firstYear;
  const SearchScope scope = ScopeFrom(firstYear_);
  if (!indexBuilt_ || !(scope == index_.scope())) {
    // Laid out beforehand when the field took the keys (Prepare): what is
    // left of that is waited for; else the years still searched and the
    // anniversaries' index are kept, and only a new year (or a file read
    // anew) is laid out here.
    if (job_ && job_->scope == scope) {
      // Not waited for: the finds come when it hands the index back, and
      // the keys typed meanwhile only change what is then searched.
      pending_ = true;
      model_->setFinds({}, {});
      count_->setText(QStringLiteral("Recherche…"));
      PlaceOverCovered();
      show();
      raise();
      return;
    }
    if (!indexBuilt_ || !(scope == index_.scope())) {
      pending_ = false;
      QApplication::setOverrideCursor(Qt::WaitCursor);
      index_.SetScope(scope);
      indexBuilt_ = true;
      QApplication::restoreOverrideCursor();
    }
  }
  model_->setColumnSizes(static_cast<FindsView*>(view_)->WidestCell(DateTexts()),
                         static_cast<FindsView*>(view_)->WidestCell(WeekdayTexts()));
  SearchFinds finds = index_.Search(text.toStdString());
  const std::size_t n = finds.size();
  model_->setFinds(std::move(finds), [first = scope.firstYear, last = scope.lastYear](const SearchFind& f) {
    return YearOfFind(f, first, last);
  });
  count_->setText(FromUtf8(SearchCountText(n)) +
                  QStringLiteral(" (%1 à %2)").arg(scope.firstYear).arg(scope.lastYear));
  if (n > 0) view_->setCurrentIndex(model_->index(0, 0));
  PlaceOverCovered();
  show();
  raise();
}

SearchScope SearchPanel::ScopeFrom(int firstYear) const {
  const SearchScope asked = scope_();
  // The years from the first one searched; the families, the file, the
  // sky's place and the agendas as the window gives them.
  SearchScope scope = MainWindowScope(firstYear, asked.families, asked.aniPath);
  scope.place = asked.place;
  scope.zone = asked.zone;
  scope.agendas = asked.agendas;
  return scope;
}

void SearchPanel::Prepare() {
  SizeColumnsToFinds();
  const SearchScope scope = ScopeFrom(firstYear_ < 0 ? scope_().firstYear : firstYear_);
  if ((indexBuilt_ && scope == index_.scope()) || job_) return;
  auto job = std::make_shared<Job>();
  job->scope = scope;
  job->index = index_;
  // The feasts of the years here (the sky's routines are this thread's);
  // the anniversaries, the costly part with a large file, over there.
  job->index.LayOutFeasts(scope);
  job->generation = generation_;
  job->thread = QThread::create([job = job.get()] { job->index.SetScope(job->scope); });
  connect(job->thread, &QThread::finished, this, [this, job] { Adopt(job); });
  job_ = job;
  job->thread->start(QThread::LowPriority);
}

void SearchPanel::Adopt(std::shared_ptr<Job> job) {
  if (job != job_) return;  // taken already, when a key waited for it
  job_.reset();
  job->thread->deleteLater();
  // Taken when the panel has none, or a search waits for it; not when a
  // file was written meanwhile (Invalidate), or the panel laid out its own.
  if (job->generation == generation_ && (!indexBuilt_ || pending_)) {
    index_ = std::move(job->index);
    indexBuilt_ = true;
  }
  if (pending_) {
    pending_ = false;
    Search();
  }
}

void SearchPanel::FinishPending() {
  if (!job_) return;
  const std::shared_ptr<Job> job = job_;
  job->thread->wait();
  Adopt(job);
}

void SearchPanel::Close() {
  // clear() emits nothing when the field is already empty, hence the hide() after it.
  field_->clear();  // hides the panel
  hide();
  emit closed();
}

void SearchPanel::OpenCurrent() {
  SizeColumnsToFinds();
  FinishPending();  // Enter asks for a find: the one being searched
  QModelIndex current = view_->currentIndex();
  if (!current.isValid()) current = model_->index(0, 0);
  if (current.isValid()) Open(current);
}

void SearchPanel::Open(const QModelIndex& index) {
  if (!index.isValid()) return;
  const SearchFind f = model_->find(index.row());
  opening_ = true;
  emit dayChosen(model_->yearOf(index.row()), f.month, f.day);
  opening_ = false;
}

void SearchPanel::showEvent(QShowEvent* event) {
  // Tied to the show and hide events, so the covered widget is enabled again whichever call hides
  // the panel.
  covered_->setEnabled(false);
  QFrame::showEvent(event);
}

void SearchPanel::hideEvent(QHideEvent* event) {
  covered_->setEnabled(true);
  QFrame::hideEvent(event);
}

void SearchPanel::PlaceOverCovered() {
  if (parentWidget() == nullptr) return;
  // mapTo() requires the panel's parent to be an ancestor of the covered widget.
  setGeometry(QRect(covered_->mapTo(parentWidget(), QPoint(0, 0)), covered_->size()));
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == covered_) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) PlaceOverCovered();
    return false;
  }
  // The field takes the keys: the years it will search are laid out in
  // another thread while the user starts typing.
  if (watched == field_ && event->type() == QEvent::FocusIn) Prepare();
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (watched == field_ || watched == view_) {
        OpenCurrent();
        return true;
      }
      break;
    case Qt::Key_Escape:
      Close();
      return true;
    case Qt::Key_Tab:
      // From the field, Tab goes to the finds when there are some to walk,
      // not to the next box of the window's chain.
      if (watched == field_ && isVisible() && model_->rowCount() > 0 &&
          !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!view_->currentIndex().isValid()) view_->setCurrentIndex(model_->index(0, 0));
        view_->setFocus(Qt::TabFocusReason);
        return true;
      }
      break;
    case Qt::Key_Backtab:
      // And back from the finds to the field.
      if (watched == view_) {
        field_->setFocus(Qt::BacktabFocusReason);
        return true;
      }
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // From the field, the arrows walk the finds; the typing stays there.
      if (watched == field_ && isVisible()) {
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(view_, &copy);
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace orv::gui
