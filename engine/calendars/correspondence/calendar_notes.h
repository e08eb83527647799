// The notes of the correspondence window: a few paragraphs on each calendar,
// its origin, its rules and its use, in French. The calendar table
// (correspondence/calendar_table.h) gives each calendar its notes.
#pragma once

#include <string_view>

namespace orv {

namespace notes {

// Paragraphs are separated by one line break; an empty line marks a pause.

inline constexpr std::string_view kEgyptian =
    "Calendrier dit « vague » (non régulier), adapté à un peuple agricole. L'année y compte "
    "365 jours : douze mois de 30 jours, suivis de cinq jours « épagomènes » (ajoutés), "
    "consacrés à la naissance des dieux Osiris, Horus, Seth, Isis et Nephthys.\n"
    "Ce calendrier resta en vigueur pendant 4000 ans, bien que ses saisons glissent lentement "
    "le long de l'année solaire. En 238 avant J.-C., le roi Ptolémée III voulut y ajouter un "
    "sixième jour épagomène tous les quatre ans ; les prêtres refusèrent la réforme, et il "
    "fallut attendre qu'Auguste l'impose, après la conquête romaine, pour que naisse le "
    "calendrier alexandrin, fixe celui-là.\n"
    "Ces mois étaient, aux débuts de ce calendrier, liés aux saisons écrites entre parenthèses :\n"
    "- Thot, Paophi, Athyr, Choéac (inondation)\n"
    "- Tybi, Méchir, Phaménoth, Pharmouti (végétation)\n"
    "- Pachon, Payni, Epiphi, Mesori (récoltes)\n"
    "Pourquoi vague ?\n"
    "Tout simplement parce que 365 jours ne font toujours pas 365 jours 1/4 : l'année égyptienne "
    "prend un quart de jour de retard chaque année, un jour tous les quatre ans, un mois en "
    "120 ans. Le premier jour de Thot parcourt ainsi toutes les saisons et ne revient à la même "
    "place qu'au bout de 1460 années juliennes, soit 1461 années vagues. Les Égyptiens "
    "repéraient ce retour par le lever héliaque de Sirius (Sothis), l'étoile qui annonçait la "
    "crue du Nil : c'est la période sothiaque.";

// Adjacent literals are joined with nothing between them, so the space before each closing quote
// matters: without it "mois de " and "30 jours" would run together. A line of source is no line of
// text; a new paragraph starts at "\n" alone. The year is 12 * 30 + 5 = 365 days, a quarter of a
// day short of the Julian year, hence the drift of one day in four years. The origin is written
// day / month / year: 11 July 552.
inline constexpr std::string_view kArmenian =
    "Calendrier solaire pur qui trouve son origine dans le calendrier égyptien : douze mois de "
    "30 jours et cinq jours complémentaires, sans année bissextile, si bien que son nouvel an "
    "recule d'un jour tous les quatre ans par rapport aux saisons.\n"
    "Origine = 11 / 7 / 552 (calendrier julien).";

// The year has the same shape as in kArmenian, 12 * 30 + 5 = 365 days with no leap year, so these
// two calendars keep a constant distance and differ by their origin and names. The origin, 16 June
// 632, is a Julian date; read as a Gregorian one it would be three days off, the gap between the
// two calendars in that century.
inline constexpr std::string_view kYazdgardi =
    "Parfois appelé IEZDEJERD ou khwarizmien.\n"
    "Ce calendrier est une variante du calendrier zoroastrien. Il est perse (mais différent du "
    "calendrier iranien actuel) : douze mois de 30 jours et cinq jours complémentaires, sans "
    "année bissextile.\n"
    "Son origine remonte à l'avènement du dernier roi sassanide, Yazdgard III, le 16 juin "
    "632 après J.-C. (calendrier julien) ; ses années se comptent à partir de ce règne.";

// The decree of 238 BC is also told in kEgyptian, so a correction to one account belongs in the
// other. The era runs 5500 years ahead of the Ethiopian one: Ethiopian year 2000 is year 7500
// here. The last sentence describes how this program shows the calendar, with numbered months, and
// must change if the months are ever given names.
inline constexpr std::string_view kAlexandrian =
    "En 238 avant J.-C., le roi Ptolémée III tente de remédier aux défauts de l'année vague "
    "égyptienne : par le décret de Canope, il ajoute un sixième jour épagomène tous les quatre "
    "ans, afin que l'année suive enfin le soleil. Les Égyptiens, attachés à leurs fêtes, "
    "refusent la réforme, qui tombe dans l'oubli. Ce n'est qu'en 30 avant J.-C., après la "
    "conquête de l'Égypte, qu'Auguste l'impose : le calendrier alexandrin, aligné sur le "
    "calendrier julien, est né. Il compte ici les années de l'ère du monde d'Alexandrie "
    "(5500 ans de plus que l'ère éthiopienne) ; les mois ne portent que leur numéro.";

// The year is 12 * 30 + 5 = 365 days, or 366 with the sixth day of Pagumé. The lag of seven or
// eight years depends on the new year: before 11 September 2024 the Ethiopian year is 2016, eight
// behind, and from that day it is 2017, seven behind. The new year falls on 12 September in 2023,
// for instance, because 2024 is a leap year. Those September dates hold for the present time, as
// "aujourd'hui" says: they move a day later when the Gregorian calendar skips a leap day, next in
// 2100.
inline constexpr std::string_view kEthiopian =
    "Calendrier solaire. Le calendrier éthiopien trouve son origine dans le calendrier vague "
    "égyptien, corrigé par l'ajout d'un jour tous les quatre ans, exactement comme le calendrier "
    "alexandrin.\n"
    "Il ressemble donc fortement au calendrier julien.\n"
    "L'année se compose de douze mois de 30 jours suivis d'un « petit mois » de 5 jours, ou de "
    "6 jours tous les quatre ans : le mois de Pagumé, dont le nom vient du grec « épagomène ».\n"
    "Ce calendrier, contrairement au calendrier vague égyptien, a un point de départ fixe.\n"
    "Ce point de départ correspond, comme dans le calendrier grégorien, à la naissance du Christ, "
    "mais les savants éthiopiens l'ont placée autrement : l'ère éthiopienne a sept ou huit ans "
    "de retard sur l'ère chrétienne, selon que l'on se trouve avant ou après le nouvel an.\n"
    "Le nouvel an éthiopien (Enqutatash) tombe aujourd'hui le 11 septembre grégorien, ou le 12 "
    "l'année qui précède une année bissextile ; c'est encore le calendrier civil de l'Éthiopie.";

// Year 1 begins on 29 August 284, a Julian date, so year n begins in the year 283 + n: year 1740
// begins in 2023. Because the sixth extra day comes every four years, the new year stays tied to
// the Julian calendar and slides against the Gregorian one. The description of the months and of
// the short thirteenth month matches the one in kEthiopian; the two calendars share that structure
// and differ by their era and month names.
inline constexpr std::string_view kCoptic =
    "Calendrier solaire. Tout comme le calendrier éthiopien, le calendrier copte trouve son "
    "origine dans le calendrier vague égyptien, dont il garde les mois et les jours "
    "complémentaires.\n"
    "Du fait de ses jours épagomènes, 5 ou 6 selon les années, le calendrier copte n'est plus "
    "vague : il suit l'année julienne, jour pour jour.\n"
    "L'année se compose de douze mois de 30 jours suivis d'un « petit mois » de 5 jours, ou de "
    "6 jours tous les quatre ans.\n"
    "Les douze mois ont gardé les noms égyptiens du premier millénaire av. J.-C. Leur "
    "orthographe varie d'une source à l'autre.\n"
    "Ce calendrier, contrairement au calendrier vague égyptien, a un point de départ fixe "
    "(1 Tout de l'an 1), qui correspond au 29 août 284 julien : l'avènement de l'empereur "
    "Dioclétien. Les coptes l'appellent l'ère des Martyrs, en mémoire des persécutions de ce "
    "règne ; l'Église copte d'Égypte le suit toujours.";

// Two conventions are fixed here by the words "commence ici": the months follow the Julian ones,
// and the year opens on 1 September. With year 1 opening in the autumn of 312 BC and no year zero,
// 1 BC sees the opening of year 312 and AD 1 that of year 313. The calendar began as a lunar one,
// but the dates described are those of the later form, which no longer follows the moon.
inline constexpr std::string_view kMacedonian =
    "Calendrier lunaire, utilisé dans l'Antiquité par les Macédoniens puis par les cités "
    "grecques d'Orient. Sous l'Empire romain, ses mois furent calés sur les mois juliens : le "
    "premier, Dios, commence ici le 1er septembre, et les années se comptent selon l'ère des "
    "Séleucides (automne 312 av. J.-C.).";

// This note leans on kMacedonian for the months and the era and gives what differs: the year opens
// on 1 October instead of 1 September. Counted from the same autumn, the two calendars therefore
// show the same year number for eleven months and differ during September, when the Macedonian
// year is already one higher. As in kAlexandrian, the months are said to be shown by number.
inline constexpr std::string_view kSyrian =
    "Calendrier qui nécessite quelques informations : c'est la forme syrienne du calendrier "
    "macédonien, dont les mois suivent eux aussi les mois juliens et les années l'ère des "
    "Séleucides ; mais l'année commence un mois plus tard, le 1er octobre. Les mois ne portent "
    "ici que leur numéro.";

inline constexpr std::string_view kJulianErrors =
    "Après la mort de César en -44, la réforme est appliquée avec une inexactitude étonnante : "
    "les pontifes, comptant de façon inclusive, placent le jour bissextile tous les trois ans "
    "au lieu de tous les quatre, si bien qu'en trente-six ans douze jours sont ajoutés au lieu "
    "de neuf.\n"
    "\n"
    "En l'an 8 avant J.-C., l'empereur Auguste supprime les années bissextiles pour rattraper "
    "les trois jours de trop : il n'y en aura plus jusqu'en l'an 9 de notre ère. Ces deux "
    "calendriers juliens erronés sont appelés ici Julien I (bissextile "
    "tous les trois ans) et Julien II (sans bissextile).";

// The gap with the Gregorian calendar grows by one day at each century year that the latter does
// not make a leap year: ten days in 1582, then 1700, 1800 and 1900 bring it to thirteen.
// "Aujourd'hui de treize jours" thus holds until the end of February 2100 and becomes fourteen
// after it. The dates in the text name their calendar in brackets, because the same day has two
// dates: 14 February 1918 Gregorian is 1 February Julian. The four spaces that open some
// paragraphs are part of the string.
inline constexpr std::string_view kJulian =
    "En l'an 708 de Rome (46 av. J.-C.), Jules César, conseillé par l'astronome alexandrin "
    "Sosigène, fonde le calendrier qui porte son nom : une année de 365 jours, douze mois aux "
    "longueurs que nous connaissons encore, et un jour de plus tous les quatre ans, placé en "
    "février. L'année 46 av. J.-C., dite « année de la confusion », dura 445 jours pour "
    "remettre les saisons en place.\n"
    "Avant cette réforme, Rome connaissait un véritable désordre : l'année lunaire de 355 jours "
    "recevait, certaines années, un mois intercalaire (Mercedonius) laissé à la discrétion des "
    "pontifes.\n"
    "Pour une grande part, le droit d'intervention des pontifes servait la politique : "
    "allonger l'année prolongeait le mandat d'un magistrat ami, la raccourcir écourtait celui "
    "d'un adversaire. Au temps de César, le calendrier avait près de trois mois d'avance sur les "
    "saisons.\n"
    "    Ce calendrier fut adopté de l'Atlantique à l'Oural. Il resta celui de toute "
    "l'Europe chrétienne pendant plus de seize siècles.\n"
    "    Lorsque la France abandonna le calendrier julien fin 1582 (julien), l'écart avec le "
    "soleil atteignait dix jours ; il est aujourd'hui de treize jours et grandit de trois jours "
    "tous les quatre siècles. C'est pourquoi la Pâque orthodoxe russe, toujours calculée dans "
    "le calendrier julien, s'éloigne peu à peu de la Pâque catholique.\n"
    "    Après l'adoption par la Russie du calendrier grégorien le 14 février 1918 (grégorien), "
    "l'Église orthodoxe russe garda le calendrier julien. Depuis 1923, les Églises orthodoxes "
    "se partagent entre « anciens calendaristes », fidèles au calendrier julien, et « nouveaux "
    "calendaristes », qui suivent pour les fêtes fixes un calendrier julien révisé, d'accord "
    "avec le grégorien jusqu'en 2800.";

// The mean year comes from the 400-year cycle: 100 leap years less 3 leave 97, and 365 + 97 / 400
// = 365.2425 days. In 1582 the dates 5 to 14 October were skipped, ten in all, while the weekdays
// ran on from Thursday to Friday; a calculation across that gap must count days, not dates. The
// years of adoption at the end explain why an old date needs its country as well as its calendar.
inline constexpr std::string_view kGregorian =
    "Notre calendrier actuel, dit « grégorien », doit son nom au pape Grégoire XIII, qui le "
    "promulgua par la bulle Inter gravissimas du 24 février 1582, pour ramener l'équinoxe de "
    "printemps au 21 mars, comme au temps du concile de Nicée, et fixer ainsi la date de "
    "Pâques.\n"
    "Deux détails différencient le calendrier grégorien de son ancêtre le calendrier julien :\n"
    "-   On retire trois années bissextiles tous les 400 ans : les années séculaires ne sont "
    "bissextiles que si elles sont divisibles par 400 (1600 et 2000 le sont, 1700, 1800 et 1900 "
    "ne le sont pas). L'année moyenne compte ainsi 365,2425 jours, et il faut plus de trois "
    "mille ans pour qu'elle prenne un jour d'avance sur le soleil.\n"
    "-   On a supprimé dix jours en 1582 : le jeudi 4 octobre fut suivi du vendredi 15 octobre, "
    "sans que la suite des jours de la semaine soit interrompue.\n"
    "\n"
    "(1) Le bug de l'an 2000 n'a pas eu lieu dans le calendrier : 2000, divisible par 400, "
    "était bien bissextile, et le 29 février 2000 a existé, contrairement à ce que croyaient "
    "certains programmes.\n"
    "\n"
    " - Certains pays ont adopté ce calendrier très tardivement : la Grande-Bretagne et ses "
    "colonies en 1752, le Japon en 1873, la Russie en 1918, la Grèce en 1923, la Turquie en "
    "1926. Jusque-là, une même date désignait des jours différents d'un pays à l'autre.";

// Six months of 30 days and six of 29 make 354; with eleven longer years, a cycle of thirty years
// has 30 * 354 + 11 = 10631 days. The year is about eleven days shorter than the solar one, and
// 365 / 11 gives the thirty-three years or so of a full round of the seasons. The two starting
// dates, 15 and 16 July 622, are one day apart, so choosing the other moves each converted date by
// a day. "Qui suit" supposes that the modern Muslim calendar is listed after this one.
inline constexpr std::string_view kIslamic =
    " L'année musulmane est essentiellement lunaire : douze mois qui suivent les phases de la "
    "lune, alternativement de 30 et de 29 jours, soit 354 jours. Pour rester d'accord avec la "
    "lune, le calendrier tabulaire ajoute 11 jours intercalaires dans un cycle de 30 ans, au "
    "dernier mois de l'année : ces années abondantes comptent 355 jours.\n"
    "Avec un écart de onze jours avec l'année solaire, les mois parcourent toutes les saisons en "
    "trente-trois ans environ : le ramadan tombe tantôt en été, tantôt en hiver. Les calendriers "
    "tabulaires diffèrent par la place des années abondantes dans le cycle.\n"
    " Les différents calendriers se différencient également par la date de départ (ère "
    "mahométane ou hégire = date où Mahomet quitte La Mecque).\n"
    "Astronomes : jeudi 15 juillet 622\n"
    "Historiens : vendredi 16 juillet 622\n"
    "\n"
    " La reconstitution que nous proposons est théorique : le mois commence réellement lorsque "
    "le premier croissant de lune est aperçu après la nouvelle lune, ce qui dépend du ciel et "
    "du lieu. Le calendrier réel est donc local, et peut différer d'un ou deux jours d'un pays à "
    "l'autre.\n"
    " Cependant, certains peuples musulmans utilisent parfois l'un, parfois l'autre de ces "
    "calendriers... parfois ils vont jusqu'à changer de calendrier dans un cycle de 30 ans...\n"
    " Seul le calendrier musulman moderne (qui suit) peut servir efficacement de base pour des "
    "calculs.";

inline constexpr std::string_view kRepublican =
    "Le calendrier républicain français n'a été en usage que durant treize années. Adopté par la "
    "Convention et mis en usage le 6 octobre 1793 (15 vendémiaire an II), il fait partir l'ère "
    "républicaine du 22 septembre 1792, jour de la proclamation de la République et de "
    "l'équinoxe d'automne. Napoléon l'abolit : le calendrier grégorien reprit cours le 1er "
    "janvier 1806.\n"
    "L'année, qui débute avec l'équinoxe d'automne, compte douze mois de 30 jours, aux noms "
    "inspirés des saisons par Fabre d'Églantine (vendémiaire, brumaire, frimaire...), divisés "
    "en trois décades ; elle se termine par 5 ou 6 jours complémentaires, les "
    "« sans-culottides », le sixième étant le jour de la Révolution.\n"
    "Ce calendrier est utilisable et conforme au calendrier de la Révolution jusqu'en 1830 "
    "environ. La loi voulait que chaque année commence le jour de l'équinoxe vrai, observé à "
    "Paris ; la règle simple d'une année de 366 jours tous les quatre ans, retenue ici, s'en "
    "écarte peu à peu, et les deux règles ne donnent plus les mêmes dates au-delà.";

// The months cover 19 * 19 = 361 days, and the 4 or 5 days placed before the last month bring the
// year to 365 or 366. The fixed rule of one extra day in four years explains the last sentence:
// the Gregorian calendar had no 29 February in 1900, so the new year moved from 21 to 22 March. It
// did not move in 2000, which was a leap year, and will reach 23 March after 2100. A change of
// leap rule in the calculation would change this paragraph too.
inline constexpr std::string_view kBahai =
    "Tout commence avec la déclaration, le 23 mai 1844, de Ali-Muhammad Shirazi, dit le Báb "
    "(« la Porte »), qui annonce la venue d'un messager divin. Le calendrier badí' qu'il "
    "institue, repris par Bahá'u'lláh, compte ses années à partir de l'équinoxe de printemps "
    "1844 : l'an 1 commence le 21 mars 1844.\n"
    "Calendrier bahá'í (on appelle aussi ce calendrier : badí'), un calendrier atypique, pour "
    "trois raisons :\n"
    "C'est un calendrier résolument solaire. Son année commence à l'équinoxe de printemps, au "
    "Naw-Rúz, et ne doit rien à la lune.\n"
    " - Parce que sa découpe de l'année en 19 mois de 19 jours ne se rencontre pas tous les "
    "jours.\n"
    " - Parce qu'il a une manière de régler le problème des années bissextiles pour le moins "
    "originale : les 4 ou 5 jours qui manquent sont placés entre le dix-huitième et le dernier "
    "mois (Ayyam-i-Ha, jours de fête et de dons), avant le mois du jeûne, Ala. Ici, un jour est "
    "ajouté tous les quatre ans, sans correction séculaire : depuis 1900, l'année commence donc "
    "le 22 mars grégorien, un jour après Naw-Rúz.";

inline constexpr std::string_view kRoman =
    "Il y eut deux calendriers romains, utilisés dans la période de 45 av. J.-C. à 8 ap. J.-C. "
    "(calendrier julien).\n"
    " - ROMAIN 1 - Valide de 45 av. J.-C. à 9 av. J.-C. (709 AUC à 745 AUC). Il y a un jour "
    "intercalaire tous les 3 ans. Le jour intercalaire est dans les années 45, 42, 39... 9 av. "
    "J.-C. (709, 712, 715... 745 AUC).\n"
    " - ROMAIN 2 - Valide de 8 av. J.-C. à 7 ap. J.-C. (746 AUC à 760 AUC). Il n'y avait aucun "
    "jour intercalaire.\n"
    "\n"
    "Ces deux calendriers juliens erronés sont identiques aux calendriers Julien I et Julien II, "
    "sauf pour leurs dates d'origine : leurs années sont comptées à partir de la fondation de "
    "Rome (A.U.C., ab Urbe condita, 753 av. J.-C.).";

// The figures fit together once the imaginary days are set apart. Thirteen months of 28 days make
// 364; the 29th of Gidouille makes 365, and in leap years the 29th of Gueules makes 366. Giving
// every month its 29th day makes 13 * 29 = 377. The 29ths stand outside the week, so each month
// starts again on a Sunday: the 1st and 8th are Sundays and the 13th a Friday. A conversion that
// let a 29th take a weekday would break this fixed pattern.
inline constexpr std::string_view kPataphysical =
    "Établi par l'auteur d'Ubu Roi, Alfred Jarry, ce calendrier a son époque fixée à la date de "
    "naissance de Jarry : le 8 septembre 1873, qui est le 1 Absolu de l'an 1 de l'ère "
    "pataphysique (E.P.).\n"
    "\n"
    "Ce calendrier semble farfelu, mais il est utilisé par ses émules, qui datent ainsi leurs "
    "écrits. Il a ses régularités : le 13 de chaque mois est un vendredi, tous les mois "
    "commencent un dimanche, et chaque mois a un 29e jour hors semaine, imaginaire, appelé "
    "hunyadi.\n"
    "Ce calendrier est dit fixe car tous les mois ont la même longueur, 28 jours, soit quatre "
    "semaines exactes : une date y tombe chaque année le même jour de la semaine.\n"
    "\n"
    "Aussitôt qu'en sa pataphysique sagesse Sa Magnificence le Vice-Curateur-Fondateur eut "
    "institué le Collège, il se soucia de lui donner un calendrier à sa mesure.\n"
    "En effet, il importait au plus haut point, et avant toute autre entreprise, de pourvoir au "
    "Temps.\n"
    "L'article 12 (§ 2) des Statuts posait les bases d'une grandiose réforme :\n"
    "L'ère pataphysique commence le 8 septembre 1873, jour de la naissance d'Alfred Jarry. "
    "L'année compte treize mois, dans cet ordre : Absolu, Haha, As, Sable, Décervelage, Gueules, "
    "Pédale, Clinamen, Palotin, Merdre, Gidouille, Tatane et Phalle ; douze mois de 28 jours et "
    "un, Gidouille, de 29 jours, Gueules comptant 28 ou 29 jours selon que l'année est ou non "
    "bissextile.\n"
    "Les Statuts promulgués, Sa Magnificence institua donc une Rote, chargée d'établir le "
    "calendrier jour par jour, et aux travaux de laquelle la Sous-Commission de Catachimie et "
    "Pataphysique des Sciences Inexactes prit une part active, marquant ainsi l'importance pataphysique qu'elle leur attachait.\n"
    "Enfin, grâce à l'institution du mois de 28 jours et du jour hors semaine (le 29 Gidouille "
    "et, les ans bissextiles, le 29 Gueules), chaque date retombe chaque année le même jour de la "
    "semaine, et toutes les fêtes sont fixes.\n"
    "L'Œuvre semblait terminée lorsqu'à la dernière séance de la Rote, on s'avisa que les autres "
    "mois méritaient eux aussi leur 29e jour : ce furent les jours imaginaires, hors semaine et "
    "hors du temps civil, qui portent l'année pataphysique à 377 jours, dont 365 ou 366 "
    "seulement se vivent.";

// The date given, 24 September 622, is that of the arrival in Medina; the July dates in kIslamic
// are the starting points of the era, so the two notes are not meant to show the same day. The
// method is said to hold within the era of the Hegira, which leaves earlier dates outside its
// range. The last paragraph warns that a calculated feast may come a day or two before the
// observed one, since the real month waits for the crescent to be seen.
inline constexpr std::string_view kModernMuslim =
    "Calendrier typiquement lunaire ; l'algorithme de calcul est exact et conforme pour notre "
    "époque actuelle.\n"
    "L'orthographe des mois est celle utilisée maintenant.\n"
    "L'utilisation de cet algorithme est malheureusement réduite à l'ère de l'hégire (arrivée de "
    "Mahomet à Médine = 24 septembre 622 julien).\n"
    "Parallèlement, un nombre important de fêtes musulmanes ne sont pas prévisibles : elles "
    "dépendent de l'observation du croissant de lune, et peuvent donc tomber un jour ou deux "
    "plus tard que la date calculée, selon le pays et le ciel.";

}  // namespace notes

// The notes of the Hebrew calendar (the Hebrew option of the window).
std::string_view HebrewNotes();

// The text in place of the notes when the window opens.
std::string_view WelcomeText();

}  // namespace orv
