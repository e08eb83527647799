/*
 * Lays out and runs a fixed-size window that shows the Orthodox Easter of one year, the Catholic
 * one, the days between them and the Orthodox movable feasts. The constructor builds the frames
 * once and keeps pointers to the widgets whose content changes. From then on Open, YearChosen and
 * CalendarChosen all end in Compute, which asks the engine for a complete view of annee_ and has
 * Show copy it into the widgets. The year in annee_ is the last one accepted, and Return hands it
 * back through the returned signal. The radio buttons are both input and output: Compute reads
 * them, and Show may set them from the engine's answer.
 */
#include "russe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clock.h"
#include "tool_icons.h"
#include "twips.h"
#include "palette.h"
#include "plain_text.h"
#include "font_families.h"
#include "contrast.h"
#include "follow_palette.h"

namespace orv::gui {
namespace {

// The window cannot be resized, so height added to a gap or margin below is taken from the feasts
// frame, the one part that stretches vertically.
constexpr int kWidthTwips = 13980;
constexpr int kHeightTwips = 9750;

// Sizes and gaps of the layout, in twips.
constexpr QSize kCrossTwips(2700, 3150);   // the Orthodox cross, Image1
constexpr QSize kButtonTwips(1875, 540);   // "Infos" and "&Retour", at least
constexpr Margins kMargins{240, 120, 240, 180};
constexpr int kPartsGap = 150;             // between the window's parts
constexpr int kTopColumnsGap = 240, kTopRowsGap = 120;
constexpr int kButtonsGap = 180;
constexpr int kFrameGap = 120;             // between the lines of a frame
constexpr int kYearBoxWidth = 1800;        // Combo1
constexpr int kDaysBetweenWidth = 1200;    // the days between the two Easters, at most
constexpr Margins kSheetMargins{240, 120, 240, 120};
constexpr int kColumnsGap = 60;            // between the names and the dates of the feasts
constexpr int kOptionsGap = 600;           // between "Calendrier Julien" and "Calendrier Grégorien"
// A year typed in the box: the years of the main window.
constexpr int kFirstTypedYear = 0;
// Both bounds are inclusive and serve twice, in the box's validator and in the check made by
// YearChosen.
constexpr int kLastTypedYear = 4000;


// A column of the feast list as the engine builds it: lines opened by CR LF.
QString ColumnText(const std::string& column) {
  // The pairs are replaced first, so that the opening one is a single character when it is
  // dropped: "\r\nA\r\nB" becomes "\nA\nB", then "A\nB". Without the removal each column would
  // start with a blank line.
  QString text = FromUtf8(column);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);
  return text;
}

// Builds a read-only result box. Click focus lets the user select and copy the date while keeping
// the box out of the Tab order.
QLineEdit* DateBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignCenter);
  box->setFocusPolicy(Qt::ClickFocus);
  SetReadableColour(box, QPalette::Text, kOrthodoxDate, QPalette::Base);
  return box;
}

// Word wrap lets a long sentence take a second line instead of widening its frame, and plain text
// keeps Qt from reading the content as markup.
QLabel* Note(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  SetReadableColour(label, QPalette::WindowText, kOrthodoxNote);
  return label;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromLatin1(name));
  return frame;
}

// Image1: the eight-pointed cross of the toolbar, large, on a soft halo.
class CrossPicture : public QWidget {
 public:
  explicit CrossPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(Tw(kCrossTwips.width()), Tw(kCrossTwips.height()));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The halo and the cross are both sized from this inset rectangle. In a widget of 180 by 210
    // pixels it is 164 by 194, so the halo is 164 across and the cross has a side of 131 (0.8 of
    // 164, cut to an integer).
    const QRectF r = QRectF(rect()).adjusted(8, 8, -8, -8);
    QRadialGradient halo(r.center(), r.width() / 2);
    halo.setColorAt(0, QColor(0xff, 0xf1, 0xc8));
    // Same colour with zero alpha, so the halo fades into whatever ground the window has, light or
    // dark.
    halo.setColorAt(1, QColor(0xff, 0xf1, 0xc8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
    const int side = static_cast<int>(std::min(r.width(), r.height()) * 0.8);
    // The side is in logical pixels; passing the screen's ratio gets a pixmap with enough real
    // pixels to stay sharp on a scaled display.
    const QPixmap cross = MakeToolIcon(ToolIcon::Orthodox).pixmap(QSize(side, side), devicePixelRatioF());
    p.drawPixmap(QPointF(r.center().x() - side / 2.0, r.center().y() - side / 2.0), cross);
  }
};

}  // namespace

