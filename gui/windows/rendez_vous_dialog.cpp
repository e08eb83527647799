/*
 * Keeps one form as the single state of the dialog and draws every control from it. The
 * constructor makes the form from the event, builds and lays out the controls, fills them, and
 * only then connects their signals. From there a change in a control is written into the form, and
 * the whole form is drawn again, so that an effect on other fields shows at once. Two guards keep
 * that drawing from coming back as user input: blocked signals, and a flag for the text fields. OK
 * has the form judged before the dialog closes, and the caller then reads the event from the form.
 */
#include "rendez_vous_dialog.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "clock.h"
#include "core/legal_time.h"
#include "follow_palette.h"
#include "help_window.h"
#include "palette.h"

namespace orv::gui {
namespace {

// QString::fromStdString reads UTF-8 and toStdString, used on the way back, writes it, so accented
// text comes through both ways unchanged.
QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

// The dates of the form and of the date fields: both proleptic Gregorian.
// The fields run over the years an event may fall in.
QDate QDateOf(CivilDate d) { return QDate(d.year, d.month, d.day); }
// An invalid QDate would give 0 for year, month and day; the slots below pass only dates that a
// field holds.
CivilDate CivilOf(const QDate& d) { return {d.year(), d.month(), d.day()}; }
// The range of the three date fields; CreateFields lets the last day of an event go one day
// further.
const QDate kFirstFieldDay(kFirstEventYear, 1, 1);
const QDate kLastFieldDay(kLastEventYear, 12, 31);

// Minutes count from midnight: 555 gives 9:15, and MinuteOf gives 9 * 60 + 15 = 555 back. They
// must stay within 0 to 1439, as 1440 would ask for hour 24, an invalid QTime.
QTime QTimeOf(int minute) { return QTime(minute / 60, minute % 60); }
int MinuteOf(const QTime& t) { return t.hour() * 60 + t.minute(); }

// Alt+Down or F4 in a date field opens its calendar, as in a list: the
// field opens it only on a click on its arrow, so the key gives that click.
class CalendarKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Sees the keys before the field does: false lets an event go on to the field, true ends it
  // here.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* field = qobject_cast<QDateEdit*>(watched);
    if (field == nullptr || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The arrows alone must keep stepping the date, so they count only with Alt; F4 needs no
    // modifier.
    const bool opens = key->key() == Qt::Key_F4 ||
                       ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && (key->modifiers() & Qt::AltModifier));
    if (!opens || !field->isEnabled()) return false;
    // With its calendar on, a QDateEdit is drawn as an editable combo box. The style is therefore
    // asked where such a box of this size has its arrow, whatever the theme, and the click is
    // aimed at the middle of it.
    QStyleOptionComboBox option;
    option.initFrom(field);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        QRectF(field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field)).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, field->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once and does not take the event over, so an event on the stack will
    // do.
    QCoreApplication::sendEvent(field, &press);
    // The key has done its work: passed on, it would also reach the field's own key handling.
    return true;
  }
};

// A date field with its calendar in French, weeks from Monday.
QDateEdit* NewDateField(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* field = new QDateEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setAccessibleName(accessibleName);
  const QLocale french(QLocale::French, QLocale::France);
  field->setLocale(french);
  field->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  field->setDateRange(kFirstFieldDay, kLastFieldDay);
  // Must come before the calendar is set up below: calendarWidget() returns null while the popup
  // is off.
  field->setCalendarPopup(true);
  field->calendarWidget()->setLocale(french);
  field->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
  field->calendarWidget()->setGridVisible(true);
  // The filter is a child of the field it watches, so it lives exactly as long and needs no other
  // owner.
  field->installEventFilter(new CalendarKeys(field));
  return field;
}

QTimeEdit* NewTimeField(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* field = new QTimeEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setAccessibleName(accessibleName);
  field->setLocale(QLocale(QLocale::French, QLocale::France));
  // Without seconds, what the field shows is just what the form keeps, a whole number of minutes.
  field->setDisplayFormat(QStringLiteral("HH:mm"));
  return field;
}

QLabel* NewLabel(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The buddy takes the focus on the label's Alt letter, and ShowForm greys the label by it: a
  // label without one is left out of both.
  label->setBuddy(buddy);
  return label;
}

