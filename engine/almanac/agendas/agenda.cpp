#include "agendas/agenda.h"

namespace orv {

struct Agenda::Events {};

Agenda::Agenda(std::string name, int skipped, std::unique_ptr<Events> events)
    : name_(std::move(name)), skipped_(skipped), events_(std::move(events)) {}
Agenda::~Agenda() = default;

std::size_t Agenda::EventCount() const { return 0; }

AgendaRead ReadAgendaText(std::string_view, std::string_view fileName) {
  AgendaRead r;
  r.agenda = std::make_shared<const Agenda>(std::string(fileName), 0, std::make_unique<Agenda::Events>());
  return r;
}

AgendaRead ReadAgendaFile(const std::string& path) { return ReadAgendaText({}, path); }

std::shared_ptr<const std::vector<AgendaOccurrence>> OccurrencesOfYear(const Agenda&, int, std::string_view) {
  return std::make_shared<const std::vector<AgendaOccurrence>>();
}

std::string AgendaFamilyText(const Agenda& agenda) { return "Agenda : " + agenda.Name(); }

}  // namespace orv