QSize Russe::DesignSize() { return {Tw(kWidthTwips), Tw(kHeightTwips)}; }

Russe::Russe(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Russe"));
  setWindowTitle(QStringLiteral("La Pâques orthodoxe (Russe)"));
  setWindowIcon(MakeToolIcon(ToolIcon::Orthodox));
  // A fixed window with a title and no close, minimise or maximise box:
  // "&Retour" leaves it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(DesignSize());
  // Set before any child is built: the footer copies this font to derive its own, and the notes'
  // minimum height is measured from the font they inherit.
  setFont(DesignFamilyFont(QStringLiteral("Arial"), 9.75, true));

  auto* infos = new QPushButton(MakeToolIcon(ToolIcon::Help), QStringLiteral("&Infos"), this);
  infos->setObjectName(QStringLiteral("Command1"));
  infos->setIconSize(QSize(22, 22));
  infos->setMinimumSize(Tw(kButtonTwips.width()), Tw(kButtonTwips.height()));
  connect(infos, &QPushButton::clicked, this, &Russe::helpRequested);
  auto* retour = new QPushButton(MakeToolIcon(ToolIcon::Orthodox), QStringLiteral("&Retour"), this);
  retour->setObjectName(QStringLiteral("Command2"));
  retour->setIconSize(QSize(22, 22));
  retour->setMinimumSize(Tw(kButtonTwips.width()), Tw(kButtonTwips.height()));
  connect(retour, &QPushButton::clicked, this, &Russe::Return);

  footer_ = new QLabel(this);
  footer_->setObjectName(QStringLiteral("Label17"));
  footer_->setTextFormat(Qt::PlainText);
  footer_->setAlignment(Qt::AlignCenter);
  footer_->setWordWrap(true);
  {
    QFont small = font();
    small.setBold(false);
    small.setPointSize(9);
    footer_->setFont(small);
  }

  auto* top = new QGridLayout;
  top->setHorizontalSpacing(Tw(kTopColumnsGap));
  top->setVerticalSpacing(Tw(kTopRowsGap));
  // The Easter frame and the picture span both rows, with the year above the Catholic frame
  // between them. Only the first two columns stretch, 5 to 6; the picture's column stays at its
  // fixed width.
  top->addWidget(createEasterFrame(), 0, 0, 2, 1);
  top->addWidget(createYearFrame(), 0, 1);
  top->addWidget(createCatholicFrame(), 1, 1);
  top->addWidget(createPicture(), 0, 2, 2, 1, Qt::AlignCenter);
  top->setColumnStretch(0, 5);
  top->setColumnStretch(1, 6);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(Tw(kButtonsGap));
  bottom->addWidget(footer_, 1);
  bottom->addWidget(infos);
  bottom->addWidget(retour);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MarginsOf(kMargins));
  layout->setSpacing(Tw(kPartsGap));
  layout->addLayout(top);
  layout->addWidget(createFeastsFrame(), 1);
  layout->addLayout(bottom);

  // Tab in reading order: the year, the calendar, then the buttons below.
  setTabOrder(yearBox_, julianOption_);
  setTabOrder(julianOption_, gregorianOption_);
  setTabOrder(gregorianOption_, infos);
  setTabOrder(infos, retour);
}

