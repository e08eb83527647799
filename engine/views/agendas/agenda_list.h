// The user's agendas as the "Agendas" dialog shows them and the windows use
// them: one row per calendar file, in the order the user added them, each
// with its name, its colour, its box and whether its reminders are told.
//
// The list keeps paths, never copies: each file is read where it lies (the
// caller reads it with ReadAgendaFile and hands the result over), and a
// file that cannot be read keeps its row, with the reason, and is shown in
// no view until it reads again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agendas/agenda.h"

namespace orv {

struct AgendaColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const AgendaColour&, const AgendaColour&) = default;
};

// The colours given to agendas in turn, each a hue of its own and light
// enough to read on the black tiles of the month grid (the windows still
// make a colour the user picks readable where it is drawn).
inline constexpr std::array<AgendaColour, 8> kAgendaPalette = {{
    {0xFF, 0x9E, 0x40},  // orange
    {0x5C, 0xC8, 0xFF},  // sky blue
    {0xA8, 0xE0, 0x5C},  // spring green
    {0xFF, 0x7E, 0xB6},  // pink
    {0xC5, 0x9C, 0xFF},  // lilac
    {0xFF, 0xD8, 0x4D},  // gold
    {0x4D, 0xD9, 0xC0},  // sea green
    {0xFF, 0x85, 0x70},  // coral
}};

// "#rrggbb", and back; anything else reads as no colour.
std::string ColourText(AgendaColour colour);
std::optional<AgendaColour> ParseColourText(std::string_view text);

// What the list keeps of an agenda between two runs.
struct AgendaEntry {
  std::string path;           // absolute, as the file was added
  AgendaColour colour;
  bool checked = true;        // shown in the views
  bool reminded = false;      // its events told among the reminders
  // "Mes rendez-vous", the user's own events (my_events.h): always listed,
  // first, never removed; its box and colour are kept apart from the rest.
  bool own = false;
  friend bool operator==(const AgendaEntry&, const AgendaEntry&) = default;
};

// The own agenda's entry before the user changed anything: its colour, a
// blue of its own beside the palette's, shown and reminded.
inline constexpr AgendaColour kOwnAgendaColour = {0x8F, 0xA8, 0xFF};
AgendaEntry OwnAgendaEntry(std::string path);

// One agenda as the settings hold it, each value as its text (none: missing).
struct StoredAgenda {
  std::optional<std::string> path, colour, checked, reminded;
};

// The most agendas the list keeps (a hand-edited count stops there).
inline constexpr int kMaxAgendas = 64;

// The stored agendas -> the list's entries. An entry with no path, a path
// that is not absolute or holds a control character, or one already listed
// is dropped; a colour that does not read takes the first one of the
// palette not yet taken; a box that is neither "0" nor "1" keeps its
// default (shown, not reminded). Never fails, whatever the texts hold.
std::vector<AgendaEntry> AgendaEntriesFromStore(const std::vector<StoredAgenda>& stored);

// The entries as they are stored: "0"/"1" and "#rrggbb".
StoredAgenda StoreOf(const AgendaEntry& entry);

// The first colour of the palette that no entry has, else one in turn.
AgendaColour NextAgendaColour(const std::vector<AgendaEntry>& entries);

// A row of the dialog.
struct AgendaRow {
  std::string name;    // the agenda's name; the file's name when it cannot be read
  std::string detail;  // "Vacances.ics — 12 événements" or "Illisible : fichier introuvable"
  std::string path;    // its tool tip
  bool readable = false;
  bool checked = true;
  bool reminded = false;
  bool removable = true;  // "Retirer": every agenda but the user's own
  AgendaColour colour;
  friend bool operator==(const AgendaRow&, const AgendaRow&) = default;
};

class AgendaList {
 public:
  AgendaList() = default;
  // The stored entries, each with what reading its file gave (same order,
  // same count; missing reads count as not read yet).
  AgendaList(std::vector<AgendaEntry> entries, std::vector<AgendaRead> reads);

  int size() const { return static_cast<int>(entries_.size()); }
  const std::vector<AgendaEntry>& entries() const { return entries_; }
  const AgendaEntry& entry(int row) const { return entries_.at(static_cast<std::size_t>(row)); }
  const AgendaRead& read(int row) const { return reads_.at(static_cast<std::size_t>(row)); }
  // The row of `path`, -1 when it is not listed.
  int RowOf(std::string_view path) const;

  // "Ajouter…" (and a file opened with the program): the file at the end of
  // the list, checked, in the next colour; a file already listed is checked
  // and read again instead. Returns its row. A path that is empty, not
  // absolute or holds a control character is not listed: -1.
  int Add(const std::string& path, AgendaRead read);
  // "Retirer": the row goes; the file stays as it is. The own agenda stays.
  void Remove(int row);
  void SetChecked(int row, bool checked);
  void SetColour(int row, AgendaColour colour);
  void SetReminded(int row, bool reminded);
  // The file read again (it changed on disk).
  void Replace(int row, AgendaRead read);
  // The row of the own agenda, -1 when the list has none.
  int OwnRow() const;

  std::vector<AgendaRow> Rows() const;
  // The agendas for the views: every row, by its place, checked when its
  // box is and its file read.
  std::vector<ListedAgenda> Shown() const;
  // The same for the reminders: those whose reminders are on, whether
  // their box shows them or not (the two are the user's separate choices).
  std::vector<ListedAgenda> Reminded() const;
  // The rows whose file reads, for the reminders' dialog: name and place.
  std::vector<std::pair<int, std::string>> ReadableNames() const;

 private:
  std::vector<AgendaEntry> entries_;
  std::vector<AgendaRead> reads_;
};

// The export's line of what it will write (`feasts`, from SummarizeExport,
// with `familiesChosen`) when `agendas` agendas go with it: their events
// are told apart, uncounted (a calendar's rules may run to any year).
std::string ExportAgendaNote(const std::string& feasts, bool familiesChosen, std::size_t agendas);

// "12 événements", "1 événement", "aucun événement".
std::string EventCountText(std::size_t count);

// The file's name in a path: "/home/a/Vacances.ics" -> "Vacances.ics".
std::string FileNameOf(std::string_view path);

}  // namespace orv