// A list filled again from its choices, the current one chosen, without a
// signal (the form is the one that changed).
template <class Choice>
void FillList(QComboBox* list, const std::vector<FormChoice<Choice>>& choices, Choice current) {
  // Held until the function returns: clear, addItem and setCurrentIndex can each send
  // currentIndexChanged, whose slot would write a passing choice into the form and start another
  // drawing.
  const QSignalBlocker quiet(list);
  // Filled again only if the number of lines, a text or a value differs. Texts are compared too,
  // since a choice may keep its value while its wording follows the form.
  bool same = list->count() == static_cast<int>(choices.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->itemText(i) == FromUtf8(choices[static_cast<std::size_t>(i)].text) &&
           list->itemData(i).toInt() == static_cast<int>(choices[static_cast<std::size_t>(i)].choice);
  if (!same) {
    list->clear();
    for (const auto& c : choices) list->addItem(FromUtf8(c.text), static_cast<int>(c.choice));
  }
  // The current choice must be among the choices: findData gives -1 for one that is missing, and
  // the list then shows nothing chosen.
  list->setCurrentIndex(list->findData(static_cast<int>(current)));
}

// Reads the value FillList stored with the line, not the line's position, so choices may be left
// out or reordered freely. With no line chosen, toInt gives 0 and so the choice of value 0.
template <class Choice>
Choice ChosenIn(const QComboBox* list) {
  return static_cast<Choice>(list->currentData().toInt());
}

// A field set from the form without a signal (callers set it only when it
// shows another value, so that a field being typed in keeps its place).
template <class Field, class Set>
void SetQuietly(Field* field, Set set) {
  // Only the field's signals are held back, until `set` has run; the field still takes the value
  // and repaints.
  const QSignalBlocker quiet(field);
  set(field);
}

}  // namespace

MyEvent NewMyEventOn(CivilDate day) {
  // An empty zone name means that none was chosen, and the system's is taken. The constructor
  // applies the same rule, so that a new event and its form count hours in the same zone.
  const std::string zone = CurrentZone();
  return NewEventOnDay(day, zone.empty() ? SystemZoneName() : zone);
}

RendezVousDialog::RendezVousDialog(const MyEvent& event, bool isNew, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RendezVous"));
  setWindowTitle(isNew ? QStringLiteral("Nouveau rendez-vous") : QStringLiteral("Modifier le rendez-vous"));
  const std::string zone = CurrentZone();
  const std::string userZone = zone.empty() ? SystemZoneName() : zone;
  // Only a new event passes through NewEventFrom; one being changed goes into the form as it
  // stands.
  form_ = FormOfEvent(isNew ? NewEventFrom(event, userZone) : event, userZone);
  // The order of these four calls matters. The layout needs the fields for its labels' buddies,
  // and the signals come last: setRange(1, ...) alone moves a number field from 0 to 1, which once
  // connected would overwrite the form's value.
  CreateFields();
  CreateLayout();
  ShowForm();
  ConnectFields();
  title_->setFocus(Qt::OtherFocusReason);
}

