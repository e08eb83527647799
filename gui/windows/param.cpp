/*
 * Lets the user set the place used for sunrise and sunset by typing coordinates, clicking a map,
 * picking a country and town, or searching for a town. The map, the lists and the search end in
 * setFields, which fills the fields and moves the map's marker; typing in the fields moves the
 * marker directly. A town's name is stored as soon as it is chosen, while the coordinates wait for
 * done(). Closing through Cancel therefore has to put the former name back. The city file is read
 * when a list or a search first needs it, and its text is kept for later use.
 */
#include "param.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "clock.h"
#include "data_paths.h"
#include "place_store.h"
#include "tool_icons.h"
#include "twips.h"
#include "palette.h"
#include "follow_palette.h"
#include "world_map_view.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

// The least size of the window, which grows if its contents need more. A twip is 1/1440 inch:
// 11880 make 8.25 inches.
constexpr int kWidthTwips = 11880;
constexpr int kHeightTwips = 5280;
// The place the sun display uses while none is stored: 49° N, 2.2° E.
constexpr double kDefaultLatThousandths = 49000;
// In thousandths of a degree, with west counted as positive: -2200 is 2.2° east.
constexpr double kDefaultLonThousandths = -2200;

// The window's layout, in twips: the place panel at the left, the map or the
// list at the right.
constexpr Margins kMargins{150, 120, 150, 150};
constexpr int kPanelToMap = 180;
constexpr int kRightGap = 90;        // between the parts of the right side
constexpr int kPanelWidth = 2800;
constexpr int kPanelGap = 75;        // between the rows of the place panel
constexpr int kBeforeOk = 60;        // above its OK button
constexpr int kListGap = 150;        // between the country and town lists

const QString kMapHint = QStringLiteral("Cliquez sur la carte pour configurer votre position");
const QString kListHint = QStringLiteral("Choisissez un pays puis une ville pour configurer votre position");
const QString kToList = QStringLiteral("&Choisir sa position dans une liste de villes");
const QString kToMap = QStringLiteral("&Choisir sa position sur la carte");
const QString kFindsHint = QStringLiteral("Choisissez une des villes trouvées pour configurer votre position");
const QString kMissingFile =
    QStringLiteral("Le fichier ''Villes.txt'' me semble absent, il faut réinstaller le programme.");

