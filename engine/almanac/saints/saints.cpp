/*
 * Gives the name for a day and month by direct lookup in a table built into the program. The table
 * has twelve rows of 31 cells, counted from 0, while callers count days and months from 1, so the
 * lookup subtracts one from each. A check at compile time holds the filled cells of every row
 * against the month lengths, so a row with a name too few or too many stops the build. The lookup
 * itself therefore needs no month lengths: it tests the outer bounds, answers the zero cases
 * apart, and reads one cell.
 */
#include "saints/saints.h"

#include <array>

namespace orv {
namespace {

// Month by month, the names of days 1, 2, 3 ...; the cells past the end of a
// short month stay empty. "St", "Ste" and "SS" stand for saint, sainte and
// saints; a few names are shortened to fit a day tile (22 characters at most).
constexpr std::array<std::array<std::string_view, 31>, 12> kSaintNames = {{
    // January, days 1 to 31
    {{
        "Jour de l'an", "St Basile", "Ste Geneviève", "St Odilon", "St Edouard", "Ste Mélanie",
        "St Raymond", "St Lucien", "Ste Alix", "St Guillaume", "St Paulin", "Ste Tatiana",
        "Ste Yvette", "Ste Nina", "St Remi", "St Marcel", "Ste Roseline", "Ste Prisca",
        "St Marius", "St Sébastien", "Ste Agnès", "St Vincent", "St Barnard", "St François",
        "Conv de St Paul", "St Timothée", "Ste Angèle", "St Thomas d'Aquin", "St Gildas",
        "Ste Martine", "Ste Marcelle",
    }},
    // February, days 1 to 29
    {{
        "Ste Ella", "Présentation", "St Blaise", "Ste Véronique", "Ste Agathe", "St Gaston",
        "Ste Eugénie", "Ste Jacqueline", "Ste Apolline", "St Arnaud", "N-D de Lourdes", "St Félix",
        "Ste Béatrice", "St Valentin", "St Claude", "Ste Julienne", "St Alexis", "Ste Bernadette",
        "St Gabin", "Ste Aimée", "St Damien", "Ste Isabelle", "St Lazare", "St Modeste",
        "St Roméo", "St Nestor", "Ste Honorine", "St Romain", "St Auguste",
    }},
    // March, days 1 to 31
    {{
        "St Aubin", "St Charles", "St Guénolé", "St Casimir", "Ste Olive", "Ste Colette",
        "Ste Félicité", "St Jean de Dieu", "Ste Françoise", "St Vivien", "Ste Rosine",
        "Ste Justine", "St Rodrigue", "Ste Mathilde", "Ste Louise", "Ste Bénédicte", "St Patrick",
        "St Cyrille", "St Joseph", "St Herbert", "Ste Clémence", "Ste Léa", "St Victorien",
        "Ste Catherine de Suède", "Annonciation", "Ste Larissa", "St Habib", "St Gontran",
        "Ste Gwladys", "St Amédée", "St Benjamin",
    }},
    // April, days 1 to 30
    {{
        "St Hughes", "Ste Sandrine", "St Richard", "St Isidore", "Ste Irène", "St Marcellin",
        "St J-B de la Salle", "Ste Julie", "St Gautier", "St Fulbert", "St Stanislas", "Ste Jules",
        "Ste Ida", "St Maxime", "St Paterne", "St Benoit-Joseph", "St Anicet", "St Parfait",
        "Ste Emma", "Ste Odette", "St Anselme", "St Alexandre", "St Georges", "St Fidèle",
        "St Marc", "Ste Alida", "Ste Zita", "Ste Valérie", "Ste Cath. de Sienne", "St Robert",
    }},
    // May, days 1 to 31
    {{
        "Fête du Travail", "St Boris", "SS Philippe, Jacques", "St Sylvain", "Ste Judith",
        "Ste Prudence", "Ste Gisèle", "Victoire 1945", "Ste Pacôme", "Ste Solange", "Ste Estelle",
        "St Achille", "Ste Rolande", "St Mathias", "Ste Denise", "St Honoré", "St Pascal",
        "St Eric", "St Yves", "St Bernardin", "St Constantin", "St Emile", "St Didier",
        "St Donatien", "Ste Sophie", "St Béranger", "St Augustin", "St Germain", "St Aymard",
        "St Ferdinand", "Visitation",
    }},
    // June, days 1 to 30
    {{
        "St Justin", "Ste Blandine", "St Kévin", "Ste Clotilde", "St Igor", "St Norbert",
        "St Gilbert", "St Médard", "Ste Diane", "St Landry", "St Barnabé", "St Guy",
        "St Antoine de P.", "St Elisée", "Ste Germaine", "St J-F Régis", "St Hervé", "St Léonce",
        "St Romuald", "St Silvère", "Eté", "St Alban", "Ste Audrey", "St Jean-Baptiste",
        "St Prosper", "St Anthelme", "St Fernand", "St Irénée", "SS Pierre, Paul", "St Martial",
    }},
    // July, days 1 to 31
    {{
        "St Thierry", "St Martinien", "St Thomas", "St Florent", "St Antoine-Marie",
        "Ste Mariette", "St Raoul", "St Thibaut", "Ste Amandine", "St Ulrich", "St Benoît",
        "St Olivier", "SS Henri, Joël", "Fête Nationale", "St Donald", "N-D du Mt-Carmel",
        "Ste Charlotte", "St Frédéric", "St Arsène", "Ste Marina", "St Victor",
        "Ste Marie-Madeleine", "Ste Brigitte", "Ste Christine", "St Jacques", "SS Anne, Joachim",
        "Ste Nathalie", "St Samson", "Ste Marthe", "Ste Juliette", "St Ignace de Loyola",
    }},
    // August, days 1 to 31
    {{
        "St Alphonse", "St Julien Eymard", "Ste Lydie", "St J-M Vianney", "St Abel",
        "Transfiguration", "St Gaëtan", "St Dominique", "St Amour", "St Laurent", "Ste Claire",
        "Ste Clarisse", "St Hippolyte", "St Evrard", "Assomption", "St Armel", "St Hyacinthe",
        "Ste Hélène", "St Jean Eudes", "St Bernard", "St Christophe", "St Fabrice",
        "Ste Rose de Lima", "St Barthélémy", "St Louis", "Ste Natacha", "Ste Monique",
        "St Augustin", "Ste Sabine", "St Fiacre", "St Aristide",
    }},
    // September, days 1 to 30
    {{
        "St Gilles", "Ste Ingrid", "St Grégoire", "Ste Rosalie", "Ste Raïssa", "St Bertrand",
        "Ste Reine", "Nativité de N-D", "St Alain", "Ste Inès", "St Adolphe", "St Apollinaire",
        "St Aimé", "La Ste-Croix", "St Roland", "Ste Edith", "St Renaud", "Ste Nadège",
        "Ste Emilie", "St Davy", "St Matthieu", "St Maurice", "St Constant", "St Thècle",
        "St Hermann", "St Côme, Dam.", "St Vincent de Paul", "St Venceslas", "St Michel",
        "St Jérôme",
    }},
    // October, days 1 to 31
    {{
        "Ste Thérèse de l'E-J", "St Léger", "St Gérard", "St François d'Assise", "Ste Fleur",
        "St Bruno", "St Serge", "Ste Pélagie", "St Denis", "St Ghislain", "St Firmin",
        "St Wilfrid", "St Géraud", "St Juste", "Ste Thérèse d'Avila", "Ste Edwige", "St Baudouin",
        "St Luc", "St René", "Ste Adeline", "Ste Céline", "Ste Elodie", "St Jean de Capistran",
        "St Florentin", "St Crépin", "St Dimitri", "Ste Emeline", "SS Simon, Juda", "St Narcisse",
        "St Bienvenu", "St Quentin",
    }},
    // November, days 1 to 30
    {{
        "Toussaint", "Défunts", "St Hubert", "St Charles", "Ste Sylvie", "Ste Bertille",
        "Ste Carine", "St Geoffroy", "St Théodore", "St Léon", "St Martin", "St Christian",
        "St Brice", "St Sidoine", "St Albert", "Ste Marguerite", "Ste Elisabeth", "Ste Aude",
        "St Tanguy", "St Edmond", "Prés. de Marie", "Ste Cécile", "St Clément", "Ste Flora",
        "Ste Catherine", "Ste Delphine", "St Séverin", "St Jacques de la M.", "St Saturnin",
        "St André",
    }},
    // December, days 1 to 31
    {{
        "Ste Florence", "Ste Viviane", "St Xavier", "Ste Barbara", "St Gérald", "St Nicolas",
        "St Ambroise", "Imm. Conception", "St P. Fourier", "St Romaric", "St Daniel",
        "Ste Jeanne F.-C.", "Ste Lucie", "Ste Odile", "Ste Ninon", "Ste Alice", "St Gaël",
        "St Gatien", "St Urbain", "St Abraham", "St P. Cenisius", "Ste Fr.-Xavière", "St Armand",
        "St Adèle", "Noël", "St Etienne", "St Jean", "St Innocents", "St David", "St Roger",
        "St Sylvestre",
    }},
}};

// February counts 29 here because the table has a name for the leap day, "St Auguste" in cell
// [1][28]. With 28 the check below would find that cell filled past the month's end and fail.
constexpr std::array<int, 12> kMonthLengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Every real day of a leap year has a name, and no cell beyond the month's end.
constexpr bool EveryMonthFilledToItsLength() {
  // The index d is one less than the day, so a cell lies past the end as soon as d reaches the
  // month's length. In February d = 28 is the 29th: 28 >= 29 is false and the cell must be filled.
  // At d = 29 the comparison is true and the cell must be empty. The two sides of the test are
  // equal for a right cell, and the first unequal pair ends the check. Cells left out of a row's
  // braces are empty views, which is why short months need no padding.
  for (std::size_t m = 0; m < kSaintNames.size(); ++m)
    for (std::size_t d = 0; d < kSaintNames[m].size(); ++d)
      if (kSaintNames[m][d].empty() != (static_cast<int>(d) >= kMonthLengths[m])) return false;
  return true;
}
// This catches slips in editing the lists. If the comma between "Ste Ella" and "Présentation" were
// lost, the compiler would join the two literals into one, every later name in February would move
// up a day, and cell [1][28] would stay empty, so the build would stop. It tests only which cells
// are filled: two names exchanged within a month still pass, and their order has to be checked by
// eye.
static_assert(EveryMonthFilledToItsLength());

}  // namespace

// The view returned points into string literals, which last as long as the program, so callers may
// keep it without copying. An empty optional and an optional holding empty text are different
// answers: test has_value() for the first and empty() on the view for the second.
std::optional<std::string_view> SaintOfDay(int day, int month) {
  // The bounds come before the zero test, so a pair with one value outside the table gives no
  // result even when the other is 0: day 0 of month 13 ends here, while day 0 of month 12 goes on
  // to the next line.
  if (day < 0 || day > 31 || month < 0 || month > 12) return std::nullopt;
  // Zero has no row or cell of its own in the array, so it is answered here. Without this line the
  // subtraction below would give -1, which the cast to size_t turns into a huge index far outside
  // the array.
  if (day == 0 || month == 0) return std::string_view{};
  // Both indexes are now within 0..11 and 0..30. Day 25 of month 12 reads [11][24], "Noël"; day 31
  // of month 4 reads [3][30], a cell April leaves empty, so the caller gets empty text without a
  // special case.
  return kSaintNames[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(day - 1)];
}

}  // namespace orv
