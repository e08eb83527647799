/*
 * Converts a place between signed degrees, degree and minute texts, stored thousandths and points
 * of a map picture, and words the clock and town lines. Stored values and plain coordinates both
 * reach the fields through FieldsFromPlace; the way back goes through PlaceFromFields, whose
 * result StoredTextsFromFields scales to thousandths. Longitude is east positive for the map and
 * FieldsFromPlace but west positive in storage, so FieldsFromStored and PlaceFromFields turn its
 * sign.
 */
#include "location/place_form.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "astro/whole_text.h"
#include "core/legal_time.h"
#include "core/text.h"
#include "location/place_settings.h"

namespace orv {
namespace {

// A degree value -> its whole degrees and its minutes, the way the fields show them.
void SplitDegrees(double value, std::string& degrees, std::string& minutes) {
  // The sign is dropped here and survives only in the caller's hemisphere flags: -0.5 of latitude
  // gives 0 degrees and 30 minutes with south set.
  const double a = std::isfinite(value) ? std::fabs(value) : 0;
  const double whole = std::floor(a);
  degrees = astro_text::WholeText(whole);
  // Rounded as a "00" format rounds: halves away from zero.
  minutes = astro_text::TwoDigits(std::round(0.6 * (100 * (a - whole))));  // 0..60
}

}  // namespace

PlaceFields FieldsFromPlace(double latitude, double longitudeEast) {
  PlaceFields f;
  SplitDegrees(latitude, f.latDegrees, f.latMinutes);
  SplitDegrees(longitudeEast, f.lonDegrees, f.lonMinutes);
  f.south = latitude < 0;
  f.east = longitudeEast > 0;
  return f;
}

PlaceFields FieldsFromStored(std::optional<double> latThousandths, std::optional<double> lonThousandths) {
  const double lat = latThousandths.value_or(0) / 1000;
  const double lonWest = lonThousandths.value_or(0) / 1000;
  // "Est" for a stored longitude below 0 (east of Greenwich).
  return FieldsFromPlace(lat, -lonWest);
}

StoredPlace PlaceFromFields(const PlaceFields& fields) {
  double lat = LenientNumber(fields.latMinutes) / 60 + LenientNumber(fields.latDegrees);
  double lon = LenientNumber(fields.lonMinutes) / 60 + LenientNumber(fields.lonDegrees);
  // Has to come before the clamp, since std::clamp hands a NaN back unchanged. An infinite value
  // becomes 0 too, not the edge of the range.
  if (!std::isfinite(lat)) lat = 0;
  if (!std::isfinite(lon)) lon = 0;
  lat = std::clamp(lat, -90.0, 90.0);
  lon = std::clamp(lon, -180.0, 180.0);
  if (fields.south) lat = -lat;
  if (fields.east) lon = -lon;
  return {lat, lon};
}

StoredTexts StoredTextsFromFields(const PlaceFields& fields) {
  const StoredPlace p = PlaceFromFields(fields);
  return {CoordValueText(1000 * p.latitude), CoordValueText(1000 * p.longitudeWest)};
}

std::optional<MapPlace> PlaceOfMapPoint(double x, double y, double width, double height) {
  if (!(width > 0) || !(height > 0) || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  MapPlace p;
  p.longitudeEast = x / (width / (kMapEast + kMapWest)) - kMapWest;
  // The divisor is negative (-84 - 85 = -169), so latitude falls as y grows down the picture: with
  // a height of 338, y = 170 gives 170 / -2 + 85 = 0.
  p.latitude = y / (height / (kMapBottom - kMapTop)) + kMapTop;
  return p;
}

MapFraction MapPointOfPlace(double latitude, double longitudeEast) {
  return {(longitudeEast + kMapWest) / (kMapEast + kMapWest), (kMapTop - latitude) / (kMapTop - kMapBottom)};
}

int SignedClockOffsetHours() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return 0;
  // tm_gmtoff: seconds east of universal time, within a day.
  const long seconds = std::clamp(static_cast<long>(local.tm_gmtoff), -86400L, 86400L);
  // Integer division truncates toward zero, so a negative offset is rounded up in size first:
  // -12600 s gives -(16199 / 3600) = -4, while 19800 s gives 5.
  return static_cast<int>(seconds >= 0 ? seconds / 3600 : -((-seconds + 3599) / 3600));
}

std::string ClockLineText(int signedOffsetHours) {
  return "L'horloge de votre système est " + std::to_string(signedOffsetHours) +
         " heure(s) en avance sur GMT";
}

std::string ClockLineText(std::string_view zone, DayNumber today) {
  const int offset = NoonOffsetMinutes(zone, today);
  const int magnitude = offset < 0 ? -offset : offset;
  std::string line = "L'horloge de votre système est ";
  if (magnitude % 60 == 0) {
    line += std::to_string(offset / 60) + " heure(s)";
  } else {
    // The sign is written apart because the hour count alone loses it below one hour: an offset of
    // -30 reads "-0 h 30".
    line += std::string(offset < 0 ? "-" : "") + std::to_string(magnitude / 60) + " h " +
            (magnitude % 60 < 10 ? "0" : "") + std::to_string(magnitude % 60);
  }
  line += " en avance sur GMT";
  const int year = static_cast<int>(GregorianFromDay(today).year);
  if (!ClockChangesOfYear(zone, year).empty())
    line += " aujourd'hui ; les heures affichées suivent l'heure légale de chaque jour.";
  return line;
}

std::string TownLabelText(const std::string& name) {
  return name.empty() ? std::string() : "( à " + name + " )";
}

}  // namespace orv