QGroupBox* Russe::createEasterFrame() {
  QGroupBox* frame1 = Frame(this, "Frame1", "La Pâques russe");
  QGroupBox* frame2 = Frame(frame1, "Frame2", "Dans le calendrier julien");
  julianNote_ = Note(frame2, "Labeljulien");
  julianDate_ = DateBox(frame2, "Text3");
  auto* l2 = new QVBoxLayout(frame2);
  l2->addWidget(julianNote_);
  l2->addWidget(julianDate_);

  gregorianFrame_ = Frame(frame1, "Frame3", "Dans le calendrier grégorien");
  gregorianNote_ = Note(gregorianFrame_, "Labelgregorien");
  gregorianDate_ = DateBox(gregorianFrame_, "Text4");
  auto* l3 = new QVBoxLayout(gregorianFrame_);
  l3->addWidget(gregorianNote_);
  l3->addWidget(gregorianDate_);
  // Before 1583 the Gregorian frame is hidden; the Julian one keeps its place.
  QSizePolicy keep = gregorianFrame_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  // sizePolicy() returns a copy, so the changed policy has to be set back to take effect.
  gregorianFrame_->setSizePolicy(keep);

  // Room for two lines in each note whatever the year says, so that nothing
  // moves from one year to the next.
  for (QLabel* note : {julianNote_, gregorianNote_})
    note->setMinimumHeight(2 * note->fontMetrics().lineSpacing());

  auto* l1 = new QVBoxLayout(frame1);
  l1->setSpacing(Tw(kFrameGap));
  l1->addWidget(frame2);
  l1->addWidget(gregorianFrame_);
  l1->addStretch();
  return frame1;
}

QGroupBox* Russe::createYearFrame() {
  QGroupBox* frame6 = Frame(this, "Frame6", "Année à choisir");
  yearBox_ = new QComboBox(frame6);
  yearBox_->setObjectName(QStringLiteral("Combo1"));
  yearBox_->setAccessibleName(QStringLiteral("Année"));
  yearBox_->setEditable(true);
  // Without this, Enter on a typed year that is not listed would add it to the list.
  yearBox_->setInsertPolicy(QComboBox::NoInsert);
  yearBox_->setMaxVisibleItems(20);
  // The line edit emits returnPressed only for text its validator accepts, so Enter on an empty
  // box does not reach YearChosen.
  yearBox_->lineEdit()->setValidator(new QIntValidator(kFirstTypedYear, kLastTypedYear, yearBox_));
  yearBox_->setToolTip(QStringLiteral("Choisissez une année dans la liste, ou tapez-la puis Entrée"));
  yearBox_->lineEdit()->setAccessibleName(QStringLiteral("Année"));
  // Lets the view measure one item and reuse its size for the whole list of years.
  if (auto* view = qobject_cast<QListView*>(yearBox_->view())) view->setUniformItemSizes(true);
  QStringList years;
  for (int y = kFirstListedYear; y <= kLastListedYear; ++y) years << QString::number(y);
  yearBox_->addItems(years);
  // activated comes from a user's choice only, so setting the index from Open does not start a
  // second computation.
  connect(yearBox_, &QComboBox::activated, this,
          [this](int index) { YearChosen(yearBox_->itemText(index)); });
  // A typed year need not be in the list, so the text is read here and not an item's index.
  connect(yearBox_->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { YearChosen(yearBox_->currentText()); });
  yearBox_->setFixedWidth(Tw(kYearBoxWidth));
  auto* l = new QHBoxLayout(frame6);
  l->addWidget(yearBox_, 0, Qt::AlignCenter);
  return frame6;
}

QGroupBox* Russe::createCatholicFrame() {
  QGroupBox* frame7 = Frame(this, "Frame7", "La Pâques catholique en France");
  catholicCalendar_ = Note(frame7, "Label2");
  catholicDate_ = DateBox(frame7, "Text2");
  auto* label1 = Note(frame7, "Label1");
  label1->setText(QStringLiteral("Nombre de jours entre les deux fêtes"));
  daysBetween_ = DateBox(frame7, "Text1");
  daysBetween_->setMaximumWidth(Tw(kDaysBetweenWidth));
  auto* l = new QGridLayout(frame7);
  l->addWidget(catholicCalendar_, 0, 0);
  l->addWidget(catholicDate_, 1, 0);
  l->addWidget(label1, 2, 0);
  l->addWidget(daysBetween_, 3, 0, Qt::AlignHCenter);
  return frame7;
}

