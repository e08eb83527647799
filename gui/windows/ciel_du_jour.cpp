/*
 * Shows the sky of one day in framed sections and steps from day to day. Open and StepDay pass
 * what ComputeSkyDay returns to ShowSky, which keeps it, fills the head and has ShowSections
 * rebuild the frames; ChooseColours then tints the new widgets, and is also handed to
 * FollowPalette. The place and zone are kept from Open because the arrows need them to compute a
 * neighbouring day. A sky given straight to ShowSky before any Open is therefore shown with its
 * arrows off.
 */
#include "ciel_du_jour.h"

#include <algorithm>
#include <array>

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "contrast.h"
#include "follow_palette.h"
#include "palette.h"
#include "plain_text.h"
#include "print_preview.h"
#include "printing/sky_day_printout.h"
#include "tool_icons.h"
#include "twips.h"
#include "window_keys.h"

namespace orv::gui {
namespace {

// The places of the window, in twips.
constexpr Margins kMargins{240, 180, 240, 180};
constexpr int kPartsGap = 150;        // between the head, the sections and the foot
constexpr int kFramesGap = 180;       // between two frames, across and down
constexpr int kColumnGap = 240;       // between a label and its text
constexpr int kLineGap = 30;          // between two lines of a frame
// The texts' column: as wide as its longest text, within these bounds
// ("Vendredi 4 septembre 2026 à 09:51 (07:51 GMT)" on one line).
constexpr int kTextColumnLeast = 1500;
constexpr int kTextColumnMost = 4650;
constexpr int kButtonsGap = 180;
constexpr QSize kButtonTwips(1500, 450);  // "&Imprimer", "&Aide", "&Retour", at least
constexpr int kArrowWidth = 600;          // the day before and after
constexpr int kHeadingWidth = 6000;       // the day and the place, at least

// The days the program shows: 1 January of year 0 to 31 December 4000.
constexpr DayNumber kFirstDay = DayFromCivil(0, 1, 1);
constexpr DayNumber kLastDay = DayFromCivil(4000, 12, 31);

constexpr double kTitlePoints = 14;
constexpr double kHeadingPoints = 11;

// Plain text, so that a "<" in the engine's words shows as it is instead of starting markup. The
// object name matters too: ChooseColours finds the texts by theirs.
QLabel* PlainLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* FootButton(QWidget* parent, const char* name, const QString& caption, ToolIcon icon) {
  auto* b = new QPushButton(MakeToolIcon(icon), caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIconSize(QSize(20, 20));
  // A minimum and not a fixed size: a longer caption or a larger font can still widen the button.
  b->setMinimumSize(Tw(kButtonTwips.width()), Tw(kButtonTwips.height()));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

CielDuJour::CielDuJour(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("CielDuJour"));
  setWindowTitle(QStringLiteral("Le ciel du jour"));
  setWindowIcon(MakeToolIcon(ToolIcon::Sky));

  sections_ = new QWidget(this);
  sections_->setObjectName(QStringLiteral("Sections"));
  auto* columns = new QHBoxLayout(sections_);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(Tw(kFramesGap));
  // Taken by reference, so that the new layouts are stored in columns_ for ShowSections to fill.
  for (QVBoxLayout*& column : columns_) {
    column = new QVBoxLayout;
    column->setSpacing(Tw(kFramesGap));
    columns->addLayout(column);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MarginsOf(kMargins));
  layout->setSpacing(Tw(kPartsGap));
  // Makes the title, heading, clock note and arrows that ShowSky and ChooseColours use without a
  // null check.
  layout->addWidget(createHead());
  layout->addWidget(sections_, 1);
  layout->addWidget(createFoot());
  // As large as the day's sections need: a day with an eclipse is taller.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The page keys step the days as they step the months in the main window.
  connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this, &CielDuJour::PreviousDay);
  connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this, &CielDuJour::NextDay);

