// FormPaques: the windows, panels and printouts that its menus and toolbar
// open. The windows that stand in for the main one are kept by ChildWindows;
// the location and drift windows are modal; the saints' search and the
// anniversaries editor are panels laid over the calendar part.
#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSessionManager>
#include <QToolButton>

#include "agenda_library.h"
#include "anniversary_editor.h"
#include "apropos.h"
#include "cal_pata.h"
#include "ciel_du_jour.h"
#include "calendar_frame.h"
#include "child_windows.h"
#include "clock.h"
#include "data_paths.h"
#include "form_equinoxe.h"
#include "form_paques.h"
#include "search_panel.h"
#include "help_window.h"
#include "feast_panel.h"
#include "feasts/anniversary_editing.h"
#include "ical_export_dialog.h"
#include "param.h"
#include "plain_text.h"
#include "print_preview.h"
#include "repartition.h"
#include "russe.h"
#include "printing/year_feast_printout.h"
#include "saints_search.h"
#include "settings_store.h"
#include "termination_signal.h"
#include "year_window.h"
#include "twips.h"

namespace orv::gui {
namespace {

// The panels laid over the calendar part: 120 twips from the window's left,
// and at least as high as the design's frames.
constexpr int kPanelLeft = 120;
constexpr int kPanelHeight = 7890;

}  // namespace

HelpWindow* FormPaques::helpWindow() const { return windows_->help(); }
Apropos* FormPaques::aboutBox() const { return windows_->about(); }
Russe* FormPaques::orthodoxWindow() const { return windows_->orthodox(); }
Repartition* FormPaques::distributionWindow() const { return windows_->distribution(); }
CielDuJour* FormPaques::skyWindow() const { return skyWindow_.data(); }

void FormPaques::ShowSkyOfDay() { ShowSkyOf(grid_->focusedDay()); }

void FormPaques::ShowSkyOf(int day) {
  const bool first = !skyWindow_;
  if (first) {
    // Beside this window, kept from one day to the next.
    skyWindow_ = new CielDuJour(this);
    connect(skyWindow_, &CielDuJour::helpRequested, this,
            [this] { windows_->openHelp(QStringLiteral("ciel.html#ciel-du-jour")); });
  }
  // The grid's day as its tiles count it: on from the month's first day
  // (so the whole of October 1582 in the Julian calendar, as it is shown).
  const DayNumber monthStart = DayFromCivil(grid_->year(), grid_->month(), 1);
  // The system's zone, as the grid's moon display.
  skyWindow_->Open(monthStart + (day - 1), ReadSkyPlace(), CurrentZone());
  if (first) {
    // Centred once its first day gives it its size; where the user then
    // puts it, it stays.
    skyWindow_->adjustSize();
    CentreOnScreen(*skyWindow_);
  }
  skyWindow_->show();
  skyWindow_->raise();
  skyWindow_->activateWindow();
}

void FormPaques::ConfigurePlace() {
  // The tiles leave the sun or moon times first: they would show the old place.
  if (selection_->display() == GridMode::Sun) ToggleSunTimes();
  if (selection_->display() == GridMode::Moon) ToggleMoonTimes();
  OpenPlaceWindow();
}

void FormPaques::OpenPlaceWindow() {
  Param param(this);
  connect(&param, &Param::townChanged, this, &FormPaques::ShowTown);
  param.exec();
  // What is seen from the place is seen from the new one: the year's sky
  // in the feast list, its finds, and the sky of the day shown.
  if (Families().ciel) {
    ComputeYear();
    ShowMonth();
    if (searchPanel_ != nullptr) searchPanel_->Invalidate();
  }
  if (skyWindow_ && skyWindow_->isVisible()) skyWindow_->Open(skyWindow_->day(), ReadSkyPlace(), CurrentZone());
}

void FormPaques::ShowEquinoxDrift() {
  FormEquinoxe drift(this);
  connect(&drift, &FormEquinoxe::helpRequested, this,
          [this] { windows_->openHelp(QStringLiteral("lieu-et-equinoxes.html")); });
  // Modal to the main window only, so that the help can be read beside it.
  drift.setWindowModality(Qt::WindowModal);
  drift.exec();
}

void FormPaques::ExportFeasts() {
  ExportFeastsToICalendar(this, Annee(), Families(), AnniversariesPath(), agendas_->Shown());
}

void FormPaques::PlaceOverCalendar(QWidget* panel) {
  const QPoint top = calendarFrame_->mapTo(panel->parentWidget(), QPoint(0, 0));
  panel->move(Tw(kPanelLeft), top.y());
  // Down to the foot of the calendar part, so that no box peeps out below.
  panel->setFixedHeight(std::max(Tw(kPanelHeight), calendarFrame_->height()));
  panel->raise();
}

void FormPaques::ToggleSaintsSearch() {
  if (saintsSearch_ != nullptr && saintsSearch_->isVisible()) {
    saintsSearch_->hide();
    return;
  }
  if (saintsSearch_ == nullptr) saintsSearch_ = new SaintsSearch(centralWidget());
  saintsSearch_->setButtonIcon(saintsButton_->icon());
  PlaceOverCalendar(saintsSearch_);
  saintsSearch_->show();
  saintsSearch_->setFocus();
}

void FormPaques::OpenAnniversaryEditor() {
  if (anniversaryEditor_ == nullptr) {
    anniversaryEditor_ = new AnniversaryEditor(AnniversariesPath(), centralWidget());
    connect(anniversaryEditor_, &AnniversaryEditor::saved, this, &FormPaques::AnniversariesSaved);
  }
  PlaceOverCalendar(anniversaryEditor_);
  anniversaryEditor_->setPath(AnniversariesPath());
  anniversaryEditor_->Open();
}

void FormPaques::OfferAnniversaryRecovery() {
  const QString path = AnniversariesPath();
  if (path.isEmpty() ||
      !QFileInfo::exists(QFile::decodeName(AnniversaryRecoveryPath(QFile::encodeName(path).toStdString()).c_str())))
    return;
  if (anniversaryEditor_ != nullptr && anniversaryEditor_->isVisible()) return;
  if (anniversaryEditor_ == nullptr) {
    anniversaryEditor_ = new AnniversaryEditor(path, centralWidget());
    connect(anniversaryEditor_, &AnniversaryEditor::saved, this, &FormPaques::AnniversariesSaved);
  }
  PlaceOverCalendar(anniversaryEditor_);
  anniversaryEditor_->setPath(path);
  anniversaryEditor_->OfferRecovery();
}

void FormPaques::KeepUnsavedForSessionEnd() {
  if (anniversaryEditor_ != nullptr) anniversaryEditor_->WriteRecovery();
}

void FormPaques::WatchSessionEnd() {
  // The session manager asks before the session ends: the changes are kept
  // aside, and the program goes on as it was (it may be asked to stay).
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { KeepUnsavedForSessionEnd(); });
  auto* termination = new TerminationSignal(this);
  connect(termination, &TerminationSignal::received, this, [this] {
    KeepUnsavedForSessionEnd();
    // No question: nobody may be there to answer. The changes are in the
    // recovery file, offered at the next start.
    quitting_ = true;
    SaveOptions();
    windows_->closeAll();
    QCoreApplication::quit();
  });
}