QGroupBox* Russe::createFeastsFrame() {
  QGroupBox* frame5 = Frame(this, "Frame5", "Les fêtes mobiles orthodoxes Russes");
  julianOption_ = new QRadioButton(QStringLiteral("Calendrier Julien"), frame5);
  julianOption_->setObjectName(QStringLiteral("Option1"));
  gregorianOption_ = new QRadioButton(QStringLiteral("Calendrier Grégorien"), frame5);
  gregorianOption_->setObjectName(QStringLiteral("Option2"));
  gregorianOption_->setChecked(true);
  // clicked, unlike toggled, is not emitted by setChecked, so Show can select a button without
  // calling back into Compute.
  connect(julianOption_, &QRadioButton::clicked, this, &Russe::CalendarChosen);
  connect(gregorianOption_, &QRadioButton::clicked, this, &Russe::CalendarChosen);

  // The two columns on a sheet: names right-aligned against their dates.
  auto* sheet = new QFrame(frame5);
  sheet->setObjectName(QStringLiteral("Text5"));
  // A plain frame does not paint its Window colour by itself; the ground set below would not show
  // without this.
  sheet->setAutoFillBackground(true);
  sheet->setFrameShape(QFrame::StyledPanel);
  feastNames_ = new QLabel(sheet);
  feastNames_->setObjectName(QStringLiteral("Text5_0"));
  feastNames_->setTextFormat(Qt::PlainText);
  feastNames_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  feastNames_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  feastDates_ = new QLabel(sheet);
  feastDates_->setObjectName(QStringLiteral("Text5_1"));
  feastDates_->setTextFormat(Qt::PlainText);
  feastDates_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  feastDates_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Cream with black names as designed; under a dark palette the palette's
  // own text ground, the dates' dark blue made light.
  FollowPalette(sheet, [this, sheet] {
    // Read from the parent, because the sheet's own palette already carries the colours set by an
    // earlier run of this function.
    const QPalette natural = sheet->parentWidget()->palette();
    const bool dark = IsDarkGround(natural.color(QPalette::Base));
    QPalette pal = sheet->palette();
    pal.setColor(QPalette::Window, dark ? natural.color(QPalette::Base) : QColor(0xfd, 0xfc, 0xf7));
    pal.setColor(QPalette::WindowText, dark ? natural.color(QPalette::Text) : QColor(Qt::black));
    sheet->setPalette(pal);
    QPalette datePal = feastDates_->palette();
    // Judged against the ground just put into pal, so this has to follow the choice of the Window
    // colour. The names get no colour of their own and inherit the sheet's.
    datePal.setColor(QPalette::WindowText, ReadableOn(kOrthodoxDate, pal.color(QPalette::Window)));
    feastDates_->setPalette(datePal);
  });
  auto* columns = new QHBoxLayout(sheet);
  columns->setContentsMargins(MarginsOf(kSheetMargins));
  columns->setSpacing(Tw(kColumnsGap));
  // Spare width is shared 2 to 3, which puts the columns a little left of centre: of 500 spare
  // pixels, 200 go left and 300 right.
  columns->addStretch(2);
  columns->addWidget(feastNames_);
  columns->addWidget(feastDates_);
  columns->addStretch(3);

  auto* options = new QHBoxLayout;
  options->setSpacing(Tw(kOptionsGap));
  options->addStretch();
  options->addWidget(julianOption_);
  options->addWidget(gregorianOption_);
  options->addStretch();
  auto* l = new QVBoxLayout(frame5);
  l->addLayout(options);
  l->addWidget(sheet, 1);
  return frame5;
}

