// Every window of the program for the window tests that go through them all
// (texts, names, Alt letters, focus ring, Tab order): the dialogs and the
// panels laid over the main window included, these shown on their own.
// A new window goes here.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "agenda_library.h"
#include "agendas_dialog.h"
#include "anniversary_editor.h"
#include "annee_en_bref.h"
#include "apropos.h"
#include "cal_arab.h"
#include "cal_juif.h"
#include "cal_pata.h"
#include "ciel_du_jour.h"
#include "calendriers.h"
#include "form_equinoxe.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "help_window.h"
#include "ical_export_dialog.h"
#include "param.h"
#include "print_preview.h"
#include "printing/year_feast_printout.h"
#include "reminder_dialog.h"
#include "reminder_panel.h"
#include "rendez_vous_dialog.h"
#include "repartition.h"
#include "russe.h"
#include "saints_search.h"

namespace orv::guitest {

// A window made afresh, by name.
struct WindowMaker {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

template <class T, class... Args>
std::unique_ptr<QWidget> Make(Args&&... args) {
  return std::unique_ptr<QWidget>(std::make_unique<T>(std::forward<Args>(args)...));
}

// `anniversaries`: the file the editor opens (none: an empty list).
// `editorChanged`: the editor with one row added, "Défaire" beside its title
// then enabled (and the question of unsaved changes asked on closing).
inline std::vector<WindowMaker> EveryWindow(const QString& anniversaries = QString(), bool editorChanged = false) {
  using namespace orv::gui;
  return {
      {"FormPaques",
       [] {
         auto w = std::make_unique<FormPaques>();
         w->StartUp();
         return std::unique_ptr<QWidget>(std::move(w));
       }},
      {"Calendriers", [] { return Make<Calendriers>(2024); }},
      {"CalJuif", [] { return Make<CalJuif>(); }},
      {"CalArab", [] { return Make<CalArab>(); }},
      {"CalPata", [] { return Make<CalPata>(2024); }},
      {"Russe", [] { return Make<Russe>(); }},
      {"Repartition", [] { return Make<Repartition>(); }},
      {"FormEquinoxe", [] { return Make<FormEquinoxe>(); }},
      {"Param", [] { return Make<Param>(); }},
      {"Param, towns found",
       [] {
         auto param = std::make_unique<Param>();
         Child<QLineEdit>(*param, "ChercheVille")->setText(QStringLiteral("saint"));
         return std::unique_ptr<QWidget>(std::move(param));
       }},
      {"apropos", [] { return Make<Apropos>(); }},
      {"Aide", [] { return Make<HelpWindow>(); }},
      {"IcalExportDialog", [] { return Make<IcalExportDialog>(2024, orv::FeastFamilies{}); }},
      {"Agendas",
       [] {
         // The list as stored (none in a test's fresh settings), the library
         // the dialog's own.
         auto* library = new AgendaLibrary;
         library->Load();
         auto dialog = std::make_unique<AgendasDialog>(library);
         library->setParent(dialog.get());
         return std::unique_ptr<QWidget>(std::move(dialog));
       }},
      {"ReminderDialog", [] { return Make<ReminderDialog>(QStringLiteral("/usr/bin/orvalis")); }},
      {"ReminderPanel",
       [] {
         std::vector<orv::Reminder> reminders(2);
         reminders[0].date = {2024, 12, 10};
         reminders[0].text = "Mariage (34)";
         reminders[1].date = {2024, 12, 12};
         reminders[1].inDays = 2;
         reminders[1].text = "Paul";
         return Make<ReminderPanel>(reminders);
       }},
      {"RendezVous", [] { return Make<RendezVousDialog>(orv::NewEventOnDay({2024, 12, 10}, "Europe/Paris"), true); }},
      {"SaintsSearch", [] { return Make<SaintsSearch>(); }},
      // A day with an eclipse seen from Paris: every section shows.
      {"CielDuJour",
       [] {
         auto w = std::make_unique<CielDuJour>();
         w->Open(orv::DayFromCivil(2026, 8, 12), orv::SkyPlace{48.85, -2.35, "Paris"}, "Europe/Paris");
         return std::unique_ptr<QWidget>(std::move(w));
       }},
      {"AnneeEnBref",
       [] {
         auto w = std::make_unique<AnneeEnBref>();
         w->Open(2024, orv::FeastFamilies{}, "", orv::SkyPlace{}, "Europe/Paris");
         return std::unique_ptr<QWidget>(std::move(w));
       }},
      {"Apercu",
       [] {
         return Make<PrintPreview>(nullptr, QStringLiteral("Fêtes de l'année 2024"), [](const print::PageSize& size) {
           return print::LayOutYearFeasts(2024, {"Lundi 1 Janvier =  Jour de l'an", "Dimanche 31 Mars =  Pâques (Chrétien)"},
                                          size);
         });
       }},
      {"AnniversaryEditor",
       [anniversaries, editorChanged] {
         auto editor = std::make_unique<AnniversaryEditor>(anniversaries);
         editor->resize(520, 560);
         editor->Open();
         if (!editorChanged) return std::unique_ptr<QWidget>(std::move(editor));
         Child<QLineEdit>(*editor, "TANI(0)")->setText(QStringLiteral("2"));
         Child<QLineEdit>(*editor, "TANI(1)")->setText(QStringLiteral("4"));
         Child<QLineEdit>(*editor, "TANI(3)")->setText(QStringLiteral("Claire"));
         Child<QAbstractButton>(*editor, "AjAni")->click();
         return std::unique_ptr<QWidget>(std::move(editor));
       }},
  };
}

}  // namespace orv::guitest