void RendezVousDialog::CreateFields() {
  title_ = new QLineEdit(this);
  title_->setObjectName(QStringLiteral("TitreRdv"));
  title_->setPlaceholderText(QStringLiteral("Dentiste, cours de dessin, vacances…"));
  allDay_ = new QCheckBox(QStringLiteral("Toute la &journée"), this);
  allDay_->setObjectName(QStringLiteral("JourneeEntiere"));
  startDay_ = NewDateField("DateDebut", QStringLiteral("Premier jour"), this);
  startTime_ = NewTimeField("HeureDebut", QStringLiteral("Heure du début"), this);
  endDay_ = NewDateField("DateFin", QStringLiteral("Dernier jour"), this);
  endTime_ = NewTimeField("HeureFin", QStringLiteral("Heure de fin"), this);
  // An event may end at the midnight that closes the last year.
  endDay_->setMaximumDate(kLastFieldDay.addDays(1));
  location_ = new QLineEdit(this);
  location_->setObjectName(QStringLiteral("LieuRdv"));
  note_ = new QPlainTextEdit(this);
  note_->setObjectName(QStringLiteral("NoteRdv"));
  // Tab leaves the note for the next field instead of writing a tab, as the tab order set in
  // CreateLayout expects.
  note_->setTabChangesFocus(true);
  note_->installEventFilter(this);
  // Room for three lines: with a line spacing of 17 and a frame of 1, 3 * 17 + 2 * 1 + 8 = 61
  // pixels.
  note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 3 + 2 * note_->frameWidth() + 8);
  repeat_ = new QComboBox(this);
  repeat_->setObjectName(QStringLiteral("Repetition"));
  // The size hint then follows the texts in the list, which the end of ShowForm relies on to widen
  // it.
  repeat_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  repeatEnd_ = new QComboBox(this);
  repeatEnd_->setObjectName(QStringLiteral("FinRepetition"));
  until_ = NewDateField("JusquAu", QStringLiteral("Dernier jour de la répétition"), this);
  count_ = new QSpinBox(this);
  count_->setObjectName(QStringLiteral("NombreFois"));
  count_->setRange(1, kMaxRepeatCount);
  count_->setSuffix(QStringLiteral(" fois"));
  reminder_ = new QComboBox(this);
  reminder_->setObjectName(QStringLiteral("Rappel"));
  reminder_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  reminderAmount_ = new QSpinBox(this);
  reminderAmount_->setObjectName(QStringLiteral("RappelQuantite"));
  reminderAmount_->setRange(1, kMaxReminderAmount);
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("ProblemeRdv"));
  problem_->setWordWrap(true);
  // A message is shown letter for letter, so a "<" in it is never taken for markup.
  problem_->setTextFormat(Qt::PlainText);
  // Whether this label is visible also serves as state: Changed checks the form again only while
  // it is.
  problem_->hide();
  SetReadableColour(problem_, QPalette::WindowText, kDarkRed);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
  buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkRdv"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
  buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("AnnulerRdv"));
  buttons_->button(QDialogButtonBox::Help)->setText(QStringLiteral("A&ide"));
  buttons_->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("AideRdv"));
  // Enter in a one-line field presses this button; the note keeps Enter for itself, hence the
  // event filter.
  buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons_, &QDialogButtonBox::accepted, this, &RendezVousDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons_, &QDialogButtonBox::helpRequested, this, &RendezVousDialog::OpenHelp);
}

void RendezVousDialog::CreateLayout() {
  // Four columns: a label, its field, and on the rows of two fields a second
  // label and field; each row read left to right as Tab goes.
  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  int row = 0;
  // Each Alt letter is used once across the labels, the check box and the buttons, which is why
  // the two hour labels take "h" and "e". A new control needs a letter still free.
  grid->addWidget(NewLabel(QStringLiteral("&Titre :"), title_, this), row, 0);
  // `row` moves on in the call that places the last widget of a row, so a widget added to a row
  // must go before that call.
  grid->addWidget(title_, row++, 1, 1, 3);
  grid->addWidget(allDay_, row++, 1, 1, 3);
  grid->addWidget(NewLabel(QStringLiteral("&Début :"), startDay_, this), row, 0);
  grid->addWidget(startDay_, row, 1);
  startTimeLabel_ = NewLabel(QStringLiteral("à l'&heure :"), startTime_, this);
  grid->addWidget(startTimeLabel_, row, 2, Qt::AlignRight);
  grid->addWidget(startTime_, row++, 3);
  grid->addWidget(NewLabel(QStringLiteral("&Fin :"), endDay_, this), row, 0);
  grid->addWidget(endDay_, row, 1);
  endTimeLabel_ = NewLabel(QStringLiteral("à l'h&eure :"), endTime_, this);
  grid->addWidget(endTimeLabel_, row, 2, Qt::AlignRight);
  grid->addWidget(endTime_, row++, 3);
  grid->addWidget(NewLabel(QStringLiteral("&Lieu :"), location_, this), row, 0);
  grid->addWidget(location_, row++, 1, 1, 3);
  auto* noteLabel = NewLabel(QStringLiteral("&Note :"), note_, this);
  grid->addWidget(noteLabel, row, 0, Qt::AlignTop);
  grid->addWidget(note_, row++, 1, 1, 3);
  // An empty row, used as a gap between groups of fields.
  grid->setRowMinimumHeight(row++, 6);
  grid->addWidget(NewLabel(QStringLiteral("&Répétition :"), repeat_, this), row, 0);
  grid->addWidget(repeat_, row++, 1, 1, 3);
  grid->addWidget(NewLabel(QStringLiteral("&S'arrête :"), repeatEnd_, this), row, 0);
  grid->addWidget(repeatEnd_, row++, 1, 1, 3, Qt::AlignLeft);
  grid->addWidget(NewLabel(QStringLiteral("Dernier jo&ur :"), until_, this), row, 0);
  grid->addWidget(until_, row, 1);
  grid->addWidget(NewLabel(QStringLiteral("No&mbre :"), count_, this), row, 2, Qt::AlignRight);
  grid->addWidget(count_, row++, 3);
  grid->setRowMinimumHeight(row++, 6);
  grid->addWidget(NewLabel(QStringLiteral("Ra&ppel :"), reminder_, this), row, 0);
  grid->addWidget(reminder_, row++, 1, 1, 3, Qt::AlignLeft);
  grid->addWidget(NewLabel(QStringLiteral("&Combien :"), reminderAmount_, this), row, 0);
  grid->addWidget(reminderAmount_, row++, 1);

  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addSpacing(4);
  column->addWidget(problem_);
  column->addStretch(1);
  column->addSpacing(6);
  column->addWidget(buttons_);

  // Tab as the form reads: row by row, left to right, then the buttons.
  QWidget* order[] = {title_,    allDay_,     startDay_, startTime_, endDay_,         endTime_,
                      location_, note_,       repeat_,   repeatEnd_, until_,          count_,
                      reminder_, reminderAmount_};
  // Links neighbours two by two: 14 controls make 13 links. A control added to the grid needs its
  // place in `order` too, or Tab will not follow the rows.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  setTabOrder(reminderAmount_, buttons_->button(QDialogButtonBox::Ok));
  setTabOrder(buttons_->button(QDialogButtonBox::Ok), buttons_->button(QDialogButtonBox::Cancel));
  setTabOrder(buttons_->button(QDialogButtonBox::Cancel), buttons_->button(QDialogButtonBox::Help));
  title_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
}