  // Registered after the head is built, since ChooseColours reads the title and the clock note. It
  // can run before any sky is shown: the lists of frames and labels are then empty.
  FollowPalette(this, [this] { ChooseColours(); });
}

QWidget* CielDuJour::createHead() {
  auto* head = new QWidget(this);
  head->setObjectName(QStringLiteral("Tete"));
  title_ = PlainLabel(head, "Titre");
  title_->setAlignment(Qt::AlignCenter);
  QFont big = title_->font();
  big.setPointSizeF(kTitlePoints);
  big.setBold(true);
  title_->setFont(big);

  heading_ = PlainLabel(head, "Entete");
  heading_->setAlignment(Qt::AlignCenter);
  heading_->setWordWrap(true);
  // A label that wraps is content with little width; this keeps the day and the place from
  // breaking into many short lines.
  heading_->setMinimumWidth(Tw(kHeadingWidth));
  QFont bold = heading_->font();
  bold.setPointSizeF(kHeadingPoints);
  bold.setBold(true);
  heading_->setFont(bold);

  clockNote_ = PlainLabel(head, "Horloge");
  clockNote_->setAlignment(Qt::AlignCenter);
  clockNote_->setWordWrap(true);

  previous_ = new QPushButton(head);
  previous_->setObjectName(QStringLiteral("JourPrecedent"));
  previous_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  previous_->setToolTip(QStringLiteral("Le jour précédent (Page précédente)"));
  previous_->setAccessibleName(QStringLiteral("Le jour précédent"));
  previous_->setAutoDefault(false);
  previous_->setFixedWidth(Tw(kArrowWidth));
  connect(previous_, &QPushButton::clicked, this, &CielDuJour::PreviousDay);
  next_ = new QPushButton(head);
  next_->setObjectName(QStringLiteral("JourSuivant"));
  next_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  next_->setToolTip(QStringLiteral("Le jour suivant (Page suivante)"));
  next_->setAccessibleName(QStringLiteral("Le jour suivant"));
  next_->setAutoDefault(false);
  next_->setFixedWidth(Tw(kArrowWidth));
  connect(next_, &QPushButton::clicked, this, &CielDuJour::NextDay);

  auto* day = new QHBoxLayout;
  day->addWidget(previous_, 0, Qt::AlignVCenter);
  // The heading takes all the spare width, which holds the two arrows at the ends of the row.
  day->addWidget(heading_, 1);
  day->addWidget(next_, 0, Qt::AlignVCenter);

  auto* l = new QVBoxLayout(head);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(title_);
  l->addLayout(day);
  l->addWidget(clockNote_);
  return head;
}

QWidget* CielDuJour::createFoot() {
  auto* foot = new QWidget(this);
  foot->setObjectName(QStringLiteral("Pied"));
  auto* print = FootButton(foot, "Imprimer", QStringLiteral("&Imprimer"), ToolIcon::Print);
  print->setToolTip(QStringLiteral("Imprimer le ciel de ce jour sur une page"));
  connect(print, &QPushButton::clicked, this, &CielDuJour::Print);
  auto* help = FootButton(foot, "Aide", QStringLiteral("&Aide"), ToolIcon::Help);
  help->setToolTip(QStringLiteral("Aide (F1)"));
  // Passed on as a signal: the window does not open the help itself, and F1 takes the same way.
  connect(help, &QPushButton::clicked, this, &CielDuJour::helpRequested);
  auto* back = FootButton(foot, "Retour", QStringLiteral("&Retour"), ToolIcon::Sky);
  back->setToolTip(QStringLiteral("Fermer la fenêtre (Échap)"));
  connect(back, &QPushButton::clicked, this, &QWidget::close);

  auto* row = new QHBoxLayout(foot);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(Tw(kButtonsGap));
  // The stretch comes first and pushes the three buttons to the right.
  row->addStretch(1);
  row->addWidget(print);
  row->addWidget(help);
  row->addWidget(back);
  return foot;
}

void CielDuJour::Open(DayNumber day, const SkyPlace& place, const std::string& zone) {
  place_ = place;
  zone_ = zone;
  // Set before ShowSky, which reads it to decide whether the arrows are enabled.
  computed_ = true;
  // A day out of range is brought to the nearest bound, so a date in 4001 opens on 31 December
  // 4000. StepDay, by contrast, stays where it is.
  ShowSky(ComputeSkyDay(std::clamp(day, kFirstDay, kLastDay), place_, zone_));
}

void CielDuJour::ShowSky(SkyDay sky) {
  sky_ = std::move(sky);
  title_->setText(FromUtf8(sky_.title));
  heading_->setText(FromUtf8(sky_.heading));
  clockNote_->setText(FromUtf8(sky_.clockNote));
  // Hidden when empty, so that no blank line is left under the heading.
  clockNote_->setVisible(!sky_.clockNote.empty());
  // Strict comparisons: on 1 January of year 0 there is no day before to go to, and on 31 December
  // 4000 none after.
  previous_->setEnabled(computed_ && sky_.day > kFirstDay);
  next_->setEnabled(computed_ && sky_.day < kLastDay);
  ShowSections();
}

void CielDuJour::ShowSections() {
  // The frames of the day before go: the next day may have another number
  // of sections (an eclipse) and of lines.
  for (QGroupBox* frame : frames_) delete frame;
  // Both lists are emptied at once, as their pointers are now dangling: the labels were children
  // of the frames and went with them. ChooseColours walks these lists.
  frames_.clear();
  labels_.clear();
  for (QVBoxLayout* column : columns_)
    while (QLayoutItem* item = column->takeAt(0)) delete item;  // the stretch left under the frames
  // Each frame goes under the shorter column, so Soleil and Lune head the
  // two columns and the window is no taller than it needs.
  std::array<int, 2> height{};
  // The frame's title bold; its lines in the window's plain face (set so,
  // or they would take the frame's bold).
  QFont bold = font();
  bold.setBold(true);
  QFont plain = font();
  plain.setBold(false);
  for (std::size_t i = 0; i < sky_.sections.size(); ++i) {
    const SkySection& section = sky_.sections[i];
    auto* frame = new QGroupBox(FromUtf8(section.title), sections_);
    frame->setObjectName(QStringLiteral("Section%1").arg(i + 1));
    frame->setFont(bold);
    auto* lines = new QGridLayout(frame);
    lines->setHorizontalSpacing(Tw(kColumnGap));
    lines->setVerticalSpacing(Tw(kLineGap));
    // Measured in the plain face the texts are given below; the frame's bold would give too wide a
    // column.
    const QFontMetrics metrics(plain);
    int widest = Tw(kTextColumnLeast);
    for (const SkyLine& line : section.lines)
      widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(line.text)) + 2);
    // The column follows the longest text between the two bounds. In twips, a longest text of 900
    // gives 1500, one of 3000 gives about 3000, and one of 6000 gives 4650 and wraps.
    lines->setColumnMinimumWidth(1, std::min(widest, Tw(kTextColumnMost)));
    lines->setColumnStretch(1, 1);
    int row = 0;
    for (const SkyLine& line : section.lines) {
      auto* label = PlainLabel(frame, "Etiquette");
      label->setText(FromUtf8(line.label));
      label->setFont(plain);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      auto* text = PlainLabel(frame, "Texte");
      text->setText(FromUtf8(line.text));
      text->setFont(plain);
      text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      text->setWordWrap(true);
      // Lets the user select a text with the mouse and copy it.
      text->setTextInteractionFlags(Qt::TextSelectableByMouse);
      // Said as one: "Lever : 06:12".
      text->setAccessibleName(label->text() + QStringLiteral(" : ") + text->text());
      lines->addWidget(label, row, 0);
      lines->addWidget(text, row, 1);
      labels_.push_back(label);
      ++row;
    }
    // The empty row after the last line takes any spare height, so the lines stay together at the
    // top of the frame.
    lines->setRowStretch(row, 1);
    // A tie goes to the left column. With frames 120, 90, 60 and 50 high: the first goes left
    // (120), the second right (90), the third right as 90 is less than 120 (150), the fourth left
    // as 150 is not less than 120 (170).
    const std::size_t column = height[1] < height[0] ? 1 : 0;
    columns_[column]->addWidget(frame);
    // Asked for once the lines are in the layout; before that the hint would not count them. The
    // gaps between frames are not added.
    height[column] += frame->sizeHint().height();
    frames_.push_back(frame);
  }
  // Keeps the frames at the top of the shorter column instead of stretching them. It is the item
  // taken out at the next rebuild.
  for (QVBoxLayout* column : columns_) column->addStretch(1);
  // The frames and labels are new and have none of the colours set for the day before.
  ChooseColours();
}

