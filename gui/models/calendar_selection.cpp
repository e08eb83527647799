/*
 * Holds the selection and sends its setters through Apply(), which works out what differs, stores
 * it and emits one signal. The setters check ranges first and pass the current values for the
 * parts they leave alone.
 */
#include "calendar_selection.h"

#include "mainwindow/year_view.h"

namespace orv::gui {
namespace {

bool ValidYear(int year) { return year >= kFirstCalendarYear && year <= kLastCalendarYear; }
bool ValidMonth(int month) { return month >= 1 && month <= 12; }

}  // namespace

CalendarSelection::CalendarSelection(QObject* parent) : QObject(parent) {}

bool CalendarSelection::setYear(int year) { return ValidYear(year) && Apply(year, month_, families_, display_); }

bool CalendarSelection::setMonth(int month) { return ValidMonth(month) && Apply(year_, month, families_, display_); }

// Both values are checked before either is stored, so a valid year with month 13 changes nothing.
bool CalendarSelection::setYearAndMonth(int year, int month) {
  return ValidYear(year) && ValidMonth(month) && Apply(year, month, families_, display_);
}

bool CalendarSelection::setFamilies(const FeastFamilies& families) { return Apply(year_, month_, families, display_); }

bool CalendarSelection::setFamily(bool FeastFamilies::*member, bool on) {
  FeastFamilies families = families_;
  families.*member = on;
  return setFamilies(families);
}

bool CalendarSelection::setDisplay(GridMode display) { return Apply(year_, month_, families_, display); }

// Skips the comparison in Apply(), so the signal goes out with every part even if the values are
// the same; a value out of range keeps the old one.
void CalendarSelection::reset(int year, int month, const FeastFamilies& families) {
  if (ValidYear(year)) year_ = year;
  if (ValidMonth(month)) month_ = month;
  families_ = families;
  display_ = GridMode::Normal;
  emit changed(Year | Month | Families | Display);
}

bool CalendarSelection::Apply(int year, int month, const FeastFamilies& families, GridMode display) {
  Parts parts;
  if (year != year_) parts |= Year;
  if (month != month_) parts |= Month;
  if (!(families == families_)) parts |= Families;
  // The saints and the sun times are laid over one month of one set of
  // feasts: anything else shown is shown with the feasts.
  if (parts) display = GridMode::Normal;
  if (display != display_) parts |= Display;
  if (!parts) return false;
  // All fields are stored before the signal, so a listener that reads them back sees the complete
  // new state.
  year_ = year;
  month_ = month;
  families_ = families;
  display_ = display;
  emit changed(parts);
  return true;
}

}  // namespace orv::gui