void RendezVousDialog::ConnectFields() {
  // ShowForm sets the title, place and note without blocking their signals, so these three slots
  // drop what arrives while `filling_` is true.
  connect(title_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (filling_) return;
    form_.title = text.toStdString();
    Changed();
  });
  // Goes through the form's own function rather than setting the flag, as do the start and the
  // repetition; whatever else that changes in the form reaches the controls through Changed.
  connect(allDay_, &QCheckBox::toggled, this, [this](bool on) {
    SetAllDay(form_, on);
    Changed();
  });
  connect(startDay_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    SetStartDay(form_, CivilOf(d));
    Changed();
  });
  connect(startTime_, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
    SetStartMinute(form_, MinuteOf(t));
    Changed();
  });
  // Stored as picked, with no comparison with the start here: an end that does not suit is left
  // for ProblemOfForm to report.
  connect(endDay_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    form_.endDay = CivilOf(d);
    Changed();
  });
  connect(endTime_, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
    form_.endMinute = MinuteOf(t);
    Changed();
  });
  connect(location_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (filling_) return;
    form_.location = text.toStdString();
    Changed();
  });
  // This signal carries no text, unlike that of a QLineEdit, so the note is read from the control.
  connect(note_, &QPlainTextEdit::textChanged, this, [this] {
    if (filling_) return;
    form_.note = note_->toPlainText().toStdString();
    Changed();
  });
  connect(repeat_, &QComboBox::currentIndexChanged, this, [this] {
    SetRepeat(form_, ChosenIn<RepeatChoice>(repeat_));
    Changed();
  });
  connect(repeatEnd_, &QComboBox::currentIndexChanged, this, [this] {
    SetRepeatEnd(form_, ChosenIn<RepeatEnd>(repeatEnd_));
    Changed();
  });
  connect(until_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    form_.until = CivilOf(d);
    Changed();
  });
  connect(count_, &QSpinBox::valueChanged, this, [this](int n) {
    form_.count = n;
    Changed();
  });
  connect(reminder_, &QComboBox::currentIndexChanged, this, [this] {
    form_.reminder = ChosenIn<ReminderChoice>(reminder_);
    Changed();
  });
  connect(reminderAmount_, &QSpinBox::valueChanged, this, [this](int n) {
    form_.reminderAmount = n;
    Changed();
  });
}

