/*
 * Holds two longer French texts and hands them out as views of string literals, which live as long
 * as the program, so callers may keep the views.
 */
#include "correspondence/calendar_notes.h"

namespace orv {

std::string_view HebrewNotes() {
  // Seven extra months in nineteen years make 19 * 12 + 7 = 235 months a cycle.
  return " Le calendrier le plus compliqué du monde, mais notre préféré : c'est celui qui reste le "
         "plus proche des astres et des coutumes, et il n'est pas du tout lassant...\n"
         "C'est, à ma connaissance, le seul calendrier luni-solaire qui perdure : utilisé par tous "
         "les Juifs du monde pour leurs fêtes, il n'a pas été supplanté par le calendrier "
         "grégorien, pas plus que le calendrier musulman. Ses mois suivent la lune, et un "
         "treizième mois, Veadar, revient sept fois en dix-neuf ans pour garder les fêtes dans "
         "leur saison.\n"
         "Pas moins de 6 types d'années différentes... Et un calcul de la date de Pâque des plus "
         "« intéressants »...";
}

std::string_view WelcomeText() {
  // The six leading line breaks belong to the text; TrimBlanks would not remove them, since it
  // takes spaces and tabs only.
  return "\n\n\n\n\n\nCliquez sur les boutons radios de gauche des différents calendriers pour obtenir "
         "les correspondances de ce calendrier vers les autres calendriers.\n"
         "Vous obtiendrez également quelques informations concernant ce calendrier, son "
         "utilisation ou ses cultures.";
}

}  // namespace orv
