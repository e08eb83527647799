// The user's agendas kept by QSettings in a section of their own,
// "Agendas": "Nombre", then for each n from 1 "n/Fichier" (the file's
// absolute path, never a copy of it), "n/Couleur" ("#rrggbb"), "n/Visible"
// and "n/Rappels" ("0" or "1").
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "agendas/agenda_list.h"

namespace orv::gui {

// The stored agendas; an entry edited by hand into something unreadable is
// left out (AgendaEntriesFromStore). Never fails, whatever the file holds.
std::vector<AgendaEntry> ReadAgendaEntries();

// The whole section written anew; the French reason when the store cannot
// be written (it is left as it was then).
std::optional<QString> WriteAgendaEntries(const std::vector<AgendaEntry>& entries);

}  // namespace orv::gui