void RendezVousDialog::ShowForm() {
  filling_ = true;
  const QString title = FromUtf8(form_.title);
  // Typing comes back here through Changed. Setting even the same text would send the cursor to
  // its end, so a letter typed in the middle of a word would throw the user out of place.
  if (title_->text() != title) title_->setText(title);
  SetQuietly(allDay_, [&](auto* f) { f->setChecked(form_.allDay); });
  // A day the fields cannot show (past the years, a day that does not
  // exist) stays the form's until the user picks another, and OK says why.
  if (startDay_->date() != QDateOf(form_.startDay)) SetQuietly(startDay_, [&](auto* f) { f->setDate(QDateOf(form_.startDay)); });
  // For 30 February QDateOf gives an invalid date, which setDate ignores; a day out of range shows
  // as the nearest bound. The signal being blocked, neither replaces the day in the form.
  if (endDay_->date() != QDateOf(form_.endDay)) SetQuietly(endDay_, [&](auto* f) { f->setDate(QDateOf(form_.endDay)); });
  if (startTime_->time() != QTimeOf(form_.startMinute)) SetQuietly(startTime_, [&](auto* f) { f->setTime(QTimeOf(form_.startMinute)); });
  if (endTime_->time() != QTimeOf(form_.endMinute)) SetQuietly(endTime_, [&](auto* f) { f->setTime(QTimeOf(form_.endMinute)); });
  const QString location = FromUtf8(form_.location);
  if (location_->text() != location) location_->setText(location);
  const QString note = FromUtf8(form_.note);
  // As for the title; setPlainText would also empty the undo history.
  if (note_->toPlainText() != note) note_->setPlainText(note);
  FillList(repeat_, RepeatChoices(form_), form_.repeat);
  repeat_->setToolTip(FromUtf8(RepeatDetail(form_)));
  FillList(repeatEnd_, RepeatEndChoices(), form_.repeatEnd);
  if (until_->date() != QDateOf(form_.until)) SetQuietly(until_, [&](auto* f) { f->setDate(QDateOf(form_.until)); });
  if (count_->value() != form_.count) SetQuietly(count_, [&](auto* f) { f->setValue(form_.count); });
  FillList(reminder_, ReminderChoices(form_), form_.reminder);
  if (reminderAmount_->value() != form_.reminderAmount) SetQuietly(reminderAmount_, [&](auto* f) { f->setValue(form_.reminderAmount); });

  const bool times = TimesApply(form_);
  // The casts give the braced list a single element type, which pointers to different classes do
  // not have.
  for (QWidget* w : {static_cast<QWidget*>(startTime_), static_cast<QWidget*>(endTime_),
                     static_cast<QWidget*>(startTimeLabel_), static_cast<QWidget*>(endTimeLabel_)})
    w->setEnabled(times);
  // Greying a control leaves its value in the form, so a last day or a number is still there if
  // the field is enabled again and nothing else changed it.
  repeat_->setEnabled(RepeatApplies(form_));
  repeatEnd_->setEnabled(RepeatEndApplies(form_));
  until_->setEnabled(UntilApplies(form_));
  count_->setEnabled(CountApplies(form_));
  reminderAmount_->setEnabled(ReminderAmountApplies(form_));
  // The labels of the fields follow them, greyed when they do not apply.
  for (QLabel* label : findChildren<QLabel*>())
    if (label->buddy() != nullptr && label->buddy() != title_) label->setEnabled(label->buddy()->isEnabled());
  // Cleared only after the last text is set; left true, it would make the dialog ignore all typing
  // in the title, place and note.
  filling_ = false;
  // A longer text in a list (a day some months lack) widens the window
  // rather than being cut, whatever size it was left at.
  for (QComboBox* list : {repeat_, reminder_}) list->setMinimumWidth(list->sizeHint().width());
}

void RendezVousDialog::Changed() {
  ShowForm();
  // Nothing is reported before a first refused OK. After one, each change brings the message up to
  // date or hides it once the form is right, without taking the focus from the field in use.
  if (problem_->isVisible()) ShowProblem(ProblemOfForm(form_), false);
}

QWidget* RendezVousDialog::FieldControl(FormField field) const {
  // Without a default case, the compiler can warn when a field is added to FormField and not here;
  // the return after the switch serves a value outside the enumeration.
  switch (field) {
    case FormField::Title: return title_;
    case FormField::AllDay: return allDay_;
    case FormField::StartDay: return startDay_;
    case FormField::StartTime: return startTime_;
    case FormField::EndDay: return endDay_;
    case FormField::EndTime: return endTime_;
    case FormField::Location: return location_;
    case FormField::Note: return note_;
    case FormField::Repeat: return repeat_;
    case FormField::RepeatEnd: return repeatEnd_;
    case FormField::Until: return until_;
    case FormField::Count: return count_;
    case FormField::Reminder: return reminder_;
    case FormField::ReminderAmount: return reminderAmount_;
  }
  return title_;
}