void FormPaques::AnniversariesSaved() {
  // The month shown stays; its feasts are read again, so that the new
  // anniversaries show at once. Hidden by their family's box, they would
  // seem lost: the box is ticked, and the user told (he may untick it).
  const auto rows = static_cast<std::size_t>(anniversaryEditor_->rowCount());
  if (const auto ticked = AnniversariesTickedOnSave(Families().ani, rows)) {
    FeastFamilies families = Families();
    families.ani = true;
    selection_->setFamilies(families);  // the year's feasts again, and the month
    feastPanel_->showNotice(FromUtf8(*ticked));
    noticeInText2_ = true;
  } else {
    BuildYearFeasts();
    // Drawn with the feasts, as every redraw after a change of the list.
    if (!selection_->setDisplay(GridMode::Normal)) ShowMonth();
  }
  // The search's finds hold the anniversaries as they were.
  if (searchPanel_ != nullptr) searchPanel_->Invalidate();
}

void FormPaques::PrintYearFeasts() {
  const int year = Annee();
  const std::vector<std::string> lines = view_.lines;  // the lines List3 shows
  ShowPrintPreview(this, FromUtf8(print::YearFeastTitle(year)),
                   [year, lines](const print::PageSize& size) {
                     return print::LayOutYearFeasts(year, lines, size);
                   });
}

void FormPaques::AnswerRequest(const InstanceRequest& request) {
  if (request.agenda)
    AddAgendaFiles({QString::fromStdString(*request.agenda)});
  else if (request.day)
    ShowDay(request.day->year, request.day->month, request.day->day);
  else
    BringForward();
}

void FormPaques::BringForward() {
  QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) front = isVisible() ? this : windows_->standIn();
  if (front == nullptr) front = this;  // hidden with nothing in its stead
  // Minimised, it comes back as it was (maximised or not).
  if (front->isMinimized()) front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
  front->show();
  front->raise();
  front->activateWindow();
}

void FormPaques::OpenHelp() { windows_->openHelp(QStringLiteral("index.html")); }

void FormPaques::ShowAbout() { windows_->showAbout(); }

void FormPaques::ShowCorrespondence() { windows_->showCorrespondence(Annee()); }

void FormPaques::ShowPataphysicalYear() { windows_->showPataphysicalYear(Annee()); }

void FormPaques::PrintPataphysicalYear() {
  const int year = Annee();
  ShowPrintPreview(this, QStringLiteral("Calendrier 'pataphysique"), [year](const print::PageSize& page) {
    return orv::PrintPataphysicalYear(page, year, CurrentDate());
  });
}

void FormPaques::ShowOrthodoxEaster() { windows_->showOrthodoxEaster(Annee()); }

void FormPaques::ReturnFromOrthodox(int annee) { selection_->setYear(annee); }

void FormPaques::ShowEasterDistribution() { windows_->showEasterDistribution(Annee()); }

}  // namespace orv::gui
