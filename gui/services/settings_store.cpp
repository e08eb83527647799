#include "settings_store.h"

#include <optional>
#include <string>

#include <QDir>
#include <QSettings>

#include "save_failure.h"

namespace orv::gui {
namespace {

// A value as the text it was stored as; a value that reads as no single text
// (a damaged "@Variant(...)") counts as missing. A text typed by hand with a
// comma and no quotes, which the settings read as a list, is its items joined
// by `listSeparator` (none: it counts as missing).
std::optional<std::string> StoredText(const QSettings& s, const QString& key,
                                      const char* listSeparator = nullptr) {
  const QVariant v = s.value(key);
  if (v.isValid() && v.typeId() == QMetaType::QStringList && listSeparator)
    return v.toStringList().join(QString::fromLatin1(listSeparator)).toStdString();
  if (!v.isValid() || v.typeId() == QMetaType::QStringList || !v.canConvert<QString>())
    return std::nullopt;
  return v.toString().toStdString();
}

}  // namespace

FeastFamilies ReadFamilyOptions() {
  QSettings s;
  s.beginGroup(QStringLiteral("Options"));
  FeastFamilies families;
  const FeastFamilies defaults;
  for (const FamilyOption& option : kFamilyOptions) {
    const std::optional<std::string> stored = StoredText(s, QString::fromLatin1(option.key));
    families.*option.member = ReadOptionValue(stored, defaults.*option.member);
  }
  return families;
}

bool ReadWeekNumbersOption() {
  QSettings s;
  return ReadOptionValue(StoredText(s, QStringLiteral("Options/Semaines")), false);
}

SecondCalendar ReadSecondCalendarOption() {
  QSettings s;
  return SecondCalendarOfKey(StoredText(s, QStringLiteral("Options/Second")).value_or(""));
}

std::optional<QString> WriteChangedOptions(const WindowOptions& now, const WindowOptions& known) {
  QSettings s;
  s.beginGroup(QStringLiteral("Options"));
  bool wrote = false;
  const auto write = [&](const char* key, bool value, bool knownValue) {
    const QString name = QString::fromLatin1(key);
    const std::optional<std::string> stored = StoredText(s, name);
    if (value == knownValue && (stored == "0" || stored == "1")) return;
    s.setValue(name, QString::fromLatin1(OptionText(value)));
    wrote = true;
  };
  for (const FamilyOption& option : kFamilyOptions)
    write(option.key, now.families.*option.member, known.families.*option.member);
  write("Semaines", now.weekNumbers, known.weekNumbers);
  // The calendar is written when it changes only: none is what a missing key
  // reads as.
  if (now.second != known.second) {
    s.setValue(QStringLiteral("Second"), QString::fromStdString(SecondCalendarKey(now.second)));
    wrote = true;
  }
  s.endGroup();
  if (!wrote) return std::nullopt;
  s.sync();  // an unwritable store is left as it is
  // A damaged file read before (FormatError) is written over all the same.
  if (s.status() != QSettings::AccessError) return std::nullopt;
  return QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier « %1 » : %2.")
      .arg(QDir::toNativeSeparators(s.fileName()), SaveFailureReason(s.fileName(), QStringLiteral("erreur d'écriture")));
}

QString ReadTownName() {
  QSettings s;
  // "Saint-Denis, La Réunion" typed without quotes.
  return QString::fromStdString(StoredText(s, QStringLiteral("Coord/Nom"), ", ").value_or(""));
}

SunPlace ReadSunPlace(std::optional<int> clockOffset, std::string zone) {
  QSettings s;
  // "48283,3333333333" typed without quotes is the French decimal comma.
  return SunPlaceFromSettings(StoredText(s, QStringLiteral("Coord/Lat"), ","),
                              StoredText(s, QStringLiteral("Coord/Lon"), ","), clockOffset,
                              std::move(zone));
}

SkyPlace ReadSkyPlace() {
  const SunPlace sun = ReadSunPlace(0);
  return SkyPlace{sun.latitude, sun.longitudeWest, ReadTownName().toStdString()};
}

}  // namespace orv::gui
