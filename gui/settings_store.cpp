#include "settings_store.h"

#include <optional>
#include <string>

#include <QSettings>

namespace orv::gui {
namespace {

// A value as the text it was stored as; a value that reads as no single text
// (a list read from "a,b", a damaged "@Variant(...)") counts as missing.
std::optional<std::string> StoredText(const QSettings& s, const QString& key) {
  const QVariant v = s.value(key);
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

void WriteFamilyOptions(const FeastFamilies& families) {
  QSettings s;
  s.beginGroup(QStringLiteral("Options"));
  for (const FamilyOption& option : kFamilyOptions)
    s.setValue(QString::fromLatin1(option.key), QString::fromLatin1(OptionText(families.*option.member)));
  s.endGroup();
  s.sync();  // an unwritable store is left as it is
}

bool ReadWeekNumbersOption() {
  QSettings s;
  return ReadOptionValue(StoredText(s, QStringLiteral("Options/Semaines")), false);
}

void WriteWeekNumbersOption(bool shown) {
  QSettings s;
  s.setValue(QStringLiteral("Options/Semaines"), QString::fromLatin1(OptionText(shown)));
  s.sync();
}

QString ReadTownName() {
  QSettings s;
  return QString::fromStdString(StoredText(s, QStringLiteral("Coord/Nom")).value_or(""));
}

SunPlace ReadSunPlace(int clockOffset) {
  QSettings s;
  return SunPlaceFromSettings(StoredText(s, QStringLiteral("Coord/Lat")),
                              StoredText(s, QStringLiteral("Coord/Lon")), clockOffset);
}

}  // namespace orv::gui