// The keypad's Enter carries a modifier of its own, which is masked out; with Ctrl, Shift or Alt
// held the key does not count.
bool IsEnter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The row of the selected item, -1 for none.
int SelectedRow(const QListWidget* list) {
  // Reads the selection and not the current row, because a list can have a current row while
  // nothing is selected.
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

// The widgets come first, then the stored place is loaded into them: setFields at the end needs
// the fields and the map to exist. A `cityFile` that is given replaces the search for
// "Villes.txt".
Param::Param(QWidget* parent, const QString& cityFile)
    : QDialog(parent), cityFile_(cityFile.isEmpty() ? FindDataFile(QStringLiteral("Villes.txt")) : cityFile) {
  setObjectName(QStringLiteral("Param"));
  setWindowTitle(QStringLiteral("Paramètrage Lever Coucher du Soleil."));
  setWindowIcon(MakeToolIcon(ToolIcon::Sun));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(MarginsOf(kMargins));
  row->setSpacing(Tw(kPanelToMap));
  row->addWidget(createPlacePanel());

  auto* right = new QVBoxLayout;
  right->setSpacing(Tw(kRightGap));
  auto* top = new QHBoxLayout;
  hint_ = PlainLabel(kMapHint, this);
  hint_->setObjectName(QStringLiteral("Label3"));
  hint_->setWordWrap(true);
  QFont hint = hint_->font();
  hint.setBold(true);
  hint_->setFont(hint);
  modeButton_ = new QPushButton(kToList, this);
  modeButton_->setObjectName(QStringLiteral("Command2"));
  modeButton_->setAutoDefault(false);
  connect(modeButton_, &QPushButton::clicked, this, &Param::ToggleListMode);
  top->addWidget(hint_, 1);
  top->addWidget(modeButton_);
  right->addLayout(top);

  auto* searchRow = new QHBoxLayout;
  auto* searchLabel = PlainLabel(QStringLiteral("&Rechercher une ville :"), this);
  searchLabel->setTextFormat(Qt::AutoText);  // for its Alt letter
  searchBox_ = new QLineEdit(this);
  searchBox_->setObjectName(QStringLiteral("ChercheVille"));
  searchBox_->setPlaceholderText(QStringLiteral("Rennes, Saint-Étienne… de tout pays"));
  searchBox_->setAccessibleName(QStringLiteral("Rechercher une ville"));
  searchBox_->setMaxLength(100);
  searchLabel->setBuddy(searchBox_);
  // The filter sees the keys before the box does, so that Enter, Down and Escape can serve the
  // search and not the dialog.
  searchBox_->installEventFilter(this);
  connect(searchBox_, &QLineEdit::textChanged, this, &Param::SearchTyped);
  searchRow->addWidget(searchLabel);
  searchRow->addWidget(searchBox_, 1);
  right->addLayout(searchRow);

  pages_ = new QStackedWidget(this);
  map_ = new WorldMapView(pages_);
  connect(map_, &WorldMapView::clicked, this, &Param::MapClicked);
  pages_->addWidget(map_);
  pages_->addWidget(createListFrame());
  pages_->addWidget(createFindsPage());
  // The three pages share the map's size, so switching between them does not change the window's
  // layout.
  pages_->setFixedSize(WorldMapView::MapSize());
  right->addWidget(pages_);
  right->addStretch();
  row->addLayout(right);

  // Load: the stored place (0 where it is no number); with no latitude
  // stored yet, the default place that the sun display then uses.
  const StoredCoord stored = ReadStoredCoord();
  setFields(HasStoredLatitude() ? FieldsFromStored(stored.lat, stored.lon)
                                : FieldsFromStored(kDefaultLatThousandths, kDefaultLonThousandths));
  // Read back from the widgets after loading. done() compares against this to tell whether the
  // place was changed.
  opened_ = fields();
  ShowTownName(QSettings().value(QStringLiteral("Coord/Nom")).toString());

  // Tab in reading order: the fields, the map's or lists' side, then the
  // buttons below the fields.
  auto* cancel = findChild<QPushButton*>(QStringLiteral("Annuler"));
  // Each call puts its second widget right after its first, so the chain has to be built in this
  // order. Cancel is found by its object name, which createPlacePanel gives it.
  setTabOrder(optWest_, modeButton_);
  setTabOrder(modeButton_, searchBox_);
  setTabOrder(searchBox_, findsList_);
  setTabOrder(findsList_, countries_);
  setTabOrder(countries_, townList_);
  setTabOrder(townList_, ok_);
  setTabOrder(ok_, cancel);
  // Tells a town name that was absent from one stored empty, so that cancelling can restore either
  // state.
  hadTown_ = QSettings().contains(QStringLiteral("Coord/Nom"));
  openedTown_ = QSettings().value(QStringLiteral("Coord/Nom")).toString();
  {
    const CivilDate today = CurrentDate();
    clockLine_->setText(FromUtf8(ClockLineText(CurrentZone(), DayFromGregorian(today.year, today.month, today.day))));
  }

  const QSize design(Tw(kWidthTwips), Tw(kHeightTwips));
  // Width and height are taken separately, the larger of the design's and the layout's, so larger
  // fonts are not cut off.
  setFixedSize(design.expandedTo(sizeHint()));
}

// Builds the left side: the clock line, the two coordinate frames, the town, the note and the
// buttons.
QWidget* Param::createPlacePanel() {
  auto* panel = new QWidget(this);
  panel->setFixedWidth(Tw(kPanelWidth));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(Tw(kPanelGap));

  auto* label1 = PlainLabel(QStringLiteral("Fuseau horaire:"), panel);
  label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = label1->font();
  bold.setBold(true);
  label1->setFont(bold);
  clockLine_ = PlainLabel(QString(), panel);
  clockLine_->setObjectName(QStringLiteral("Label2"));
  clockLine_->setWordWrap(true);
  clockLine_->setToolTip(QStringLiteral("Pour modifier ces paramètres allez dans le panneau de configuration"));
  column->addWidget(label1);
  column->addWidget(clockLine_);
  column->addSpacing(Tw(kBeforeOk));

  // The field and button pointers are filled in by this call, so their object names can be set
  // only after both frames are made.
  column->addWidget(createCoordinateFrame("Frame11", QStringLiteral("Latitude"), tdl_, tml_, optNorth_, optSouth_,
                                          QStringLiteral("Nord"), QStringLiteral("Sud"), 90));
  column->addWidget(createCoordinateFrame("Frame12", QStringLiteral("Longitude"), tdg_, tmg_, optEast_, optWest_,
                                          QStringLiteral("Est"), QStringLiteral("Ouest"), 180));
  // The town the place was taken from, beside its coordinates.
  townLine_ = PlainLabel(QString(), panel);
  townLine_->setObjectName(QStringLiteral("LabVille"));
  townLine_->setWordWrap(true);
  QFont town = townLine_->font();
  town.setBold(true);
  townLine_->setFont(town);
  column->addWidget(townLine_);
  tdl_->setObjectName(QStringLiteral("TDL"));
  tml_->setObjectName(QStringLiteral("TML"));
  optNorth_->setObjectName(QStringLiteral("OptN0"));
  optSouth_->setObjectName(QStringLiteral("OptN1"));
  tdg_->setObjectName(QStringLiteral("TDG"));
  tmg_->setObjectName(QStringLiteral("TMG"));
  optEast_->setObjectName(QStringLiteral("OptE0"));
  optWest_->setObjectName(QStringLiteral("OptE1"));

  auto* label4 = PlainLabel(QStringLiteral("L'heure de l'événement est en heure locale du moment (heure système)."),
                            panel);
  label4->setObjectName(QStringLiteral("Label4"));
  label4->setWordWrap(true);
  QFont small = label4->font();
  small.setItalic(true);
  label4->setFont(small);
  // The quiet note: the palette's text mixed with its ground, as grey as the
  // design's under a light palette and readable under a dark one.
  FollowPalette(label4, [label4, panel] {
    QPalette grey = label4->palette();
    // The text colour comes from the panel, as the label's own is already the mix and would fade
    // further at each palette change. Black on white gives (0 * 65 + 255 * 35) / 100 = 89 in each
    // channel.
    const QColor text = panel->palette().color(QPalette::WindowText);
    const QColor ground = grey.color(QPalette::Window);
    grey.setColor(QPalette::WindowText, QColor((text.red() * 65 + ground.red() * 35) / 100,
                                               (text.green() * 65 + ground.green() * 35) / 100,
                                               (text.blue() * 65 + ground.blue() * 35) / 100));
    label4->setPalette(grey);
  });
  column->addWidget(label4);
  column->addStretch();

  auto* command1 = ok_ = new QPushButton(MakeToolIcon(ToolIcon::Sun), QStringLiteral("&OK !"), panel);
  command1->setObjectName(QStringLiteral("Command1"));
  command1->setIconSize(QSize(24, 24));
  // Enter presses this button by default. The others turn autoDefault off, so that having the
  // focus does not make them take its place.
  command1->setDefault(true);
  connect(command1, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("&Annuler"), panel);
  cancel->setObjectName(QStringLiteral("Annuler"));
  cancel->setAutoDefault(false);
  cancel->setToolTip(QStringLiteral("Fermer sans changer le lieu enregistré"));
  connect(cancel, &QPushButton::clicked, this, &Param::Cancel);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(Tw(kRightGap));
  buttons->addWidget(command1, 1);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
  return panel;
}

// Builds one coordinate's group and hands its four widgets back through the pointer references.
// `maxDegrees` sets the number of digits allowed, three for 180 and two for 90, and the limit
// named in the tool tip.
QGroupBox* Param::createCoordinateFrame(const char* name, const QString& title, QLineEdit*& degrees,
                                        QLineEdit*& minutes, QRadioButton*& first, QRadioButton*& second,
                                        const QString& firstName, const QString& secondName, int maxDegrees) {
  auto* frame = new QGroupBox(title, this);
  frame->setObjectName(QString::fromLatin1(name));
  degrees = new QLineEdit(frame);
  minutes = new QLineEdit(frame);
  // Whole degrees and minutes: digits only, as many as the values need.
  degrees->setValidator(new QRegularExpressionValidator(
      QRegularExpression(maxDegrees >= 100 ? QStringLiteral("\\d{0,3}") : QStringLiteral("\\d{0,2}")), degrees));
  // No digit at all is accepted too, so that a field can be emptied and typed anew.
  minutes->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), minutes));
  for (QLineEdit* e : {degrees, minutes}) {
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // textEdited answers to typing alone. When setFields fills the fields, it moves the marker
    // itself, once.
    connect(e, &QLineEdit::textEdited, this, &Param::updateMarker);
  }
  degrees->setToolTip(QStringLiteral("Degrés (0 à %1)").arg(maxDegrees));
  minutes->setToolTip(QStringLiteral("Minutes (0 à 59)"));
  first = new QRadioButton(firstName, frame);
  second = new QRadioButton(secondName, frame);
  // One connection serves both buttons: they exclude each other, so choosing the second also
  // toggles the first.
  connect(first, &QRadioButton::toggled, this, &Param::updateMarker);

  auto* values = new QHBoxLayout;
  values->setSpacing(3);
  values->addWidget(degrees);
  values->addWidget(PlainLabel(QStringLiteral(" °"), frame));
  values->addSpacing(6);
  values->addWidget(minutes);
  values->addWidget(PlainLabel(QStringLiteral(" '"), frame));
  values->addStretch();
  auto* sides = new QHBoxLayout;
  sides->addWidget(first);
  sides->addWidget(second);
  sides->addStretch();
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(4);
  layout->addLayout(values);
  layout->addLayout(sides);
  return frame;
}

