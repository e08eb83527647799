// The windows the main window opens, one of each, kept from one opening to
// the next: help, about box, correspondence, 'pataphysical year, Orthodox
// feasts and the distribution of Easter dates. Those that stand in for the
// main window hide it while they are shown and bring it back when they go.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace orv::gui {

class Apropos;
class CalPata;
class Calendriers;
class HelpWindow;
class Repartition;
class Russe;

class ChildWindows : public QObject {
  Q_OBJECT

 public:
  // `mainWindow` is hidden, moved beside and brought back.
  explicit ChildWindows(QWidget* mainWindow);
  ~ChildWindows() override;

  void openHelp(const QString& page);
  void showAbout();
  void showCorrespondence(int year);
  void showPataphysicalYear(int year);
  void showOrthodoxEaster(int year);
  void showEasterDistribution(int year);
  // As the program ends: every window closes, none brings the main one back.
  void closeAll();

  // The window shown in the main one's stead (correspondence, Orthodox
  // feasts, about box), or null.
  QWidget* standIn() const;

  HelpWindow* help() const { return help_.data(); }
  Apropos* about() const { return apropos_.data(); }
  Russe* orthodox() const { return russe_.data(); }
  Repartition* distribution() const { return repartition_.data(); }

 Q_SIGNALS:
  // The correspondence window asks for the Hebrew or Muslim year window.
  void hebrewYearRequested();
  void muslimYearRequested();
  // "&Retour" of the Orthodox window, with the year it shows.
  void orthodoxReturned(int year);

 private:
  void BringBackMain();
  void Front(QWidget* w);

  QWidget* main_;
  // The main window's control that last held the focus: it gets it back
  // when the main window comes back.
  QPointer<QWidget> mainFocus_;
  QPointer<QWidget> focusToGiveBack_;  // mainFocus_ as the main window hid
  void HideMain();
  QPointer<HelpWindow> help_;
  QPointer<Apropos> apropos_;
  QPointer<Calendriers> calendriers_;
  QPointer<CalPata> calPata_;
  QPointer<Russe> russe_;
  QPointer<Repartition> repartition_;
};

}  // namespace orv::gui
