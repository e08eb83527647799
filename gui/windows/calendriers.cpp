#include "calendriers.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "clock.h"
#include "correspondence/hebrew_today.h"
#include "tool_icons.h"
#include "twips.h"
#include "palette.h"
#include "plain_text.h"
#include "fonts.h"
#include "contrast.h"
#include "follow_palette.h"
#include "world_calendars_group.h"

namespace orv::gui {
namespace {

constexpr int kWidthTwips = 13980;
// As tall as the main window, so that it fits wherever the main window fits
// (the program shrinks its scale to the main window on small screens).
constexpr int kHeightTwips = 9465;
// The notes and today's calendars take the right part of the window; the
// rows stop short of them.
constexpr int kNotesLeft = 9150;
constexpr int kRowsRight = kNotesLeft - 120;
constexpr int kRightMargin = 240;  // the notes and the buttons from the window's right edge

// Where the fixed parts stand, in twips from the window's top left.
namespace place {
constexpr Place kEntryFrame{150, 120, kRowsRight - 150, 1860};  // Shape1
constexpr int kCaptionTop = 230, kCaptionHeight = 270;  // Label1, Label2 over their boxes
constexpr int kUpTop = 520, kDownTop = 1125;            // the arrows, centred over their boxes
constexpr QSize kArrow(480, 240);
constexpr int kBoxTop = 765, kBoxHeight = 345;          // Tdate(i), Text1
constexpr Place kCalcul{6600, 600, 1800, 690};          // Command1
constexpr Place kWeekdayBefore{450, 1500, 1200, 330};   // "C'est un..."
constexpr Place kWeekday{1650, 1485, 1500, 360};        // Label4
constexpr Place kWeekdayAfter{3300, 1500, 2400, 330};   // "Pour tout le monde."
constexpr Place kNotesTitle{kNotesLeft, 150, kWidthTwips - kNotesLeft - kRightMargin, 420};  // Label3
// Text3 from its top down to today's calendars, which stand above the buttons.
constexpr int kNotesTop = 630;
constexpr int kNotesWidth = kWidthTwips - kNotesLeft - kRightMargin;
constexpr int kGroupGap = 120;   // today's calendars above the buttons
constexpr int kNotesGap = 90;    // the notes above today's calendars
// Frame1 over the lower part of the notes.
constexpr int kLegendLeft = kNotesLeft + 600, kLegendWidth = 3120, kLegendHeight = 1620, kLegendLift = 60;
constexpr Margins kLegendMargins{180, 90, 180, 90};
// The buttons' row along the bottom.
constexpr int kButtonsHeight = 660, kButtonsGap = 90;
constexpr int kButtonsTop = kHeightTwips - 120 - kButtonsHeight;
}  // namespace place


// A text colour of the design, made readable where the palette is dark.
void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  SetReadableColour(w, role, c, role == QPalette::Text ? QPalette::Base : QPalette::Window);
}

// The options stand where their calendars' rows (kCalendars) place them,
// the Hebrew one below them all; cal(i) is the calendar of row i.
constexpr int kOptionLeft = 330;
constexpr int kOptionHeight = 255;
constexpr ScreenPlace kHebrewPlace{8970};
constexpr int kHebrewTop = kHebrewPlace.top;
// The Hebrew option's button id, after those of the calendars (0..21).
constexpr int kHebrewButton = kCalendarCount;
// LabelJJ, right of the Hebrew option, on its line.
constexpr int kJulianDayLabelLeft = 2085;

// The column of options keeps its order and its gaps but is drawn nine
// tenths as tall from the first option down, so that it ends above the
// buttons.
constexpr int kFirstOptionTop = 2145;
constexpr int Compressed(int top) { return kFirstOptionTop + (top - kFirstOptionTop) * 9 / 10; }
static_assert(Compressed(kHebrewTop) + kOptionHeight < place::kButtonsTop - 60);

// The rank legend: the six ranks in their colours, as the rows show them.
QFrame* MakeLegend(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: %1; border: 1px solid %2;"
                                      " border-radius: 6px; }")
                           .arg(Css(kLegendGround), Css(kLegendBorder)));
  auto* box = new QVBoxLayout(frame);
  box->setContentsMargins(MarginsOf(place::kLegendMargins));
  box->setSpacing(0);
  for (FeastRank rank : {FeastRank::kSPp, FeastRank::kSPs, FeastRank::kSS, FeastRank::kST, FeastRank::kSQ,
                         FeastRank::kV}) {
    const RankStyle s = RankStyleOf(rank);
    auto* l = new QLabel(FromUtf8(FeastRankName(rank)), frame);
    l->setObjectName(QStringLiteral("Label5"));
    l->setFont(ArialFont(9, s.bold));
    SetColour(l, QPalette::WindowText, QColor(s.r, s.g, s.b));
    box->addWidget(l);
  }
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->hide();
  return frame;
}

}  // namespace

