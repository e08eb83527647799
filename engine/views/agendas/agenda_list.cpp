/*
 * Keeps the user's agendas as two parallel vectors, the entries that are stored and the results of
 * reading their files, joined by row number. Stored texts are checked and completed into entries,
 * the list is built from these and the reads, and edits then go through its row methods. The
 * views, the reminders and the dialog each get their own selection, computed afresh from both
 * vectors at each call. The free functions at the end word the counts and notes.
 */
#include "agendas/agenda_list.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

namespace orv {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A path the list may keep: absolute, and nothing in it that no file name
// written by hand or by a file dialog holds (a line break would also end the
// line another start of the program sends).
bool KeepablePath(std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  return std::none_of(path.begin(), path.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

// Nothing for any other text, so that each caller applies its own default.
std::optional<bool> BoxText(const std::optional<std::string>& text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

}  // namespace

std::string ColourText(AgendaColour colour) {
  // Room for "#", six digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

std::optional<AgendaColour> ParseColourText(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  int v[6];
  for (int i = 0; i < 6; ++i)
    if ((v[i] = HexDigit(text[static_cast<std::size_t>(i) + 1])) < 0) return std::nullopt;
  // Each pair of digits is one byte: "#ff9e40" gives 15 × 16 + 15 = 255, 9 × 16 + 14 = 158 and 4 ×
  // 16 + 0 = 64.
  return AgendaColour{static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
                      static_cast<std::uint8_t>(v[4] * 16 + v[5])};
}

AgendaColour NextAgendaColour(const std::vector<AgendaEntry>& entries) {
  for (const AgendaColour& c : kAgendaPalette)
    if (std::none_of(entries.begin(), entries.end(), [&](const AgendaEntry& e) { return e.colour == c; })) return c;
  // With the whole palette taken, the count picks the colour: 8 entries give index 0, 9 give index
  // 1. Two agendas may then share a colour.
  return kAgendaPalette[entries.size() % kAgendaPalette.size()];
}

std::vector<AgendaEntry> AgendaEntriesFromStore(const std::vector<StoredAgenda>& stored) {
  std::vector<AgendaEntry> out;
  std::set<std::string> seen;
  // First the entries with a colour of their own, so that one missing its
  // colour does not take another's; then those, in their places.
  std::vector<std::optional<AgendaColour>> colours;
  for (const StoredAgenda& s : stored) {
    // Counts the entries kept so far, so dropped ones do not use up the limit.
    if (static_cast<int>(out.size()) >= kMaxAgendas) break;
    // The order of the tests matters: the path is read only once known to be there, and only a
    // keepable one enters the set. Of two entries with the same path, the first wins.
    if (!s.path || !KeepablePath(*s.path) || !seen.insert(*s.path).second) continue;
    AgendaEntry e;
    e.path = *s.path;
    e.checked = BoxText(s.checked).value_or(true);
    e.reminded = BoxText(s.reminded).value_or(false);
    // One element for each entry kept, so that colours[i] belongs to out[i] in the loops below.
    colours.push_back(s.colour ? ParseColourText(*s.colour) : std::nullopt);
    if (colours.back()) e.colour = *colours.back();
    out.push_back(std::move(e));
  }
  std::vector<AgendaEntry> coloured;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (colours[i]) coloured.push_back(out[i]);
  // Each colour given joins the taken ones at once, or two entries without a colour would get the
  // same. With orange, none and sky blue stored, the middle one gets spring green.
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (colours[i]) continue;
    out[i].colour = NextAgendaColour(coloured);
    coloured.push_back(out[i]);
  }
  return out;
}

AgendaEntry OwnAgendaEntry(std::string path) {
  AgendaEntry e;
  e.path = std::move(path);
  e.colour = kOwnAgendaColour;
  e.checked = true;
  e.reminded = true;
  e.own = true;
  return e;
}

// The own mark is not stored: an entry read back through AgendaEntriesFromStore has it off.
StoredAgenda StoreOf(const AgendaEntry& entry) {
  return {entry.path, ColourText(entry.colour), entry.checked ? "1" : "0", entry.reminded ? "1" : "0"};
}

AgendaList::AgendaList(std::vector<AgendaEntry> entries, std::vector<AgendaRead> reads)
    : entries_(std::move(entries)), reads_(std::move(reads)) {
  // Every row number must be valid in both vectors; surplus reads are cut and absent ones filled
  // with empty ones.
  reads_.resize(entries_.size());
  for (AgendaRead& r : reads_)
    if (!r.agenda && r.reason.empty()) r.reason = "pas encore lu";
}

int AgendaList::RowOf(std::string_view path) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].path == path) return static_cast<int>(i);
  return -1;
}

