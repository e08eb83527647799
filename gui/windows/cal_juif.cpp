#include "cal_juif.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "core/year_slots.h"
#include "printing/year_printout.h"
#include "tool_icons.h"
#include "twips.h"
#include "year_grid_view.h"
#include "year_window.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

constexpr int kWidthTwips = 13950;
constexpr int kHeightTwips = 9735;
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kDarkBlue(0x00, 0x00, 0x80);

YearGridGeometry HebrewGrid() {
  YearGridGeometry g;
  g.columns = 13;
  g.columnPitch = 1020;
  g.firstHeader = QRect(90, 405, 1020, 285);
  g.ruleTop = 690;
  g.ruleBottom = 8760;
  g.firstRuleLeft = 90;
  g.slotTop = 1000;
  g.slotLeft = 150;
  g.captionWidth = 690;
  g.size = QSize(13785, 8835);
  return g;
}

// The arrows, left to right, with their steps and design places.
struct Arrow {
  const char* name;
  const char* text;
  int step;
  int left, width;
  const char* tip;
};
constexpr std::array<Arrow, 6> kArrows = {{
    {"Command2(4)", "<<<", -100, 4710, 555, "Cent ans en arrière"},
    {"Command2(0)", "<<", -10, 5265, 435, "Dix ans en arrière"},
    {"Command2(1)", "<", -1, 5700, 360, "L'année précédente"},
    {"Command2(2)", ">", 1, 6060, 360, "L'année suivante"},
    {"Command2(3)", ">>", 10, 6420, 435, "Dix ans en avant"},
    {"Command2(5)", ">>>", 100, 6855, 555, "Cent ans en avant"},
}};

}  // namespace

CalJuif::CalJuif(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("CalJuif"));
  setWindowTitle(QStringLiteral("Calendrier Hébreu moderne"));
  setWindowIcon(MakeToolIcon(ToolIcon::Hebrew));
  // No close box: "&Retour" (or Échap) closes it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Tw(kWidthTwips), Tw(kHeightTwips));

  createGrid();
  createTodayBox();
  createYearBox();
  createButtons();

  const WaitCursor wait;
  view_ = OpenHebrewYear(TodayDay());
  ShowYear();
}

CalJuif* CalJuif::Open(QWidget* owner) { return OpenYearWindow<CalJuif>(owner); }

void CalJuif::createGrid() {
  grid_ = new YearGridView(HebrewGrid(), this);
  // A few pixels lower than the design, so that the headers do not touch
  // the title bar.
  grid_->move(Tw(-30), Tw(-285));
}

void CalJuif::createTodayBox() {
  PlaceLabel(this, "Label7", QStringLiteral("Nous sommes le:"), 795, 8565);
  jourJuif_ = PlaceLabel(this, "JourJuif", QString(), 210, 8850, DesignFont(QStringLiteral("Comic Sans MS"), 15.75, true),
                         kPurple);
  jourJuif_->setFixedSize(Tw(2600), Tw(480));
  PlaceLabel(this, "Label1(1)", QStringLiteral("Date de Pessah:"), 2955, 8880);
  pessah_ = PlaceLabel(this, "LabelPess", QString(), 2805, 9120, DesignFont(QStringLiteral("Arial"), 9, true));
  pessah_->setFixedWidth(Tw(4600 - 2805));
  // A long date ("dimanche 13 avril 2025") takes a second line rather than
  // running under "Année".
  pessah_->setWordWrap(true);
  pessah_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pessah_->setFixedHeight(2 * pessah_->fontMetrics().lineSpacing() + 2);
  civilYears_ = PlaceLabel(this, "Text4", QString(), 3000, 8565, DesignFont(QStringLiteral("Arial"), 9, true));
  civilYears_->setFixedWidth(Tw(1600));
  civilYears_->setToolTip(QStringLiteral("Les années civiles des deux nouvel an"));
}