// --- StepArrow --------------------------------------------------------------

StepArrow::StepArrow(Qt::ArrowType arrow, QWidget* parent) : QToolButton(parent), up_(arrow == Qt::UpArrow) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void StepArrow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // A small triangle, purple like the frame around the boxes, darker when
  // pointed at or pressed.
  const QColor colour = isDown() ? QColor(80, 0, 80) : underMouse() ? QColor(150, 40, 150) : QColor(128, 0, 128, 190);
  const QRectF r = QRectF(rect()).adjusted(width() * 0.3, height() * 0.2, -width() * 0.3, -height() * 0.2);
  QPolygonF triangle;
  if (up_)
    triangle << QPointF(r.center().x(), r.top()) << r.bottomRight() << r.bottomLeft();
  else
    triangle << r.topLeft() << r.topRight() << QPointF(r.center().x(), r.bottom());
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(triangle);
}

void StepArrow::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  emit doubleClicked();
}

// --- Calendriers ------------------------------------------------------------

Calendriers::Calendriers(int mainYear, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Calendriers"));
  setWindowTitle(QStringLiteral("Calendriers"));
  setWindowIcon(MakeToolIcon(ToolIcon::Correspondence));
  // Fixed size, no minimise, maximise or close box: "&Retour" leaves it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(Tw(kWidthTwips), Tw(kHeightTwips));
  setMouseTracking(true);

  createEntryArea();
  createOptions();
  createNotes();
  createLegend();
  createButtons();

  model_.Open(CurrentDate(), mainYear, HebrewToday().toStdString());
  render();

  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    move(r.center() - rect().center());
  }
}