void RendezVousDialog::ShowProblem(const std::optional<FormProblem>& problem, bool focus) {
  // The field at fault also says why to whoever hears it read.
  if (problemField_ != nullptr) problemField_->setAccessibleDescription(QString());
  // Forgotten before the new problem is looked at, because it may lie elsewhere: when it moves
  // from the title to the last day, the title must not go on being read with the old reason.
  problemField_ = nullptr;
  if (!problem) {
    problem_->hide();
    problem_->clear();
    return;
  }
  problem_->setText(FromUtf8(problem->message));
  problem_->show();
  QWidget* field = FieldControl(problem->field);
  field->setAccessibleDescription(problem_->text());
  problemField_ = field;
  // A check made while the user types stops here; only a refused OK moves the focus.
  if (!focus) return;
  field->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
  // Date, time and number fields all derive from QAbstractSpinBox, so one cast serves the three.
  // Lists, the check box and the note only get the focus.
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->selectAll();
}

void RendezVousDialog::accept() {
  const std::optional<FormProblem> problem = ProblemOfForm(form_);
  if (problem) {
    ShowProblem(problem, true);
    return;
  }
  // Also takes the reason off the field that was at fault, not just the message.
  ShowProblem(std::nullopt, false);
  // The base class's version closes the dialog and makes exec() return Accepted; the form stays
  // readable afterwards.
  QDialog::accept();
}

// Null before the first call for help and again once that window is closed, since the QPointer
// empties itself when its window is deleted.
HelpWindow* RendezVousDialog::helpWindow() const { return help_.data(); }

void RendezVousDialog::OpenHelp() {
  // The dialog holds the input while it is open: its help is a window of
  // its own, which it owns, so that it can be read and scrolled meanwhile.
  if (!help_) {
    help_ = new HelpWindow(this);
    // Without this flag a widget with a parent would be drawn inside the dialog.
    help_->setWindowFlag(Qt::Window);
    // Closing deletes the window and so empties `help_`; the next call makes a new one, while a
    // call with the window still open reuses it.
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  help_->showPage(QStringLiteral("rendez-vous.html"));
}

void RendezVousDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OpenHelp();
    return;
  }
  // Every other key goes on to QDialog, which handles Escape and Enter.
  QDialog::keyPressEvent(event);
}

bool RendezVousDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == note_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Key_Return is the main key and Key_Enter the one of the number pad.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
      accept();
      // Consumed even when accept refuses and the dialog stays open, so that no line break slips
      // into the note.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<MyEvent> EditMyEvent(QWidget* parent, const MyEvent& event, bool isNew) {
  RendezVousDialog dialog(event, isNew, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Read while the dialog still exists, since the form goes with it on return.
  return dialog.event();
}

std::optional<EditScope> AskEditScope(QWidget* parent, bool deleting) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("PorteeRdv"));
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(deleting ? QStringLiteral("Supprimer le rendez-vous") : QStringLiteral("Modifier le rendez-vous"));
  box.setText(QStringLiteral("Ce rendez-vous se répète."));
  box.setInformativeText(deleting ? QStringLiteral("Supprimer seulement ce jour-ci, ou toutes ses occurrences ?")
                                  : QStringLiteral("Modifier seulement ce jour-ci, ou toutes ses occurrences ?"));
  // Both answers have the same role, so they are told apart below by the button clicked, not by
  // the result of exec().
  QPushButton* one = box.addButton(QStringLiteral("&Cette occurrence seulement"), QMessageBox::AcceptRole);
  one->setObjectName(QStringLiteral("CetteOccurrence"));
  QPushButton* all = box.addButton(QStringLiteral("&Toutes les occurrences"), QMessageBox::AcceptRole);
  all->setObjectName(QStringLiteral("ToutesOccurrences"));
  QPushButton* cancel = box.addButton(QStringLiteral("&Annuler"), QMessageBox::RejectRole);
  cancel->setObjectName(QStringLiteral("AnnulerPortee"));
  // Enter takes the narrower answer, which leaves the other occurrences alone.
  box.setDefaultButton(one);
  // Escape then counts as a click on "Annuler", which matches neither comparison below and so
  // gives no scope.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == one) return EditScope::ThisOne;
  if (box.clickedButton() == all) return EditScope::All;
  return std::nullopt;
}

}  // namespace orv::gui
