// The user's agendas kept by QSettings in a section of their own,
// "Agendas": "Nombre", then for each n from 1 "n/Fichier" (the file's
// absolute path, never a copy of it), "n/Couleur" ("#rrggbb"), "n/Visible"
// and "n/Rappels" ("0" or "1"). The user's own agenda, "Mes rendez-vous",
// whose file is always the one in the data folder, keeps only its colour
// and boxes: "MesRendezVous/Couleur", "MesRendezVous/Visible" and
// "MesRendezVous/Rappels".
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "agendas/agenda_list.h"

namespace orv::gui {

// The stored agendas; an entry edited by hand into something unreadable is
// left out (AgendaEntriesFromStore). Never fails, whatever the file holds.
std::vector<AgendaEntry> ReadAgendaEntries();

// The own agenda's entry for the file at `path` (OwnAgendaEntry, with what
// the section holds of it: a value that does not read keeps its default).
AgendaEntry ReadOwnAgendaEntry(const QString& path);

// The whole list as the windows hold it: the own agenda at `ownPath` first
// (none when the path is empty), then the stored ones.
std::vector<AgendaEntry> ReadAllAgendaEntries(const QString& ownPath);

// The whole section written anew (the own agenda's entry, when there is
// one among `entries`, in its keys); the French reason when the store cannot
// be written (it is left as it was then).
std::optional<QString> WriteAgendaEntries(const std::vector<AgendaEntry>& entries);

}  // namespace orv::gui