void Calendriers::createEntryArea() {
  // The rounded purple frame around the date entry.
  auto* shape1 = new QFrame(this);
  shape1->setObjectName(QStringLiteral("Shape1"));
  shape1->setGeometry(RectOf(place::kEntryFrame));
  shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid %1; border-radius: 12px; }").arg(Css(kPurple)));
  shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Day, month, year, then the Julian Day, each with its caption above its
  // arrows and box.
  struct Column {
    const char* caption;
    int left, width;
  };
  const Column columns[] = {{"Jour", 450, 900}, {"Mois", 1500, 900}, {"Année", 2550, 1200}, {"Jour Julien", 4200, 1950}};
  for (int i = 0; i < 4; ++i) {
    const Column& c = columns[i];
    auto* caption = new QLabel(QString::fromUtf8(c.caption), this);
    caption->setObjectName(i < 3 ? QStringLiteral("Label1") : QStringLiteral("Label2"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(ArialFont(9));
    caption->setGeometry(RectOf({c.left, place::kCaptionTop, c.width, place::kCaptionHeight}));

    // Names for the screen readers: the arrows and boxes show no word.
    auto* up = new StepArrow(Qt::UpArrow, this);
    up->setObjectName(QStringLiteral("Plus"));
    up->setAccessibleName(QStringLiteral("%1 plus un").arg(QString::fromUtf8(c.caption)));
    up->setToolTip(QStringLiteral("Plus un (double clic : plus trois)"));
    const int arrowLeft = c.left + c.width / 2 - place::kArrow.width() / 2;
    up->setGeometry(RectOf({arrowLeft, place::kUpTop, place::kArrow.width(), place::kArrow.height()}));
    auto* down = new StepArrow(Qt::DownArrow, this);
    down->setObjectName(QStringLiteral("Moins"));
    down->setAccessibleName(QStringLiteral("%1 moins un").arg(QString::fromUtf8(c.caption)));
    down->setToolTip(QStringLiteral("Moins un (double clic : moins trois)"));
    down->setGeometry(RectOf({arrowLeft, place::kDownTop, place::kArrow.width(), place::kArrow.height()}));
    plus_[static_cast<std::size_t>(i)] = up;
    moins_[static_cast<std::size_t>(i)] = down;
    connect(up, &StepArrow::clicked, this, [this, i] { Step(i, 1); });
    connect(up, &StepArrow::doubleClicked, this, [this, i] { Step(i, 2); });
    connect(down, &StepArrow::clicked, this, [this, i] { Step(i, -1); });
    connect(down, &StepArrow::doubleClicked, this, [this, i] { Step(i, -2); });

    auto* box = new QLineEdit(this);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(ArialFont(10));
    box->setGeometry(RectOf({c.left, place::kBoxTop, c.width, place::kBoxHeight}));
    box->setAccessibleName(QString::fromUtf8(c.caption));
    if (i < 3) {
      box->setObjectName(QStringLiteral("Tdate%1").arg(i));
      tdate_[static_cast<std::size_t>(i)] = box;
      connect(box, &QLineEdit::textEdited, this,
              [this, i](const QString& t) { model_.SetDateBox(i, t.toStdString()); });
    } else {
      box->setObjectName(QStringLiteral("Text1"));
      box->setToolTip(QStringLiteral("Double-cliquez pour calculer à partir du jour julien"));
      julianDayBox_ = box;
      connect(box, &QLineEdit::textEdited, this,
              [this](const QString& t) { model_.SetJulianDayText(t.toStdString()); });
      box->installEventFilter(this);
    }
    connect(box, &QLineEdit::returnPressed, this, &Calendriers::Calculate);
  }

  auto* calcul = new QPushButton(QStringLiteral("&Calcul"), this);
  calcul->setObjectName(QStringLiteral("Command1"));
  calcul->setIcon(MakeToolIcon(ToolIcon::Correspondence));
  calcul->setIconSize(QSize(24, 24));
  calcul->setFont(ArialFont(10, true));
  calcul->setGeometry(RectOf(place::kCalcul));
  calcul->setDefault(true);
  connect(calcul, &QPushButton::clicked, this, &Calendriers::Calculate);

  // "C'est un..." weekday "Pour tout le monde."
  auto* before = new QLabel(QStringLiteral("C'est un..."), this);
  before->setFont(ArialFont(9));
  before->setGeometry(RectOf(place::kWeekdayBefore));
  weekdayLabel_ = new QLabel(this);
  weekdayLabel_->setObjectName(QStringLiteral("Label4"));
  weekdayLabel_->setAlignment(Qt::AlignCenter);
  weekdayLabel_->setFont(ArialFont(9, true));
  weekdayLabel_->setFrameShape(QFrame::Box);
  FollowPalette(weekdayLabel_, [this] {
    // Red as designed, lighter on a dark window.
    const QColor ground = palette().color(QPalette::Window);
    weekdayLabel_->setStyleSheet(QStringLiteral("QLabel#Label4 { color: %1; border: 1px solid #8c8c8c;"
                                                " background: %2; }")
                                     .arg(Css(ReadableOn(kPureRed, ground)), Css(ground)));
  });
  weekdayLabel_->setGeometry(RectOf(place::kWeekday));
  auto* after = new QLabel(QStringLiteral("Pour tout le monde."), this);
  after->setFont(ArialFont(9));
  after->setGeometry(RectOf(place::kWeekdayAfter));
}

void Calendriers::createOptions() {
  // The rows' colours chosen again for a new palette.
  OnPaletteChange(this, [this] {
    for (int i = 0; i < kCalendarCount; ++i) renderRow(i);
  });
  options_ = new QButtonGroup(this);
  // Rounded frames around the Roman and Julian variants, and around the
  // Islamic calendars with the modern Muslim one.
  const std::pair<int, int> groups[] = {{4860, 6090}, {6795, 8235}};
  for (int g = 0; g < 2; ++g) {
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape2_%1").arg(g));
    const int top = Compressed(groups[g].first);
    shape->setGeometry(RectOf({place::kEntryFrame.left, top, kRowsRight - place::kEntryFrame.left,
                               Compressed(groups[g].second) - top}));
    FollowPalette(shape, [this, shape] { shape->setStyleSheet(GroupFrameSheet(shape->objectName(), palette().color(QPalette::Window))); });
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->lower();
  }

  for (const CalendarRow& calendar : kCalendars) {
    const int i = static_cast<int>(IndexOf(calendar.id));
    auto* option = new QRadioButton(FromUtf8(calendar.caption), this);
    option->setObjectName(QStringLiteral("cal%1").arg(i));
    option->setFont(ArialFont(9.75));
    const int width = calendar.place.width;
    option->setGeometry(Tw(kOptionLeft), Tw(Compressed(calendar.place.top)), Tw(width), Tw(kOptionHeight));
    if (calendar.colour == CaptionColour::kDarkBlue) SetColour(option, QPalette::WindowText, kDarkBlue);
    options_->addButton(option, i);
    cal_[static_cast<std::size_t>(i)] = option;

    auto* row = new QLabel(this);
    row->setObjectName(QStringLiteral("LabCal%1").arg(i));
    row->setFont(ArialFont(8.25));
    row->setTextFormat(Qt::PlainText);
    row->setMouseTracking(true);
    row->setCursor(Qt::PointingHandCursor);
    row->installEventFilter(this);
    const int left = kOptionLeft + width;
    row->setGeometry(Tw(left), Tw(Compressed(calendar.place.top)), Tw(kRowsRight - left), Tw(kOptionHeight));
    labCal_[static_cast<std::size_t>(i)] = row;
  }
  hebrewOption_ = new QRadioButton(QStringLiteral("Juif - Hébreu"), this);
  hebrewOption_->setObjectName(QStringLiteral("Option1"));
  hebrewOption_->setFont(ArialFont(9.75));
  hebrewOption_->setGeometry(Tw(kOptionLeft), Tw(Compressed(kHebrewTop)), Tw(kHebrewPlace.width), Tw(kOptionHeight));
  options_->addButton(hebrewOption_, kHebrewButton);

  labelJJ_ = new QLabel(this);
  labelJJ_->setObjectName(QStringLiteral("LabelJJ"));
  labelJJ_->setFont(ArialFont(9.75));
  labelJJ_->setTextFormat(Qt::PlainText);
  SetColour(labelJJ_, QPalette::WindowText, kDarkBlue);
  labelJJ_->setGeometry(RectOf({kJulianDayLabelLeft, Compressed(kHebrewTop), kRowsRight - kJulianDayLabelLeft,
                                 kOptionHeight}));
  labelJJ_->setCursor(Qt::PointingHandCursor);
  labelJJ_->installEventFilter(this);

  connect(options_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id == kHebrewButton)
      HebrewChosen();
    else
      CalendarChosen(id);
  });
}