QWidget* Param::createListFrame() {
  listsPage_ = new QWidget(pages_);
  listsPage_->setObjectName(QStringLiteral("Frame1"));
  countries_ = new QListWidget(listsPage_);
  countries_->setObjectName(QStringLiteral("List1"));
  countries_->setToolTip(QStringLiteral("Pays"));
  townList_ = new QListWidget(listsPage_);
  townList_->setObjectName(QStringLiteral("List4"));
  townList_->setToolTip(QStringLiteral("Villes"));
  townList_->hide();
  for (QListWidget* list : {countries_, townList_}) {
    // Long names end in "…" and show whole in their tool tip.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
  }
  // A choice is a selection, by the mouse or the keys: the current row
  // alone moves when the list takes the focus, and chooses nothing.
  connect(countries_, &QListWidget::itemSelectionChanged, this, [this] { CountryChosen(SelectedRow(countries_)); });
  // Clearing the selection also brings this signal, with row -1, which the handlers ignore.
  connect(townList_, &QListWidget::itemSelectionChanged, this, [this] { TownChosen(SelectedRow(townList_)); });
  countries_->installEventFilter(this);
  townList_->installEventFilter(this);

  auto* image1 = new QLabel(listsPage_);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setPixmap(MakeToolIcon(ToolIcon::Correspondence).pixmap(QSize(48, 48)));
  image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  auto* layout = new QHBoxLayout(listsPage_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(Tw(kListGap));
  layout->addWidget(countries_, 1);
  layout->addWidget(townList_, 1);
  layout->addWidget(image1);
  // The hidden town list keeps its room, so the country list does not shrink when the towns
  // appear.
  QSizePolicy keep = townList_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  townList_->setSizePolicy(keep);
  return listsPage_;
}

QWidget* Param::createFindsPage() {
  findsPage_ = new QWidget(pages_);
  findsPage_->setObjectName(QStringLiteral("Trouvees"));
  findsStatus_ = PlainLabel(QString(), findsPage_);
  findsStatus_->setObjectName(QStringLiteral("VillesTrouvees"));
  findsStatus_->setWordWrap(true);
  findsList_ = new QListWidget(findsPage_);
  findsList_->setObjectName(QStringLiteral("ListeTrouvees"));
  findsList_->setAccessibleName(QStringLiteral("Villes trouvées"));
  findsList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  findsList_->setTextElideMode(Qt::ElideRight);
  findsList_->installEventFilter(this);
  // As in the town list, a selection chooses.
  connect(findsList_, &QListWidget::itemSelectionChanged, this, [this] { FindChosen(SelectedRow(findsList_)); });
  auto* layout = new QVBoxLayout(findsPage_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(Tw(kRightGap));
  layout->addWidget(findsStatus_);
  layout->addWidget(findsList_, 1);
  return findsPage_;
}

// The texts as they stand, with one button read for each pair: not south means north, and not east
// means west.
PlaceFields Param::fields() const {
  return PlaceFields{tdl_->text().toStdString(), tml_->text().toStdString(), optSouth_->isChecked(),
                     tdg_->text().toStdString(), tmg_->text().toStdString(), optEast_->isChecked()};
}

bool Param::listMode() const { return listMode_; }

bool Param::searching() const { return pages_->currentWidget() == findsPage_; }

// A search hides the map and the lists without changing listMode_, so ending it brings back the
// page that was there before.
void Param::ShowPage() {
  if (searchActive_) {
    pages_->setCurrentWidget(findsPage_);
    hint_->setText(kFindsHint);
  } else {
    pages_->setCurrentWidget(listMode_ ? listsPage_ : static_cast<QWidget*>(map_));
    hint_->setText(listMode_ ? kListHint : kMapHint);
  }
}

void Param::ShowTownName(const QString& name) {
  townLine_->setText(FromUtf8(ChosenTownText(name.toStdString())));
}

void Param::setFields(const PlaceFields& f) {
  {
    // These two buttons are the ones connected to updateMarker. Unblocked, they could move the
    // marker when the latitude is new and the longitude still old; it is moved once below, with
    // the whole place.
    const QSignalBlocker a(optNorth_), b(optEast_);
    tdl_->setText(FromUtf8(f.latDegrees));
    tml_->setText(FromUtf8(f.latMinutes));
    (f.south ? optSouth_ : optNorth_)->setChecked(true);
    tdg_->setText(FromUtf8(f.lonDegrees));
    tmg_->setText(FromUtf8(f.lonMinutes));
    (f.east ? optEast_ : optWest_)->setChecked(true);
  }
  updateMarker();
}

void Param::updateMarker() {
  const StoredPlace p = PlaceFromFields(fields());
  // The marker's point has the latitude as x and the longitude, east positive, as y: 49° N, 2.2° E
  // has a longitudeWest of -2.2 and gives (49, 2.2).
  map_->setMarker(QPointF(p.latitude, -p.longitudeWest));
}

// OK, Cancel, Escape and the close box all end here, which makes it the one place where the
// coordinates are stored. saved_ keeps a second call from storing or restoring again.
void Param::done(int result) {
  if (!saved_) {
    saved_ = true;
    if (cancelled_) {
      // The town chosen meanwhile was stored at once: its former name comes back.
      QSettings s;
      // With the same town as on opening there is nothing to restore, and no signal is sent.
      if (s.value(QStringLiteral("Coord/Nom")).toString() != openedTown_) {
        if (hadTown_) {
          WriteTownName(openedTown_);
        } else {
          // No name was stored before, so the key is removed rather than left empty: contains() is
          // false again at the next opening.
          s.remove(QStringLiteral("Coord/Nom"));
          s.sync();
        }
        emit townChanged(openedTown_);
      }
    } else if (result == QDialog::Accepted || fields() != opened_) {
      // "OK !" stores the fields even if unchanged, so accepting the default place records it. The
      // close box stores them when they differ from those on opening.
      WriteStoredCoord(StoredTextsFromFields(fields()));
    }
  }
  // Called last, so that the settings are up to date when exec() returns to the caller.
  QDialog::done(result);
}

void Param::Cancel() {
  // Set before reject(), which runs done() at once and looks at this flag.
  cancelled_ = true;
  reject();
}

// Returning true stops a key here. Otherwise Enter in the search box or a list would go on to the
// dialog and press its default button, closing the window.
bool Param::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == searchBox_) {
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !searchBox_->text().isEmpty()) {
      // Clearing runs SearchTyped with an empty text, through the box's textChanged signal.
      searchBox_->clear();  // a second Escape is "Annuler"
      return true;
    }
    if ((IsEnter(key) || (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier)) && searching()) {
      // To the finds, the first one chosen.
      if (findsList_->count() > 0) {
        // Making the row current also selects it, and so FindChosen sets the place. A find already
        // selected is kept.
        if (SelectedRow(findsList_) < 0) findsList_->setCurrentRow(0);
        findsList_->setFocus(Qt::OtherFocusReason);
      }
      return true;
    }
    if (IsEnter(key)) return true;  // nothing to choose: the window stays
  } else if (watched == countries_ && IsEnter(key)) {
    // To the towns of the country under the cursor.
    const int row = countries_->currentRow();
    if (row >= 0) {
      // Selecting the country fills the town list at once, so the count tested next is that of the
      // new country.
      if (SelectedRow(countries_) != row) countries_->setCurrentRow(row);
      if (townList_->count() > 0) townList_->setFocus(Qt::OtherFocusReason);
    }
    return true;
  } else if ((watched == townList_ || watched == findsList_) && IsEnter(key)) {
    ChooseCurrent(static_cast<QListWidget*>(watched));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Param::ChooseCurrent(QListWidget* list) {
  const int row = list->currentRow();
  if (row < 0) return;
  // Selecting the row runs TownChosen or FindChosen, whichever belongs to the list. A row already
  // selected has set the place before and is not chosen again.
  if (SelectedRow(list) != row) list->setCurrentRow(row);
  ok_->setFocus(Qt::OtherFocusReason);  // a second Enter closes, as "OK !"
}

void Param::keyPressEvent(QKeyEvent* event) {
  // Escape is "Annuler"; the frame's close box keeps a changed place.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Reads the city file on first need and keeps it. A failure is not remembered, so the next call
// tries again.
bool Param::ReadCities() {
  if (citiesRead_) return true;
  const std::optional<std::string> text =
      cityFile_.isEmpty() ? std::nullopt : ReadCityFile(cityFile_.toStdString());
  if (!text) return false;
  cityText_ = *text;
  // Built from the member, so cityText_ is filled first; the country and town lists read that same
  // text.
  townSearch_ = TownSearch(cityText_);
  citiesRead_ = true;
  return true;
}

// Switches between the map and the lists, ending a search first. The country list is filled anew
// each time it is opened.
void Param::ToggleListMode() {
  // The finds give way to the map or the lists the button names.
  if (!searchBox_->text().isEmpty()) {
    const QSignalBlocker quiet(searchBox_);
    searchBox_->clear();
    // Called directly, as the blocked box does not report that it was cleared.
    SearchTyped(QString());
  }
  if (listMode()) {
    listMode_ = false;
    ShowPage();
    hint_->setText(kMapHint);
    modeButton_->setText(kToList);
    return;
  }
  countries_->clear();
  hint_->setText(kListHint);
  modeButton_->setText(kToMap);
  if (!ReadCities()) {
    ShowMissingFileMessage();
    return;
  }
  {
    // Filling the list must not count as choosing a country.
    const QSignalBlocker quiet(countries_);
    for (const std::string& name : CountryNames(cityText_)) {
      auto* item = new QListWidgetItem(FromUtf8(name), countries_);
      item->setToolTip(item->text());
    }
    countries_->setCurrentRow(-1);
  }
  // Set before ShowPage, which reads it to pick the page and the hint.
  listMode_ = true;
  ShowPage();
  countries_->setFocus();
}

// Runs at each change of the search text. The status decides what is shown: with one, the finds
// page; without, the map or the lists again.
void Param::SearchTyped(const QString& text) {
  TownFinds found;
  // An empty text does not read the file. If the file cannot be read, the message takes the place
  // of the status line, with no box to interrupt the typing.
  if (!text.isEmpty() && !ReadCities())
    found.status = kMissingFile.toStdString();
  else
    found = townSearch_.Find(text.toStdString());
  searchActive_ = !found.status.empty();
  // Row i of the list below is finds_[i]; FindChosen relies on that, so the two are replaced
  // together.
  finds_ = std::move(found.shown);
  {
    // Emptying the list would otherwise report a change of selection in the middle of the update.
    const QSignalBlocker quiet(findsList_);
    findsList_->clear();
    for (const TownFind& f : finds_) {
      auto* item = new QListWidgetItem(FromUtf8(f.label), findsList_);
      item->setToolTip(item->text());
    }
    findsList_->setCurrentRow(-1);
  }
  findsStatus_->setText(FromUtf8(found.status));
  const bool hadFocus = searchBox_->hasFocus();
  ShowPage();
  // Showing another page must not take the cursor away from someone typing. The focus is given
  // back only if the box had it.
  if (hadFocus) searchBox_->setFocus();
}

void Param::FindChosen(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= finds_.size()) return;
  {
    // The town list under the finds no longer shows the town chosen.
    const QSignalBlocker quiet(townList_);
    // This also lets that same town be chosen again later: clicking a row still selected would
    // bring no change of selection.
    townList_->clearSelection();
  }
  SetPlaceFromTown(finds_[static_cast<std::size_t>(row)].town);
}

void Param::ShowMissingFileMessage() {
  QMessageBox::critical(this, QStringLiteral("Impossible"), kMissingFile);
}

void Param::MapClicked(QPointF point, QSizeF size) {
  const std::optional<MapPlace> p = PlaceOfMapPoint(point.x(), point.y(), size.width(), size.height());
  // A point that yields no place leaves the fields and the town as they were.
  if (!p) return;
  setFields(FieldsFromPlace(p->latitude, p->longitudeEast));
  // A point on the map has no town, so the former town's name is cleared in the settings, on the
  // panel and for the listeners.
  WriteTownName(QString());
  ShowTownName(QString());
  emit townChanged(QString());
}

// Fills the town list for a country. The place itself stays until a town is chosen.
void Param::CountryChosen(int row) {
  if (row < 0) return;
  towns_ = TownsOfCountry(cityText_, countries_->item(row)->text().toStdString());
  // Without this, clearing the old towns could call TownChosen while towns_ already holds the new
  // country's.
  const QSignalBlocker quiet(townList_);
  townList_->clear();
  // The list is sorted but towns_ stays in file order: with Rennes then Brest in the file, row 0
  // shows Brest, which is towns_[1].
  for (const std::size_t i : AlphabeticalOrder(towns_)) {
    auto* item = new QListWidgetItem(FromUtf8(towns_[i].name), townList_);
    item->setToolTip(item->text());
  }
  townList_->setCurrentRow(-1);
  townList_->scrollToTop();
  townList_->show();
}

// Looks the town up by its name, since a row of the sorted list is no index into towns_.
void Param::TownChosen(int row) {
  if (row < 0) return;
  // The first town of that name in file order.
  const std::string name = townList_->item(row)->text().toStdString();
  for (const Town& town : towns_)
    if (town.name == name) {
      SetPlaceFromTown(town);
      return;
    }
}

// The common end of the town list and the search. The name is stored now and the coordinates when
// the window closes.
void Param::SetPlaceFromTown(const Town& town) {
  // Towns count longitude west as positive and the fields' helper takes it east, hence the sign:
  // -2.2 west becomes 2.2 east.
  setFields(FieldsFromPlace(town.latitude, -town.longitudeWest));
  const QString name = FromUtf8(town.name);
  WriteTownName(name);
  ShowTownName(name);
  // Sent after the name is stored, so that a receiver reading the settings finds the new one.
  emit townChanged(name);
}

}  // namespace orv::gui
