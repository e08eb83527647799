// The national days of European countries and a few regional days: fixed
// dates of the civil calendar, each listed once the country had it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "feasts/feast_record.h"

namespace orv {

// Holds the European days as a constant table, one row for each fixed date, from which
// EuropeanDayEntries makes the records of a year. A row counts only when the year is strictly
// greater than its cutoff; the lowest cutoff is 301, so no row is listed before the year 302. The
// table does not run in date order, and the year list sorts the records afterwards. The array's
// size is written out: a row added without raising it does not compile, and a row removed without
// lowering it leaves a zeroed element whose label is null.
struct EuropeanDay {
  // The day comes before the month, so {3, 5, ...} is 3 May; swapping them can still name a real
  // date and would go unnoticed.
  int day;
  int month;
  // The first year listed is this number plus one: 1790 lists the Polish day from 1791, and 1918
  // lists the Lithuanian day from 1919. It is set apart from the year in the label, which is only
  // text.
  int listedAfter;    // listed when the selected year is greater
  // The formatters cut labels at fixed places, so the blanks matter: from its sixth character "  =
  // Fête" gives "Fête", where "   =  Pâques" gives " Pâques" with a blank in front.
  const char* label;  // begins "  =  " (two blanks before "="), unlike the other families
};

// Kept in this order; a colon after a country's name is preceded by a no-break space.
inline constexpr std::array<EuropeanDay, 38> kEuropeanDays = {{
    {16, 2, 1918, "  =  Fête Nationale Lituanienne : Indép. de la Russie soviétique (1918)"},
    {24, 2, 1918, "  =  Fête Nationale Estonienne : Indép. de la Russie soviétique (1918)"},
    {3, 3, 1877, "  =  Fête Nationale Bulgare: Libération (autonomie des Ottomans 1878)"},
    {17, 3, 1000, "  =  Fête Nationale Irlandaise (St Patrick)"},
    {25, 3, 1820, "  =  Fête Nationale Grecque : Indép de la Turquie (1821)"},
    {30, 4, 1000, "  =  Fête Nationale Hollandaise"},
    {3, 5, 1790, "  =  Fête Nationale Polonaise : jour de la constitution (1791)"},
    {9, 5, 2000, "  =  Fête Nationale Européenne"},
    {2, 6, 1945, "  =  Fête Nationale Italienne : Jour de la République (1946)"},
    {5, 6, 1848, "  =  Jour de la Constitution du Danemark (1849)"},
    {6, 6, 1522, "  =  Fête Nationale Suédoise : Election de Gustave Ier Wasa (1523)"},
    {10, 6, 1579, "  =  Fête Nationale Portugaise : mort du poète Luis de Camoes (1580)"},
    {23, 6, 1000, "  =  Fête Nationale Luxembourgeoise"},
    {25, 6, 1990, "  =  Fête Nationale Slovène : Indép de la Yougoslavie (1991)"},
    {14, 7, 1788, "  =  Fête Nationale Française : Prise de la Bastille (1789)"},
    {21, 7, 1830, "  =  Fête Nationale Belge :  Léopold 1er monte sur le trône (1831)"},
    {20, 8, 1000, "  =  Fête Nationale Hongroise : Unification par Saint Etienne Ier (1001)"},
    {1, 9, 1991, "  =  Fête Nationale Slovaque : Jour de la Constitution (1992)"},
    {21, 9, 1963, "  =  Fête Nationale Maltaise : Indép du Royaume-Uni (1964)"},
    {1, 10, 1959, "  =  Fête Nationale Chypriote : Indép du Royaume Uni (1960) "},
    {3, 10, 1990, "  =  Fête Nationale Allemande : Jour de la réunification (1990)"},
    {12, 10, 1492, "  =  Fête Nationale Espagnole : Découverte de l’Amérique (1492)"},
    {26, 10, 1955, "  =  Fête Nationale Autrichienne : proclamation de la neutralité (1955)"},
    {28, 10, 1918, "  =  Fête Nationale Tchèque : Fondation de la république (1918)"},
    {18, 11, 1918, "  =  Fête Nationale Lettonne : indép. de la Russie soviétique (1918)"},
    {1, 12, 1918, "  =  Fête Nationale Roumaine: Roumanie + Transsylvanie unifiée(1918)"},
    {6, 12, 1917, "  =  Fête Nationale Finlandaise : Indép de la Russie (1917)"},
    {24, 4, 2005, "  =  Fête Nationale Vaticane : Couronnement de Benoît XVI (2005)"},
    {8, 5, 1000, "  =  Fête de la Région de Bruxelles"},
    {17, 5, 1814, "  =  Fête Nationale Norvégienne : Jour de la Constitution (1814)"},
    {11, 7, 1000, "  =  Fête de la Communauté Flamande de Belgique"},
    {1, 8, 1291, "  =  Fête Nationale Suisse : fondation de la confédération (1291)"},
    {15, 8, 1291, "  =  Fête Nationale du Liechtenstein"},
    {3, 9, 301, "  =  Fête Nationale de Saint Marin : fondation de la république (301)"},
    {10, 9, 1967, "  =  Fête Nationale de Gibraltar : Jour du referendum de choix (1967)"},
    {27, 9, 1000, "  =  Fête de la Communauté Française de Belgique"},
    {15, 11, 1000, "  =  Fête de la Communauté Allemande de Belgique"},
    {19, 11, 1856, "  =  Fête Nationale Monégasque : Jour de la Saint Rainier (1857)"},
}};

// year -> the European days listed that year.
std::vector<FeastRecord> EuropeanDayEntries(int year);

}  // namespace orv
