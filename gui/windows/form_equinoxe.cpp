/*
 * Paints a chart of spring equinox dates and runs the dialog around it. DrawDrift checks the
 * current span and hands it to a DriftDrawer, then a zero-interval timer calls DrawSlice until the
 * drawer reports that it is done. The picture holds only a pointer to a drawing: the drawer's own
 * while years are being added, the window's drawing_ afterwards, so that pointer must be moved
 * before its target goes. The arrows shift the span and redraw, while typing a length only changes
 * the span for the next arrow press.
 */
#include "form_equinoxe.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "tool_icons.h"
#include "twips.h"
#include "palette.h"
#include "contrast.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

// These distances are in twips, 1440 to the inch, and go through Tw() before they reach a layout.
// At 96 pixels to the inch, 315 twips make 21 pixels.
constexpr int kPictureLeftTwips = 315;
constexpr int kPictureTopTwips = 105;
constexpr int kBottomTwips = 150;      // below the controls under the picture
constexpr int kPictureToControls = 150;
constexpr int kControlsGap = 90;       // between the controls of the bottom row
// Each slice of the drawing runs for about this long before the window
// takes its events again.
constexpr int kSliceMilliseconds = 30;

QColor ColourOf(const drift::Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

DriftPicture::DriftPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Picture1"));
  setFixedSize(Tw(static_cast<int>(drift::kPictureWidth)), Tw(static_cast<int>(drift::kPictureHeight)));
  // Qt no longer clears the widget before a paint, so paintEvent has to fill the whole rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Keeps the pointer, not a copy: the caller owns the drawing and must point the picture elsewhere
// before destroying it. Null is allowed and leaves only the day grid and the fixed texts.
void DriftPicture::setDrawing(const drift::Drawing* drawing) {
  drawing_ = drawing;
  update();
}

QColor DriftPicture::ground() const {
  // White as designed; the palette's own ground where that is dark.
  const QColor base = palette().color(QPalette::Base);
  return IsDarkGround(base) ? base : QColor(Qt::white);
}

QFont DriftPicture::textFont(bool title) const {
  QFont font = this->font();
  font.setPointSizeF(8);
  font.setBold(title);
  return font;
}

// Gathers the day labels, then the two titles, then one label for each mark in the order of the
// marks. paintEvent finds the mark labels by counting back from the end, so nothing may be added
// after them.
std::vector<DriftPicture::Placed> DriftPicture::texts() const {
  const QColor dayRed(0x90, 0x10, 0x10);
  std::vector<Placed> out;
  for (const drift::Text& t : drift::DayLabels()) out.push_back({t, dayRed, false});
  out.push_back({drift::Text{105, 540, "Mois de Mars"}, Qt::black, true});
  out.push_back({drift::Text{30, 8400, "Date de l'équinoxe de printemps"}, Qt::black, true});
  if (drawing_ != nullptr)
    for (const drift::Mark& m : drawing_->marks)
      out.push_back({m.label, m.kind == drift::MarkKind::Event ? kPurple : QColor(Qt::black), false});
  return out;
}

// Scales the position from twips to pixels, then holds back the left edge if need be. In a picture
// 600 pixels wide, a text 100 pixels wide starts at 498 at the latest, leaving 2 pixels free on
// the right. The height is not limited.
QPointF DriftPicture::textOrigin(const Placed& t) const {
  const QFontMetrics fm(textFont(t.title));
  const double x = t.text.x * width() / drift::kPictureWidth;
  const double y = t.text.y * height() / drift::kPictureHeight;
  // A mark near the right edge keeps its whole text inside the picture.
  return {std::min(x, width() - 2.0 - fm.horizontalAdvance(FromUtf8(t.text.text))), y};
}

// Measures with the same texts, fonts and origins as paintEvent, so the rectangles follow what is
// painted. They come in the order of texts(), each rounded outwards to whole pixels.
QList<QRect> DriftPicture::textRects() const {
  QList<QRect> out;
  for (const Placed& t : texts()) {
    const QFontMetrics fm(textFont(t.title));
    out << QRectF(textOrigin(t), QSizeF(fm.horizontalAdvance(FromUtf8(t.text.text)), fm.height())).toAlignedRect();
  }
  return out;
}

void DriftPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor ground = this->ground();
  p.fillRect(rect(), ground);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The layout is in twips; lines and texts keep their sizes in pixels.
  const double sx = width() / drift::kPictureWidth;
  const double sy = height() / drift::kPictureHeight;
  auto at = [sx, sy](double x, double y) { return QPointF(x * sx, y * sy); };
  // Each colour of the drawing as designed on white, made light on a dark ground.
  auto line = [&](const drift::Line& l) {
    QPen pen(ReadableOn(ColourOf(l.colour), ground), l.width);
    if (l.dotted) pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
  };
  auto text = [&](const Placed& t) {
    p.setFont(textFont(t.title));
    p.setPen(ReadableOn(t.colour, ground));
    // drawText expects the baseline, whereas textOrigin gives the top-left corner, hence the added
    // ascent.
    p.drawText(textOrigin(t) + QPointF(0, p.fontMetrics().ascent()), FromUtf8(t.text.text));
  };
  // The day grid and its texts, the curve, then each mark's line and text.
  const std::vector<Placed> all = texts();
  // Index of the first mark label. With 20 texts and 3 marks it is 17, so all[17] belongs to
  // marks[0] and all[19] to marks[2].
  const std::size_t marksFrom = all.size() - (drawing_ != nullptr ? drawing_->marks.size() : 0);
  for (const drift::Line& l : drift::DayLines()) line(l);
  for (std::size_t i = 0; i < marksFrom; ++i) text(all[i]);
  if (drawing_ == nullptr) return;
  for (const drift::Line& l : drawing_->curve) line(l);
  for (std::size_t i = 0; i < drawing_->marks.size(); ++i) {
    line(drawing_->marks[i].line);
    text(all[marksFrom + i]);
  }
}