void Calendriers::createNotes() {
  notesTitle_ = new QLabel(this);
  notesTitle_->setObjectName(QStringLiteral("Label3"));
  const QFont title = DesignFamilyFont(QStringLiteral("Comic Sans MS"), 11.25, true);
  notesTitle_->setFont(title);
  notesTitle_->setTextFormat(Qt::PlainText);
  SetColour(notesTitle_, QPalette::WindowText, kDarkBlue);
  notesTitle_->setGeometry(RectOf(place::kNotesTitle));

  notes_ = new QPlainTextEdit(this);
  notes_->setObjectName(QStringLiteral("Text3"));
  notes_->setAccessibleName(QStringLiteral("Notes sur le calendrier"));
  notes_->setReadOnly(true);
  notes_->setFrameShape(QFrame::NoFrame);
  notes_->setFont(ArialFont(9));
  notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  notes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  notes_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  notes_->setBackgroundRole(QPalette::Button);
  // On the buttons' grey, whatever the palette's.
  FollowPalette(notes_, [this] {
    QPalette pal = notes_->palette();
    pal.setColor(QPalette::Base, palette().color(QPalette::Button));
    notes_->setPalette(pal);
  });
  // Today's calendars under the notes, just above the buttons.
  world_ = new WorldCalendarsGroup(this);
  const int groupHeight = WorldCalendarsGroup::designHeight();
  const int groupTop = Tw(place::kButtonsTop - place::kGroupGap) - groupHeight;
  world_->setGeometry(Tw(kNotesLeft), groupTop, Tw(place::kNotesWidth), groupHeight);
  connect(world_, &WorldCalendarsGroup::rowActivated, this, [this](WorldCalendarId id) {
    model_.ShowWorldNotesOf(id);
    render();
  });

  notes_->setGeometry(Tw(kNotesLeft), Tw(place::kNotesTop), Tw(place::kNotesWidth),
                      groupTop - Tw(place::kNotesGap) - Tw(place::kNotesTop));
}