void CalJuif::createYearBox() {
  PlaceLabel(this, "Label4", QStringLiteral("Année"), 4710, 9180, DesignFont(QStringLiteral("Arial"), 9, true), kDarkBlue);
  yearNumber_ = PlaceLabel(this, "Text2(1)", QString(), 5565, 9015, DesignFont(QStringLiteral("Arial"), 21.75));
  yearNumber_->setFixedSize(Tw(1050), Tw(540));
  yearNumber_->setToolTip(QStringLiteral("Année hébraïque"));
  kind_ = PlaceLabel(this, "Label3(1)", QString(), 6645, 8970, DesignFont(QStringLiteral("Comic Sans MS"), 9.75),
                     kDarkBlue);
  kind_->setFixedWidth(Tw(11200 - 6645));
  // "Cette année comporte 383 jours.": the three follow one another whatever
  // the font's width.
  QLabel* before = PlaceLabel(this, "Label5", QStringLiteral("Cette année comporte"), 7950, 9405);
  length_ = PlaceLabel(this, "Duree(1)", QStringLiteral("000"), 9690, 9405, DesignFont(QStringLiteral("Arial"), 9, true));
  length_->setAlignment(Qt::AlignCenter);
  length_->setFixedWidth(length_->width() + Tw(120));
  length_->move(before->geometry().right() + 1, before->y() + (before->height() - length_->height()) / 2);
  QLabel* after = PlaceLabel(this, "Label6", QStringLiteral("jours."), 10200, 9405);
  after->move(length_->geometry().right() + 1, before->y());

  QFont arrowFont = DesignFont(QStringLiteral("Arial"), 12, true);
  for (std::size_t i = 0; i < kArrows.size(); ++i) {
    const Arrow& a = kArrows[i];
    auto* b = new QPushButton(QString::fromLatin1(a.text), this);
    b->setObjectName(QString::fromLatin1(a.name));
    b->setFont(arrowFont);
    b->setToolTip(QString::fromUtf8(a.tip));
    b->setGeometry(Tw(a.left), Tw(8610), Tw(a.width), Tw(360));
    b->setAutoDefault(false);
    const int step = a.step;
    connect(b, &QPushButton::clicked, this, [this, step] { StepYear(step); });
    arrows_[i] = b;
  }
}

void CalJuif::createButtons() {
  QToolButton* print = PictureButton(this, "Command5", QStringLiteral("&Imprime"), MakeToolIcon(ToolIcon::Print), 11280, 8670);
  print->setToolTip(QStringLiteral("Imprimer l'année sur une page"));
  connect(print, &QToolButton::clicked, this, &CalJuif::PrintYear);
  QToolButton* back = PictureButton(this, "Command3", QStringLiteral("&Retour"), MakeToolIcon(ToolIcon::Hebrew), 12270, 8670);
  back->setToolTip(QStringLiteral("Fermer cette fenêtre"));
  connect(back, &QToolButton::clicked, this, &QWidget::close);
}

void CalJuif::StepYear(int step) {
  const WaitCursor wait;
  view_ = StepHebrewYear(view_, step, TodayDay());
  ShowYear();
}

void CalJuif::ShowYear() {
  std::vector<YearGridHeader> headers;
  for (int c = 1; c <= 13; ++c)
    headers.push_back({FromUtf8(std::string(HebrewMonthOfSlot((c - 1) * kSlotsPerMonth + 1))),
                       c == kVeadarColumn && view_.veadarGrey});
  std::vector<YearGridSlot> days(kHebrewSlotCount + 1);
  for (int k = 1; k <= kHebrewSlotCount; ++k) {
    const YearSlot& s = view_.daySlots[static_cast<std::size_t>(k)];
    YearGridSlot& g = days[static_cast<std::size_t>(k)];
    g.visible = s.visible;
    g.day = QString::number(SlotDayOfMonth(k));
    g.caption = FromUtf8(SlotCaption(s));
    g.toolTip = FromUtf8(s.feast);
    g.captionBlue = s.blue;
    g.dayBlue = k == kPessahSlot;
    g.today = s.today;
  }
  grid_->setYear(std::move(headers), std::move(days));

  jourJuif_->setText(FromUtf8(view_.today));
  civilYears_->setText(FromUtf8(view_.civilYears));
  pessah_->setText(FromUtf8(view_.pessah));
  yearNumber_->setText(FromUtf8(view_.yearNumber));
  kind_->setText(FromUtf8(view_.kind));
  length_->setText(FromUtf8(view_.length));
  // The ends of the range: the arrows that would go past them are greyed.
  for (std::size_t i = 0; i < kArrows.size(); ++i)
    arrows_[i]->setEnabled(kArrows[i].step < 0 ? view_.civilYear > kFirstHebrewWindowYear
                                               : view_.civilYear < kLastHebrewWindowYear);
}

QString CalJuif::PrintTitle() const { return FromUtf8(print::HebrewYearSheet(view_).title); }

print::Document CalJuif::PrintLayout(const print::PageSize& size) const {
  return print::LayOutYearSheet(print::HebrewYearSheet(view_), size);
}

void CalJuif::PrintYear() { PreviewYearSheet(this, print::HebrewYearSheet(view_)); }

void CalJuif::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orv::gui
