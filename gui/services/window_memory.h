// The size, place and maximised state of each window, kept from one run to
// the next in the settings, a section of its own per window under
// "Fenetres" (kRememberedWindows). A window is stored as it closes or hides
// and put back where it was as it is shown, inside the screen found then:
// moved in, and shrunk, when that screen is smaller than the one it was
// left on. A window never stored opens where the program places it.
//
// Keys of a section, each a whole number stored as text: "X", "Y" (the
// top-left corner of its frame, title bar included, in the desktop's
// logical pixels), "Largeur", "Hauteur" (the size of its inside) -- both
// as it is when not maximised -- and "Agrandie" ("0" or "1"). A missing or unreadable key leaves the window where the program
// places it.
#pragma once

#include <optional>

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace orv::gui {

// A window kept, known by its object name, or by its class for the dialogs
// of Qt's that carry none (`className`, with a null `objectName`).
struct RememberedWindow {
  const char* objectName;
  const char* className;
  const char* section;
};

inline constexpr RememberedWindow kRememberedWindows[] = {
    {"FormPaques", nullptr, "Fenetres/Principale"},
    {"Calendriers", nullptr, "Fenetres/Correspondance"},
    {"CalJuif", nullptr, "Fenetres/CalendrierJuif"},
    {"CalArab", nullptr, "Fenetres/CalendrierMusulman"},
    {"CalPata", nullptr, "Fenetres/CalendrierPataphysique"},
    {"Russe", nullptr, "Fenetres/FetesOrthodoxes"},
    {"Repartition", nullptr, "Fenetres/RepartitionPaques"},
    {"FormEquinoxe", nullptr, "Fenetres/DeriveEquinoxes"},
    {"Param", nullptr, "Fenetres/Lieu"},
    {"apropos", nullptr, "Fenetres/APropos"},
    {"Aide", nullptr, "Fenetres/Aide"},
    {"IcalExport", nullptr, "Fenetres/ExportIcal"},
    {"RappelsOptions", nullptr, "Fenetres/OptionsRappels"},
    {"Rappels", nullptr, "Fenetres/Rappels"},
    {"CielDuJour", nullptr, "Fenetres/CielDuJour"},
    {"AnneeEnBref", nullptr, "Fenetres/Annee"},
    {"Agendas", nullptr, "Fenetres/Agendas"},
    {"RendezVous", nullptr, "Fenetres/RendezVous"},
    {nullptr, "QPrintPreviewDialog", "Fenetres/Apercu"},
};

// The section `window` is kept in; empty for a window not kept.
QString WindowSection(const QWidget& window);

// A window as stored: the top-left corner of its frame and the size of its
// inside when not maximised, and whether it was.
struct StoredWindow {
  QPoint position;
  QSize size;
  bool maximised = false;
  friend bool operator==(const StoredWindow&, const StoredWindow&) = default;
};
std::optional<StoredWindow> ReadStoredWindow(const QString& section);
void WriteStoredWindow(const QString& section, const StoredWindow& stored);

// A window stored as `stored`, brought into `available` (the screen's area
// for windows): its inside no larger than fits once `frame` (what the title
// bar and borders add on each side) is counted, yet no smaller than
// `minimum`, and its frame moved in, title bar first. The result is the
// frame's top-left corner and the inside's size.
QRect FitStoredGeometry(const StoredWindow& stored, const QMargins& frame, const QSize& minimum,
                        const QRect& available);

// Installed on the application: puts each window kept back as it is shown,
// and stores it as it hides.
class WindowMemory : public QObject {
 public:
  using QObject::QObject;

  // `window` as it stands now, into its section.
  static void Store(QWidget& window);
  // `window` where its section says, inside the screen; false when nothing
  // (readable) is stored.
  static bool Restore(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orv::gui
