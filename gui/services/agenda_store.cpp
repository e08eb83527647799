#include "agenda_store.h"

#include <algorithm>

#include <QSettings>

namespace orv::gui {
namespace {

const QString kSection = QStringLiteral("Agendas");
const QString kCount = QStringLiteral("Nombre");
const QString kOwn = QStringLiteral("MesRendezVous/");

// A value as the single text it was stored as; a list (a comma typed by
// hand) or a damaged value counts as missing, as does anything that is no
// text. A path may hold a comma: a list of texts is joined back.
std::optional<std::string> Text(const QSettings& s, const QString& key, bool joinList = false) {
  const QVariant v = s.value(key);
  if (!v.isValid()) return std::nullopt;
  if (v.typeId() == QMetaType::QStringList)
    return joinList ? std::optional(v.toStringList().join(QStringLiteral(", ")).toStdString()) : std::nullopt;
  if (!v.canConvert<QString>()) return std::nullopt;
  return v.toString().toStdString();
}

}  // namespace

std::vector<AgendaEntry> ReadAgendaEntries() {
  QSettings s;
  s.beginGroup(kSection);
  bool ok = false;
  const int count = QString::fromStdString(Text(s, kCount).value_or("0")).trimmed().toInt(&ok);
  std::vector<StoredAgenda> stored;
  // A count edited beyond what the list keeps is read as far as it goes.
  for (int n = 1; ok && n <= std::min(count, kMaxAgendas); ++n) {
    const QString k = QString::number(n) + QLatin1Char('/');
    stored.push_back({Text(s, k + QStringLiteral("Fichier"), true), Text(s, k + QStringLiteral("Couleur")),
                      Text(s, k + QStringLiteral("Visible")), Text(s, k + QStringLiteral("Rappels"))});
  }
  return AgendaEntriesFromStore(stored);
}

AgendaEntry ReadOwnAgendaEntry(const QString& path) {
  AgendaEntry e = OwnAgendaEntry(path.toStdString());
  QSettings s;
  s.beginGroup(kSection);
  if (const auto colour = Text(s, kOwn + QStringLiteral("Couleur")))
    if (const auto c = ParseColourText(*colour)) e.colour = *c;
  const auto box = [&](const QString& key, bool& value) {
    const auto text = Text(s, kOwn + key);
    if (text == "0" || text == "1") value = *text == "1";
  };
  box(QStringLiteral("Visible"), e.checked);
  box(QStringLiteral("Rappels"), e.reminded);
  return e;
}

std::vector<AgendaEntry> ReadAllAgendaEntries(const QString& ownPath) {
  std::vector<AgendaEntry> stored = ReadAgendaEntries();
  if (ownPath.isEmpty()) return stored;
  // The own file also listed by hand as an agenda: once, as the own one.
  const std::string own = ownPath.toStdString();
  std::erase_if(stored, [&](const AgendaEntry& e) { return e.path == own; });
  stored.insert(stored.begin(), ReadOwnAgendaEntry(ownPath));
  return stored;
}

std::optional<QString> WriteAgendaEntries(const std::vector<AgendaEntry>& entries) {
  QSettings s;
  s.remove(kSection);
  s.beginGroup(kSection);
  std::size_t n = 0;
  for (const AgendaEntry& e : entries) {
    const StoredAgenda stored = StoreOf(e);
    if (e.own) {
      s.setValue(kOwn + QStringLiteral("Couleur"), QString::fromStdString(*stored.colour));
      s.setValue(kOwn + QStringLiteral("Visible"), QString::fromStdString(*stored.checked));
      s.setValue(kOwn + QStringLiteral("Rappels"), QString::fromStdString(*stored.reminded));
      continue;
    }
    const QString k = QString::number(++n) + QLatin1Char('/');
    s.setValue(k + QStringLiteral("Fichier"), QString::fromStdString(*stored.path));
    s.setValue(k + QStringLiteral("Couleur"), QString::fromStdString(*stored.colour));
    s.setValue(k + QStringLiteral("Visible"), QString::fromStdString(*stored.checked));
    s.setValue(k + QStringLiteral("Rappels"), QString::fromStdString(*stored.reminded));
  }
  s.setValue(kCount, QString::number(n));
  s.endGroup();
  s.sync();
  if (s.status() == QSettings::NoError) return std::nullopt;
  return s.status() == QSettings::AccessError ? QStringLiteral("les réglages ne peuvent être écrits (accès refusé)")
                                              : QStringLiteral("les réglages ne peuvent être écrits");
}

}  // namespace orv::gui