void CielDuJour::ChooseColours() {
  // The colours are chosen against the window's present ground, so they must be chosen again when
  // the palette changes.
  const QColor ground = palette().color(QPalette::Window);
  QPalette titlePalette = title_->palette();
  titlePalette.setColor(QPalette::WindowText, ReadableOn(kNavy, ground));
  title_->setPalette(titlePalette);
  for (QGroupBox* frame : frames_) {
    QPalette p = frame->palette();
    // Colours the frame's title, but a palette set on a frame passes down to its children: the
    // texts below and the labels after this loop are therefore each given their own colour.
    p.setColor(QPalette::WindowText, ReadableOn(kNavy, ground));
    frame->setPalette(p);
    // The lines inside keep the window's own text colour.
    for (QLabel* text : frame->findChildren<QLabel*>(QStringLiteral("Texte"))) {
      QPalette t = text->palette();
      t.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
      text->setPalette(t);
    }
  }
  const QColor quiet = ReadableOn(kTownText, ground);
  for (QLabel* label : labels_) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, quiet);
    label->setPalette(p);
  }
  QPalette note = clockNote_->palette();
  note.setColor(QPalette::WindowText, quiet);
  clockNote_->setPalette(note);
}

void CielDuJour::StepDay(int days) {
  // The page keys reach this even with the arrows disabled, and without Open there is no place or
  // zone to compute with.
  if (!computed_) return;
  const DayNumber target = sky_.day + days;
  // Checked here as well as in ShowSky, since disabling the arrows does not stop the shortcuts:
  // Page Down on 31 December 4000 leaves the day as it is.
  if (target < kFirstDay || target > kLastDay) return;
  ShowSky(ComputeSkyDay(target, place_, zone_));
}

void CielDuJour::PreviousDay() { StepDay(-1); }
void CielDuJour::NextDay() { StepDay(1); }

void CielDuJour::Print() {
  // The lambda holds its own copy, so the page can be laid out for any paper size it is handed and
  // stays on this day even if the window moves to another.
  const SkyDay sky = sky_;
  ShowPrintPreview(this, FromUtf8(sky.title),
                   [sky](const print::PageSize& size) { return print::LayOutSkyDay(sky, size); });
}

void CielDuJour::keyPressEvent(QKeyEvent* event) {
  // A key that AnswerWindowKeys does not take goes on to the usual handling, so it is not lost.
  if (!AnswerWindowKeys(*this, event, [this] { emit helpRequested(); })) QWidget::keyPressEvent(event);
}

}  // namespace orv::gui