void Calendriers::createLegend() {
  legend_ = MakeLegend(this);
  legend_->setGeometry(Tw(place::kLegendLeft),
                       notes_->geometry().bottom() - Tw(place::kLegendHeight + place::kLegendLift),
                       Tw(place::kLegendWidth), Tw(place::kLegendHeight));
  legend_->resize(legend_->sizeHint().expandedTo(legend_->size()));
}

void Calendriers::createButtons() {
  struct Button {
    const char* name;
    const char* caption;
    ToolIcon icon;
    int width;
  };
  const Button buttons[] = {
      {"Command3", "&Aujourd'hui", ToolIcon::Today, 1710},
      {"Command5", "'&Pataphysique", ToolIcon::Pataphysics, 1860},
      {"Command4", "Calendrier &juif", ToolIcon::Hebrew, 2010},
      {"Command9", " &Musulman", ToolIcon::Muslim, 1560},
      {"Command2", "&Retour", ToolIcon::Correspondence, 1350},
  };
  int right = kWidthTwips - kRightMargin;
  int total = 0;
  for (const Button& b : buttons) total += b.width + place::kButtonsGap;
  int left = right - total + place::kButtonsGap;
  for (const Button& b : buttons) {
    auto* button = new QPushButton(MakeToolIcon(b.icon), QString::fromUtf8(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setIconSize(QSize(22, 22));
    button->setFont(ArialFont(9));
    button->setGeometry(RectOf({left, place::kButtonsTop, b.width, place::kButtonsHeight}));
    left += b.width + place::kButtonsGap;
    const QString name = QString::fromLatin1(b.name);
    if (name == QLatin1String("Command2")) {
      // Escape leaves as "&Retour" does.
      auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
      connect(escape, &QShortcut::activated, button, &QPushButton::click);
    }
    if (name == QLatin1String("Command3")) connect(button, &QPushButton::clicked, this, &Calendriers::GoToToday);
    if (name == QLatin1String("Command5")) {
      button->setToolTip(QStringLiteral("Pour l'ordre et la gloire éthernelle de la grande gidouille."));
      connect(button, &QPushButton::clicked, this, &Calendriers::openPataphysicalYear);
    }
    if (name == QLatin1String("Command4")) connect(button, &QPushButton::clicked, this, &Calendriers::openHebrewYear);
    if (name == QLatin1String("Command9")) connect(button, &QPushButton::clicked, this, &Calendriers::openMuslimYear);
    if (name == QLatin1String("Command2")) connect(button, &QPushButton::clicked, this, &QWidget::close);
  }
}

QString Calendriers::HebrewToday() const {
  return QString::fromStdString(HebrewDayAndMonthOf(CurrentDate()).value_or(std::string()));
}

void Calendriers::Calculate() {
  model_.Calculate();
  render();
}

void Calendriers::GoToToday() {
  model_.GoToToday(CurrentDate(), HebrewToday().toStdString());
  render();
}

void Calendriers::CalendarChosen(int index) {
  model_.SelectCalendar(kCalendars[static_cast<std::size_t>(index)].id);
  render();
}

void Calendriers::HebrewChosen() {
  emit openHebrewYear();
  model_.SelectHebrew();
  render();
}

void Calendriers::Step(int box, int delta) {
  model_.Step(box, delta);
  render();
}

void Calendriers::renderRow(int i) {
  QLabel* row = labCal_[static_cast<std::size_t>(i)];
  const CorrespondenceRow& r = model_.rows()[static_cast<std::size_t>(i)];
  const QString text = QString::fromStdString(r.text);
  QFont f = ArialFont(8.25, r.bold);
  row->setFont(f);
  if (r.style) {
    // Its colours on its white strip as designed; in a dark window, where
    // the strip stands out of dark rows, taken to 4.5:1 on the white.
    const double needed = IsDarkGround(palette().color(QPalette::Window)) ? 4.5 : 3.0;
    const QColor colour = ReadableOn(QColor(r.style->r, r.style->g, r.style->b), Qt::white, needed);
    row->setStyleSheet(QStringLiteral("QLabel { background: white; color: rgb(%1,%2,%3); }")
                           .arg(colour.red())
                           .arg(colour.green())
                           .arg(colour.blue()));
  }
  // A row longer than its room is cut with an ellipsis; the whole text is
  // in its tool tip. The pataphysical row's white ends with its text.
  const QFontMetrics fm(f);
  const int room = Tw(kRowsRight) - row->x();
  const QString shown = fm.horizontalAdvance(text) > room - 8 ? fm.elidedText(text, Qt::ElideRight, room - 8) : text;
  row->setText(shown);
  row->setToolTip(shown == text ? QString() : text.trimmed());
  row->resize(r.style ? std::min(room, fm.horizontalAdvance(shown) + 8) : room, row->height());
}

void Calendriers::render() {
  for (std::size_t i = 0; i < 3; ++i) {
    const QString t = QString::fromStdString(model_.dateBoxes()[i]);
    if (tdate_[i]->text() != t) tdate_[i]->setText(t);
  }
  const QString jd = QString::fromStdString(model_.julianDayText());
  if (julianDayBox_->text() != jd) julianDayBox_->setText(jd);
  weekdayLabel_->setText(QString::fromStdString(model_.weekdayText()));
  for (int i = 0; i < kCalendarCount; ++i) renderRow(i);
  world_->showRows(model_.worldRows());
  labelJJ_->setText(QString::fromStdString(model_.hebrewDateText()));
  notesTitle_->setText(QString::fromStdString(model_.notesTitle()));
  const QString notes = QString::fromStdString(model_.notesText());
  if (notes_->toPlainText() != notes) notes_->setPlainText(notes);
  const std::optional<CalendarId> selected = model_.selectedCalendar();
  if (QAbstractButton* b = options_->button(selected ? static_cast<int>(IndexOf(*selected)) : kHebrewButton))
    b->setChecked(true);
}

bool Calendriers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == julianDayBox_ && event->type() == QEvent::MouseButtonDblClick) {
    // Empties the date boxes, so that the next calculation starts from the
    // Julian Day.
    model_.ClearDateBoxes();
    render();
    return false;
  }
  if (watched == labelJJ_ && event->type() == QEvent::MouseButtonRelease) {
    model_.ShowHebrewNotes();
    render();
    return true;
  }
  for (int i = 0; i < kCalendarCount; ++i) {
    if (watched != labCal_[static_cast<std::size_t>(i)]) continue;
    if (event->type() == QEvent::MouseButtonRelease) {
      model_.ShowNotesOf(kCalendars[static_cast<std::size_t>(i)].id);
      render();
      return true;
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      legend_->setVisible(kCalendars[static_cast<std::size_t>(i)].arithmetic == CalendarArithmetic::kPataphysical);
      if (legend_->isVisible()) legend_->raise();
      return event->type() == QEvent::MouseMove;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Calendriers::mouseMoveEvent(QMouseEvent* event) {
  legend_->hide();
  QWidget::mouseMoveEvent(event);
}

void Calendriers::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    emit closed();
  }
  event->accept();
}

}  // namespace orv::gui