QWidget* Russe::createPicture() { return new CrossPicture(this); }

// Loads a year and fills the widgets, but does not make the window visible; that is left to the
// caller. The year is taken as given, as the range check applies only to years chosen in the box.
void Russe::Open(int annee) {
  annee_ = annee;
  const QSignalBlocker quiet(yearBox_);
  const int index = yearBox_->findText(QString::number(annee));
  // findText gives -1 for a year outside the list, which clears the box; the edit text is
  // therefore set after the index, so that such a year is still displayed.
  yearBox_->setCurrentIndex(index);
  yearBox_->setEditText(QString::number(annee));
  Compute();
}

void Russe::YearChosen(const QString& text) {
  bool ok = false;
  const int year = text.trimmed().toInt(&ok);
  // ok has to be tested as well as the range: toInt returns 0 on failure, and 0 is an accepted
  // year. "4001" or "abc" leaves annee_ untouched and computes nothing.
  if (!ok || year < kFirstTypedYear || year > kLastTypedYear) {
    // Not a year of the calendar: the box shows the year shown below again.
    yearBox_->setEditText(QString::number(annee_));
    return;
  }
  annee_ = year;
  Compute();
}

// Needs no argument for which button was clicked, since Compute reads the state of the Gregorian
// one.
void Russe::CalendarChosen() { Compute(); }

// Replaces the whole of view_ from the year, the selected calendar and the current date, then
// displays it, so no widget keeps a text from the previous year.
void Russe::Compute() {
  view_ = ComputeOrthodoxView(annee_, gregorianOption_->isChecked(), CurrentDate());
  Show();
}

// Copies view_ into the widgets and computes nothing. It is distinct from QWidget::show() and does
// not affect the window's own visibility.
void Russe::Show() {
  julianNote_->setText(FromUtf8(view_.labelJulien));
  julianDate_->setText(FromUtf8(view_.julianEasterText));
  // setText leaves the cursor at the end, which would scroll a date longer than its box; this
  // brings its beginning back into view.
  julianDate_->setCursorPosition(0);
  gregorianNote_->setText(FromUtf8(view_.labelGregorien));
  gregorianDate_->setText(FromUtf8(view_.gregorianEasterText));
  gregorianFrame_->setVisible(view_.frame3Visible);
  catholicCalendar_->setText(FromUtf8(view_.label2));
  catholicDate_->setText(FromUtf8(view_.text2));
  daysBetween_->setText(FromUtf8(view_.text1));
  // Hiding the button does not uncheck it; the selection changes only through the flags handled
  // next.
  gregorianOption_->setVisible(view_.option2Visible);
  {
    // The engine's selection replaces the user's, and the next Compute reads it back. The two
    // buttons share a parent and exclude each other, so checking one unchecks the other; if
    // neither flag is set, the selection stays as it was.
    const QSignalBlocker q1(julianOption_), q2(gregorianOption_);
    if (view_.julianDatesSelected) julianOption_->setChecked(true);
    if (view_.gregorianDatesSelected) gregorianOption_->setChecked(true);
  }
  feastNames_->setText(ColumnText(view_.text5Names));
  feastDates_->setText(ColumnText(view_.text5Dates));
  footer_->setText(FromUtf8(view_.footer));
}

// Hides first, so the receiver of the signal finds this window already gone. The year sent is the
// last accepted one, not a text typed without Enter.
void Russe::Return() {
  hide();
  emit returned(annee_);
}

void Russe::closeEvent(QCloseEvent* event) {
  // A close from the window manager leaves as "&Retour" does.
  if (isVisible()) {
    // Ignoring the event stops Qt's own close, leaving Return to hide the window and send the
    // year.
    event->ignore();
    Return();
    return;
  }
  // Reached when the window is already hidden: the close goes through and no year is sent again.
  event->accept();
}

// Receives the keys that the focused child leaves unhandled. Escape acts as "&Retour" does, and
// other keys keep their default treatment.
void Russe::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Return();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orv::gui