// Also gives -1 when the list is full.
int AgendaList::Add(const std::string& path, AgendaRead read) {
  if (!KeepablePath(path)) return -1;
  // Looked up before the limit is tested, so a listed file can be read again even in a full list.
  // Its colour and reminder choice stay as they were.
  if (const int row = RowOf(path); row >= 0) {
    entries_[static_cast<std::size_t>(row)].checked = true;
    reads_[static_cast<std::size_t>(row)] = std::move(read);
    return row;
  }
  if (size() >= kMaxAgendas) return -1;
  AgendaEntry e;
  e.path = path;
  // Chosen before the new entry is added, whose own default colour would otherwise count among the
  // taken ones.
  e.colour = NextAgendaColour(entries_);
  entries_.push_back(std::move(e));
  reads_.push_back(std::move(read));
  return size() - 1;
}

// The rows below move up by one, so a row number or a place from Shown or Reminded obtained
// earlier may point to another agenda afterwards. A row out of range is ignored, as in the
// setters.
void AgendaList::Remove(int row) {
  if (row < 0 || row >= size() || entries_[static_cast<std::size_t>(row)].own) return;
  entries_.erase(entries_.begin() + row);
  reads_.erase(reads_.begin() + row);
}

void AgendaList::SetChecked(int row, bool checked) {
  if (row >= 0 && row < size()) entries_[static_cast<std::size_t>(row)].checked = checked;
}

void AgendaList::SetColour(int row, AgendaColour colour) {
  if (row >= 0 && row < size()) entries_[static_cast<std::size_t>(row)].colour = colour;
}

void AgendaList::SetReminded(int row, bool reminded) {
  if (row >= 0 && row < size()) entries_[static_cast<std::size_t>(row)].reminded = reminded;
}

// The entry is left alone: box, colour and reminder choice outlive a file that stops reading and
// come back into effect when it reads again.
void AgendaList::Replace(int row, AgendaRead read) {
  if (row >= 0 && row < size()) reads_[static_cast<std::size_t>(row)] = std::move(read);
}

int AgendaList::OwnRow() const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].own) return static_cast<int>(i);
  return -1;
}

// When no family is chosen, the text in feasts is dropped and the note speaks of the agendas
// alone.
std::string ExportAgendaNote(const std::string& feasts, bool familiesChosen, std::size_t agendas) {
  if (agendas == 0) return feasts;
  const std::string events = agendas == 1 ? "les événements de l'agenda coché" : "les événements des agendas cochés";
  if (!familiesChosen) return "Aucune famille de fêtes n'est cochée : seulement " + events + ".";
  return feasts + " Et " + events + ".";
}

std::string EventCountText(std::size_t count) {
  if (count == 0) return "aucun événement";
  return std::to_string(count) + (count == 1 ? " événement" : " événements");
}

// A path without a slash comes back whole, one ending in a slash gives an empty name.
std::string FileNameOf(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<AgendaRow> AgendaList::Rows() const {
  std::vector<AgendaRow> rows;
  rows.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const AgendaEntry& e = entries_[i];
    const AgendaRead& r = reads_[i];
    AgendaRow row;
    row.path = e.path;
    row.checked = e.checked;
    row.reminded = e.reminded;
    row.removable = !e.own;
    row.colour = e.colour;
    row.readable = r.agenda != nullptr;
    if (r.agenda) {
      row.name = r.agenda->Name();
      row.detail = FileNameOf(e.path) + " — " + EventCountText(r.agenda->EventCount());
      // The skipped components are told only when there are some: "Vacances.ics — 12 événements, 1
      // illisible ignoré".
      if (const int skipped = r.agenda->SkippedComponents(); skipped > 0)
        row.detail += ", " + std::to_string(skipped) + (skipped == 1 ? " illisible ignoré" : " illisibles ignorés");
    } else {
      row.name = FileNameOf(e.path);
      row.detail = "Illisible : " + (r.reason.empty() ? std::string("raison inconnue") : r.reason);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ListedAgenda> AgendaList::Shown() const {
  std::vector<ListedAgenda> out;
  // An unread agenda goes out as a null pointer with its flag off, which keeps the position in the
  // result equal to the row.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    out.push_back({reads_[i].agenda, static_cast<int>(i), entries_[i].checked && reads_[i].agenda != nullptr});
  return out;
}

// Unlike in Shown, rows are left out here, so the place carried is the row in the full list: with
// rows 0 and 3 reminded, the second element has place 3.
std::vector<ListedAgenda> AgendaList::Reminded() const {
  std::vector<ListedAgenda> out;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].reminded && reads_[i].agenda)
      out.push_back({reads_[i].agenda, static_cast<int>(i), true});
  return out;
}

std::vector<std::pair<int, std::string>> AgendaList::ReadableNames() const {
  std::vector<std::pair<int, std::string>> out;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (reads_[i].agenda) out.emplace_back(static_cast<int>(i), reads_[i].agenda->Name());
  return out;
}

}  // namespace orv
