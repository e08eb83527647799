// derive: the equinox drift window's drawing, point by point and mark by mark.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "astro/equinox_drift.h"
#include "cli.h"

namespace orv::cli {

namespace {

const char* MarkName(drift::MarkKind kind) {
  switch (kind) {
    case drift::MarkKind::Century: return "siecle";
    case drift::MarkKind::Year: return "annee";
    case drift::MarkKind::Event: return "evenement";
  }
  return "";
}

// Digits, with a fraction after a point or a comma: nothing else.
bool PlainNumber(std::string_view text) {
  std::size_t digits = 0, separators = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') ++digits;
    else if ((c == '.' || c == ',') && separators++ == 0) continue;
    else return false;
  }
  return digits > 0;
}

void Derive(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(2);
  // The window's box reads the leading number of its text; a value typed
  // here is read whole ("1e9" is no 1, "500x" no 500), or refused.
  const std::string& zoomText = args.Positional(0, "nombre d'années");
  const std::optional<double> zoom = PlainNumber(zoomText) ? drift::ReadZoom(zoomText) : std::nullopt;
  if (!zoom)
    throw UsageError("nombre d'années invalide : " + Quoted(zoomText) + " (un nombre supérieur à 0, au plus " +
                     std::to_string(static_cast<int>(drift::kMaxZoom)) + ", est attendu)");
  const int presses = ParseInt(args.Positional(1, "nombre d'appuis"), -1000000, 1000000, "nombre d'appuis");

  // Each press draws the span it moves to; a span that cannot be drawn shows
  // its message and the window starts again from 45 BC. Only the last
  // drawing is printed, so the ones before it need only their span.
  drift::Span span = drift::ResetSpan(*zoom);
  std::optional<std::string_view> message;
  for (int i = 0; i < std::abs(presses); ++i) {
    span = drift::Shifted(span, presses > 0 ? +1 : -1);
    message = drift::Refusal(span);
    if (message) span = drift::ResetSpan(*zoom);
  }
  const drift::Drawing d = drift::DrawDrift(span, *zoom);
  out << (message ? std::string(*message) : d.label) << '\n';
  std::size_t next = 0;
  for (std::size_t step = 0; step < d.points.size(); ++step) {
    out << "point\t" << d.points[step].year << '\t' << d.points[step].marchDay << '\n';
    for (; next < d.marks.size() && d.marks[next].step == step; ++next)
      out << MarkName(d.marks[next].kind) << '\t' << d.marks[next].label.text << '\n';
  }
}

const RegisterCommand kDerive("derive", Derive);

}  // namespace

}  // namespace orv::cli
