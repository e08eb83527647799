/*
 * Lists the names that match what is typed, with a count of them, in a panel of fixed size. The
 * constructor ties each change of the text to SearchNames(), which takes rows and count from the
 * name search and replaces both on screen, so nothing is carried from one keystroke to the next.
 * Ok and Escape only hide the panel: the text and its rows are still there when it is shown again.
 */
#include "saints_search.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "saints/name_search.h"
#include "panel_focus.h"
#include "twips.h"

namespace orv::gui {
namespace {

// Frame1 and its inner margins, in twips.
constexpr Place kFrame{0, 0, 8580, 7890};  // placed over the calendar part by the window
constexpr Margins kMargins{240, 180, 240, 180};
constexpr int kSpacing = 90;

}  // namespace

SaintsSearch::SaintsSearch(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Frame1"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);  // it hides the calendar under it
  setFixedSize(SizeOf(kFrame));

  prompt_ = new QLabel(QStringLiteral("Entrez le terme de recherche"), this);
  prompt_->setObjectName(QStringLiteral("Label3"));
  prompt_->setTextFormat(Qt::PlainText);

  term_ = new QLineEdit(this);
  term_->setObjectName(QStringLiteral("Text1"));
  QFont big = term_->font();
  big.setPointSize(12);
  big.setBold(true);
  term_->setFont(big);
  prompt_->setBuddy(term_);
  // The list and the count are made further down; that works because nothing changes the text
  // before the constructor ends.
  connect(term_, &QLineEdit::textChanged, this, &SaintsSearch::SearchNames);

  results_ = new QListWidget(this);
  results_->setObjectName(QStringLiteral("List1"));
  results_->setAccessibleName(QStringLiteral("Saints trouvés"));
  QFont listFont = results_->font();
  listFont.setPointSize(12);
  results_->setFont(listFont);
  // The rows stay in the order the search returns them.
  results_->setSortingEnabled(false);
  results_->setUniformItemSizes(true);
  results_->setAlternatingRowColors(true);

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("Label4"));
  count_->setTextFormat(Qt::PlainText);
  count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  ok_->setObjectName(QStringLiteral("Command3"));
  ok_->setIconSize(QSize(22, 22));
  connect(ok_, &QPushButton::clicked, this, &QWidget::hide);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(ok_);
  bottom->addStretch();
  bottom->addWidget(count_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MarginsOf(kMargins));
  layout->setSpacing(Tw(kSpacing));
  layout->addWidget(prompt_);
  layout->addWidget(term_);
  layout->addWidget(results_, 1);
  layout->addLayout(bottom);
  // Giving the panel the focus puts the cursor in the field.
  setFocusProxy(term_);
  // Escape closes the panel as "Ok" does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // The default context would take Escape from the whole window; this one needs the focus inside
  // the panel.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::hide);
  hide();
}

void SaintsSearch::setButtonIcon(const QIcon& icon) { ok_->setIcon(icon); }

void SaintsSearch::SearchNames() {
  // The orv:: is needed: inside this class the bare name means this method.
  const NameSearchResult found = orv::SearchNames(term_->text().toStdString());
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(found.rows.size()));
  for (const std::string& row : found.rows) rows << QString::fromStdString(row);
  results_->clear();
  results_->addItems(rows);
  count_->setText(QString::fromStdString(found.countText));
}

bool SaintsSearch::focusNextPrevChild(bool next) {
  // The base class gets its turn only when the panel has no other control to stop on.
  return CycleFocusWithin(this, next) || QFrame::focusNextPrevChild(next);
}

}  // namespace orv::gui
