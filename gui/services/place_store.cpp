#include "place_store.h"

#include <string>

#include <QSettings>

#include "location/place_settings.h"

namespace orv::gui {
namespace {

// The stored text of `key`; a value that is no single text (a list, a
// damaged "@Variant(...)") counts as missing.
std::optional<std::string> CoordText(const QSettings& s, const QString& key) {
  const QVariant v = s.value(QStringLiteral("Coord/") + key);
  if (!v.isValid() || v.typeId() == QMetaType::QStringList || !v.canConvert<QString>()) return std::nullopt;
  return v.toString().toStdString();
}

}  // namespace

StoredCoord ReadStoredCoord() {
  QSettings s;
  return {ReadCoordValue(CoordText(s, QStringLiteral("Lat"))), ReadCoordValue(CoordText(s, QStringLiteral("Lon")))};
}

bool HasStoredLatitude() {
  QSettings s;
  const std::optional<std::string> lat = CoordText(s, QStringLiteral("Lat"));
  return lat && !lat->empty();
}

void WriteStoredCoord(const StoredTexts& texts) {
  QSettings s;
  s.setValue(QStringLiteral("Coord/Lat"), QString::fromStdString(texts.lat));
  s.setValue(QStringLiteral("Coord/Lon"), QString::fromStdString(texts.lon));
  s.sync();  // an unwritable store is left as it is
}

void WriteTownName(const QString& name) {
  QSettings s;
  s.setValue(QStringLiteral("Coord/Nom"), name);
  s.sync();
}

}  // namespace orv::gui
