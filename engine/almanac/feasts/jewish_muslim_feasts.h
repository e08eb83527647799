// The Jewish and Muslim feasts that fall in a civil year, as feast records.
#pragma once

#include <string>
#include <vector>

#include "feasts/feast_record.h"

namespace orv {

// civil year -> the Jewish feasts counted from its Pessah, the fast of Tevet
// and Hannouka when the year holds them.
std::vector<FeastRecord> JewishFeastEntries(int year);

// civil year, Islamic year H -> the Muslim feasts of H that fall in the civil year.
std::vector<FeastRecord> AddMuslimYearFeasts(int year, int islamicYear);

// civil year -> the Muslim feasts of the four Islamic years from the one in
// progress on 1 January of the year before: together they always cover the
// whole civil year, so a feast that falls twice in it is listed twice.
std::vector<FeastRecord> MuslimFeastEntries(int year);

}  // namespace orv