FormEquinoxe::FormEquinoxe(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormEquinoxe"));
  setWindowTitle(QStringLiteral("Dérive des équinoxes de printemps"));
  setWindowIcon(MakeToolIcon(ToolIcon::Sun));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);

  picture_ = new DriftPicture(this);
  picture_->setDrawing(&drawing_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Tw(kPictureLeftTwips), Tw(kPictureTopTwips), Tw(kPictureLeftTwips), Tw(kBottomTwips));
  layout->setSpacing(Tw(kPictureToControls));
  layout->addWidget(picture_);
  // Creates the length box, the span label and the arrows, which DrawDrift writes to; it must
  // therefore run before the ResetSpan call below.
  layout->addWidget(createControls());
  setFixedSize(sizeHint());

  slices_ = new QTimer(this);
  // An interval of 0 fires as soon as the event loop has dealt with its waiting events, so
  // painting and input get their turn between slices.
  slices_->setInterval(0);
  connect(slices_, &QTimer::timeout, this, &FormEquinoxe::DrawSlice);

  // Load: 500 years from 45 BC.
  ResetSpan();
}

FormEquinoxe::~FormEquinoxe() {
  // The length box loses its focus as the window goes, which must not call
  // back into a window half taken down.
  zoomBox_->disconnect(this);
  slices_->stop();
}

QWidget* FormEquinoxe::createControls() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(Tw(kControlsGap));

  auto* label30 = new QLabel(QStringLiteral("Affichage sur"), bar);
  label30->setObjectName(QStringLiteral("Label3_0"));
  zoomBox_ = new QLineEdit(zoomText_, bar);
  zoomBox_->setObjectName(QStringLiteral("zoom"));
  zoomBox_->setAccessibleName(QStringLiteral("Nombre d'années affichées"));
  zoomBox_->setAlignment(Qt::AlignCenter);
  zoomBox_->setFixedWidth(zoomBox_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
  zoomBox_->setToolTip(QStringLiteral("Nombre d'années affichées (plus de 0, au plus %1)")
                           .arg(static_cast<int>(drift::kMaxZoom)));
  // Connected after the box got its first text, so ZoomEdited does not run while the controls are
  // still being built.
  connect(zoomBox_, &QLineEdit::textChanged, this, &FormEquinoxe::ZoomEdited);
  connect(zoomBox_, &QLineEdit::editingFinished, this, &FormEquinoxe::ZoomFinished);
  auto* label31 = new QLabel(QStringLiteral("ans"), bar);
  label31->setObjectName(QStringLiteral("Label3_1"));

  backButton_ = new QPushButton(bar);
  backButton_->setObjectName(QStringLiteral("Command3"));
  backButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  backButton_->setToolTip(QStringLiteral("Reculer d'une période"));
  backButton_->setAccessibleName(backButton_->toolTip());
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the length box
  // would then click one. All four buttons of the row turn this off.
  backButton_->setAutoDefault(false);
  connect(backButton_, &QPushButton::clicked, this, &FormEquinoxe::MoveBack);
  spanLabel_ = new QLabel(bar);
  spanLabel_->setObjectName(QStringLiteral("Label2"));
  QFont bold = spanLabel_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() + 1);
  spanLabel_->setFont(bold);
  spanLabel_->setAlignment(Qt::AlignCenter);
  // Room for two signed five-digit years, so the arrows keep their place as the label changes.
  spanLabel_->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("De -00000 à -00000")));
  forwardButton_ = new QPushButton(bar);
  forwardButton_->setObjectName(QStringLiteral("Command2"));
  forwardButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  forwardButton_->setToolTip(QStringLiteral("Avancer d'une période"));
  forwardButton_->setAccessibleName(forwardButton_->toolTip());
  forwardButton_->setAutoDefault(false);
  connect(forwardButton_, &QPushButton::clicked, this, &FormEquinoxe::MoveForward);

  auto* command4 = new QPushButton(MakeToolIcon(ToolIcon::Help), QStringLiteral("&Info"), bar);
  command4->setObjectName(QStringLiteral("Command4"));
  command4->setAutoDefault(false);
  connect(command4, &QPushButton::clicked, this, &FormEquinoxe::helpRequested);
  auto* command1 = new QPushButton(MakeToolIcon(ToolIcon::Sun), QStringLiteral("&Retour"), bar);
  command1->setObjectName(QStringLiteral("Command1"));
  command1->setAutoDefault(false);
  connect(command1, &QPushButton::clicked, this, &QDialog::accept);
  for (QPushButton* b : {backButton_, forwardButton_, command4, command1}) b->setIconSize(QSize(20, 20));

  row->addWidget(label30);
  row->addWidget(zoomBox_);
  row->addWidget(label31);
  row->addStretch(1);
  row->addWidget(backButton_);
  row->addWidget(spanLabel_);
  row->addWidget(forwardButton_);
  row->addStretch(1);
  row->addWidget(command4);
  row->addWidget(command1);
  return bar;
}

