/*
 * Opens the secondary windows on demand, one of each, and swaps three of them with the main
 * window. A show method builds its window when its QPointer is null, brings it to the front and,
 * for the about box, the correspondence and the Orthodox feasts, then hides the main window. Their
 * closing or return signals lead to BringBackMain, which also gives back the focus noted at
 * hiding. A QPointer goes null when its window is deleted, so the next opening builds a new one.
 */
#include "child_windows.h"

#include <QApplication>
#include <QWidget>

#include "apropos.h"
#include "calendriers.h"
#include "help_window.h"
#include "cal_pata.h"
#include "repartition.h"
#include "russe.h"

namespace orv::gui {

ChildWindows::ChildWindows(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow) {
  // The main window's last control under the keys; the menu bar, which
  // holds the focus only while its menus are walked, does not count.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // A null `now`, when the focus leaves the application, keeps the last control remembered.
    if (now != nullptr && now->window() == main_ && !now->inherits("QMenuBar")) mainFocus_ = now;
  });
}

ChildWindows::~ChildWindows() {
  // The windows are built without a parent, so those still alive are deleted here; a null pointer
  // does no harm.
  delete help_.data();
  delete apropos_.data();
  delete calendriers_.data();
  delete calPata_.data();
  delete russe_.data();
  delete repartition_.data();
}

// show() alone would leave a window that is already visible behind the others.
void ChildWindows::Front(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

void ChildWindows::HideMain() {
  // Taken before it hides: hiding may move the focus on inside it.
  focusToGiveBack_ = mainFocus_;
  main_->hide();
}

void ChildWindows::BringBackMain() {
  Front(main_);
  // The control may have been deleted or hidden in the meantime; the focus is then left where it
  // is.
  if (focusToGiveBack_ && focusToGiveBack_->window() == main_ && focusToGiveBack_->isVisible())
    focusToGiveBack_->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* ChildWindows::standIn() const {
  // The casts give the three pointers one type for the list. Help, 'pataphysical year and
  // distribution are left out: they open without hiding the main window.
  for (QWidget* w : {static_cast<QWidget*>(calendriers_.data()), static_cast<QWidget*>(russe_.data()),
                     static_cast<QWidget*>(apropos_.data())})
    if (w != nullptr && w->isVisible()) return w;
  return nullptr;
}

void ChildWindows::openHelp(const QString& page) {
  if (!help_) help_ = new HelpWindow;
  help_->showPage(page);
}

void ChildWindows::showAbout() {
  if (!apropos_) {
    apropos_ = new Apropos;
    connect(apropos_, &Apropos::closed, this, &ChildWindows::BringBackMain);
  }
  Front(apropos_);
  // Hidden only once the other window shows, so one of the two stays on the screen.
  HideMain();
}

void ChildWindows::showCorrespondence(int year) {
  if (!calendriers_) {
    calendriers_ = new Calendriers(year);
    // Closing deletes the window, so the next opening builds it again with the year then given.
    calendriers_->setAttribute(Qt::WA_DeleteOnClose);
    connect(calendriers_, &Calendriers::closed, this, &ChildWindows::BringBackMain);
    connect(calendriers_, &Calendriers::openPataphysicalYear, this, [this, year] { showPataphysicalYear(year); });
    connect(calendriers_, &Calendriers::openHebrewYear, this, &ChildWindows::hebrewYearRequested);
    connect(calendriers_, &Calendriers::openMuslimYear, this, &ChildWindows::muslimYearRequested);
  }
  Front(calendriers_);
  HideMain();
}

void ChildWindows::showPataphysicalYear(int year) {
  if (!calPata_) calPata_ = new CalPata(year);
  calPata_->showMaximized();
  calPata_->raise();
  calPata_->activateWindow();
}

void ChildWindows::showOrthodoxEaster(int year) {
  if (!russe_) {
    russe_ = new Russe;
    // The year is passed on before the main window shows again.
    connect(russe_, &Russe::returned, this, [this](int shown) {
      Q_EMIT orthodoxReturned(shown);
      BringBackMain();
    });
    connect(russe_, &Russe::helpRequested, this, [this] { openHelp(QStringLiteral("etudes-paques.html")); });
  }
  russe_->Open(year);
  // Centred on the main window.
  russe_->move(main_->frameGeometry().center() - russe_->rect().center());
  Front(russe_);
  HideMain();
}

void ChildWindows::showEasterDistribution(int year) {
  if (!repartition_) {
    repartition_ = new Repartition;
    repartition_->setAttribute(Qt::WA_DeleteOnClose);
    repartition_->Open(year);
    // Over the main window, where it stood.
    repartition_->move(main_->pos());
  }
  // A window already open keeps its year and its place.
  Front(repartition_);
}

void ChildWindows::closeAll() {
  if (calendriers_) {
    // Disconnected before closing, or its closed signal would show the main window again.
    calendriers_->disconnect(this);
    calendriers_->close();
  }
  if (calPata_) calPata_->close();
  if (help_) help_->close();
  if (apropos_) {
    apropos_->disconnect(this);
    apropos_->close();
  }
  if (russe_) {
    russe_->disconnect(this);
    russe_->hide();
  }
  if (repartition_) repartition_->close();
}

}  // namespace orv::gui