// Goes back to the starting span but keeps the current length, then draws it.
void FormEquinoxe::ResetSpan() {
  span_ = drift::ResetSpan(zoom_);
  DrawDrift();
}

// Drops any drawing under way and starts on span_. A refused span shows its message and goes back
// through ResetSpan, which calls this method again with a span that is accepted.
void FormEquinoxe::DrawDrift() {
  slices_->stop();
  // Must come before the reset: the picture may still point into the drawer, and the message box
  // below runs an event loop in which the window can be repainted.
  picture_->setDrawing(&drawing_);
  drawer_.reset();
  if (const std::optional<std::string_view> refusal = drift::Refusal(span_)) {
    ShowMessage(FromUtf8(*refusal));
    // Every length the box takes fits from 45 BC, so this draws.
    ResetSpan();
    return;
  }
  drawer_ = std::make_unique<drift::DriftDrawer>(span_, zoom_);
  drawing_ = {};
  // The picture reads the drawer's own drawing as it grows, so each repaint shows the years laid
  // out so far.
  picture_->setDrawing(&drawer_->drawing());
  spanLabel_->setText(FromUtf8(drawer_->drawing().label));
  SetArrowsEnabled(false);
  // The years are laid out from the next turn of the event loop on, a slice
  // at a time.
  slices_->start();
}

// Advances the drawer until the time is up or the drawing is complete. The clock is read only
// between calls to Advance, so a slice can overrun by the length of one call.
void FormEquinoxe::DrawSlice() {
  if (!drawer_) return;
  QElapsedTimer clock;
  clock.start();
  bool done = false;
  while (!done && clock.elapsed() < kSliceMilliseconds) done = drawer_->Advance(16);
  picture_->update();
  if (!done) {
    slices_->start();
    return;
  }
  slices_->stop();
  // The finished drawing moves into the window's own member, since the drawer is destroyed on the
  // next line.
  drawing_ = drawer_->TakeDrawing();
  drawer_.reset();
  picture_->setDrawing(&drawing_);
  SetArrowsEnabled(true);
}

// Runs the slices back to back without returning to the event loop. It ends because the last slice
// resets drawer_, and does nothing when no drawing is under way.
void FormEquinoxe::finishDrawing() {
  while (drawer_) DrawSlice();
}

void FormEquinoxe::SetArrowsEnabled(bool enabled) {
  forwardButton_->setEnabled(enabled);
  backButton_->setEnabled(enabled);
}

// Direction is +1 for later and -1 for earlier. The guard is needed besides the disabled arrows,
// because MoveForward and MoveBack are public slots that can be called directly.
void FormEquinoxe::Move(int direction) {
  if (drawer_) return;  // the arrows wait for the drawing
  span_ = drift::Shifted(span_, direction);
  DrawDrift();
}

void FormEquinoxe::MoveForward() { Move(+1); }
void FormEquinoxe::MoveBack() { Move(-1); }

// Runs at each change of the text, typed or set by code. A readable length updates zoom_,
// zoomText_ and span_ together; an unreadable one leaves all three alone. Nothing is redrawn here.
void FormEquinoxe::ZoomEdited(const QString& text) {
  const std::optional<double> zoom = drift::ReadZoom(text.toStdString());
  // A length the box cannot take turns it pink (dark red on a dark palette).
  const QColor refused = IsDarkGround(zoomBox_->palette().color(QPalette::Base)) ? kRefusedEntryDark : kRefusedEntry;
  zoomBox_->setStyleSheet(zoom ? QString() : QStringLiteral("QLineEdit { background: %1; }").arg(Css(refused)));
  if (!zoom) return;  // the span keeps its length
  zoom_ = *zoom;
  zoomText_ = text;
  span_ = drift::WithZoom(span_, zoom_);
}

// Runs on Enter or when the box loses focus. Putting zoomText_ back fires textChanged, so
// ZoomEdited runs again and clears the refused colour.
void FormEquinoxe::ZoomFinished() {
  // A length the box cannot take gives way to the last one it took.
  if (!drift::ReadZoom(zoomBox_->text().toStdString())) zoomBox_->setText(zoomText_);
}

// Blocks until the user answers, while the box's own event loop keeps handling timers and
// repaints.
void FormEquinoxe::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

void FormEquinoxe::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    emit helpRequested();
    return;
  }
  // The other keys go on to QDialog, which among other things closes the window on Escape.
  QDialog::keyPressEvent(event);
}

}  // namespace orv::gui
