// orvalis-cli: its usage text ("aide" and each command's --help) and the run
// of one command line, which turns errors into French lines and exit codes.
#include <algorithm>
#include <array>
#include <csignal>
#include <new>
#include <iostream>
#include <sstream>
#include <string_view>

#include "cli.h"
#include "output.h"

namespace {

// Runs one command line: the first argument selects help, the version or an entry of the
// Commands() table, and the remaining arguments go to that command. Errors come back as
// exceptions, which RunCommandLine turns into a message line and an exit status. The usage text is
// also data: CommandUsage cuts one command's help out of it by looking at indentation and at how
// lines begin. Its layout must therefore hold: two spaces before a command, at least four before
// its continuation lines, and the general notes last, starting with "Partout".
const char* const kUsage =
    R"(orvalis-cli — le calendrier Orvalis en ligne de commande

Usage : orvalis-cli COMMANDE [ARGUMENTS]

Commandes :
  aide                              affiche cette aide
  -h, --help                        de même ; COMMANDE -h (ou --help) : l'aide d'une commande
  --version                         la version d'orvalis-cli
  paques ANNEE [MOIS]               calendrier et date de Pâques (ANNEE 0 à 4000)
  jj ANNEE MOIS JOUR                jour julien et jour de la semaine (JOUR peut être fractionnaire)
  fetes ANNEE [--familles LISTE] [--ani FICHIER] [--format liste|entrees|groupes]
                                    les fêtes de l'année (ANNEE 0 à 4000)
                                    LISTE : JF,FetNat,Ani,Catho,Ortho,Juif,Islam,Ciel ou aucune
                                    (Ciel : éclipses, signes du Soleil, périgées et apogées de
                                    la Lune, au lieu de --lat et --lon)
  ical ANNEE [--familles LISTE] [--ani FICHIER]
                                    les mêmes fêtes au format iCalendar (fichier .ics), un
                                    seul calendrier pour un intervalle A..B
  saisons ANNEE                     équinoxes et solstices de l'année : jour et heure légale
                                    française (hh:mm)
  mois ANNEE MOIS [--familles LISTE] [--ani FICHIER] [--affichage normal|saints|soleil|lune]
       [--lat DEG --lon DEG --decalage H] [--fuseau ZONE] [--second CALENDRIER]
       [--aujourdhui J/M/AAAA] [--semaines]
                                    la grille du mois (longitude : OUEST positive ; sans
                                    --decalage, l'heure légale de chaque jour dans le fuseau
                                    du système ou ZONE, Europe/Paris par exemple) ; lune :
                                    lever et coucher de la Lune de chaque jour ;
                                    --semaines ajoute le numéro de semaine ISO de chaque rangée
                                    --second ajoute à chaque case le jour dans un second
                                    calendrier (1 à 22, ou chinois, persan, hébreu...)
  lune PHASE J/M/AAAA               instant d'une phase (0 nouvelle lune, 1 premier quartier,
                                    2 pleine lune, 3 dernier quartier)
  soleil JOUR MOIS LONW LAT DECALAGE
                                    lever et coucher du soleil (DECALAGE de -12 à 23 heures)
  ciel J/M/AAAA [--lat DEG --lon DEG] [--fuseau ZONE]
                                    le ciel du jour au lieu donné (sinon enregistré) : Soleil,
                                    crépuscules, Lune, signe du zodiaque, éclipse ; heures
                                    légales du fuseau du système, ou de ZONE (Europe/Paris)
  eclipses ANNEE [--lat DEG --lon DEG] [--fuseau ZONE]
                                    les éclipses de Soleil et de Lune de l'année et ce qu'on en
                                    voit du lieu (ANNEE 0 à 4000 ; après avril 3003, hors des
                                    éphémérides)
  saint JOUR MOIS                   le saint du jour
  prenoms TERME                     les prénoms et fêtes qui contiennent TERME, avec leur jour
  chercher TEXTE [ANNEE] [--familles LISTE] [--ani FICHIER] [--aujourdhui J/M/AAAA]
                                    les fêtes (de cette année et des dix suivantes, ou de
                                    ANNEE) et les prénoms qui contiennent TEXTE, sans égard aux
                                    majuscules, aux accents ni aux traits d'union ; une seule
                                    liste pour un intervalle A..B
  hebreu ANNEE [--aujourdhui J/M/AAAA]
                                    l'année hébraïque dont Pessah tombe en ANNEE (100 à 3400)
  musulman ANNEE [--aujourdhui J/M/AAAA]
                                    l'année musulmane ANNEE (0 à 9665)
  convertir CALENDRIER JOUR MOIS ANNEE | convertir --jj N
                                    la date dans les 22 calendriers (CALENDRIER 1 à 20, ou 22)
                                    --monde : et dans les 11 calendriers d'aujourd'hui
  pata J/M/AAAA                     la date 'pataphysique et son jour
  pata-annee ANNEE [--aujourdhui J/M/AAAA]
                                    l'année 'pataphysique imprimée
  orthodoxe ANNEE [--julien] [--aujourdhui J/M/AAAA]
                                    la Pâques orthodoxe et les fêtes mobiles russes (ANNEE 200 à 2499)
  repartition julien|gregorien DEBUT
                                    répartition des dates de Pâques sur un cycle complet
  derive ZOOM APPUIS                dérive des équinoxes de printemps sur ZOOM années, après
                                    APPUIS appuis sur la flèche avant (négatif : arrière)
  rdv [ANNEE] [--agenda FICHIER] [--fuseau ZONE] [--aujourdhui J/M/AAAA]
                                    mes rendez-vous de l'année (de cette année par défaut), ou
                                    ceux de FICHIER : une ligne par occurrence, J/M/AAAA, heure
                                    (hh:mm, ou « journée ») et titre ; heures légales du fuseau
                                    du système, ou de ZONE
  aujourdhui [--jours N] [--familles LISTE] [--rappel-familles LISTE] [--ani FICHIER]
             [--lat DEG --lon DEG --decalage H] [--fuseau ZONE] [--aujourdhui J/M/AAAA]
                                    aujourd'hui en bref, une ligne par élément : date et semaine,
                                    dates hébraïque, musulmane, républicaine et 'pataphysique,
                                    saint, fêtes, lune, soleil (au lieu enregistré), puis les
                                    rappels des N prochains jours (7 par défaut, de 0 à 366) :
                                    les anniversaires, et les fêtes des familles de --rappel-familles

Partout où ANNEE est attendue, un intervalle A..B donne chaque année précédée de « == A ».
Partout où --ani FICHIER est accepté, --agenda FICHIER (répétable) ajoute les événements d'un
fichier iCalendar, comme la famille « Agenda : <nom> » ; ses composants illisibles sont ignorés
et comptés sur la sortie d'erreur.
Les dates s'écrivent J/M/AAAA (années 100 à 9999).
)";

// The commands that print a range A..B of years year by year, each year
// headed "== A" (ical makes one calendar of a range, and convertir takes no
// range).
constexpr std::array<std::string_view, 11> kYearByYear = {"paques",   "jj",         "fetes",     "saisons",
                                                          "mois",     "hebreu",     "musulman",  "pata-annee",
                                                          "orthodoxe", "eclipses",  "rdv"};

// The usage of one command: its lines of the general usage (the line that
// names it and the indented lines under it), then those of the notes at the
// end that speak of what it takes.
std::string CommandUsage(const std::string& name) {
  // One pass over the text fills two strings: `block` with the command's own lines and `notes`
  // with the closing remarks that apply to it. The notes have to come after the commands, because
  // two of the tests below search a `block` that must already be complete.
  std::istringstream in(kUsage);
  std::string line, block, notes;
  bool inBlock = false, pastCommands = false, agendaNote = false;
  while (std::getline(in, line)) {
    // From the first "Partout" line on, every line is treated as a note and none is matched
    // against the command name.
    if (line.rfind("Partout", 0) == 0) pastCommands = true;
    if (line.rfind("Les dates", 0) == 0) agendaNote = false;  // the lines of the --agenda note end
    if (pastCommands) {
      // The arms are tried in order, and `||` binds tighter than `?:`. The --ani arm also sets
      // agendaNote, so the continuation lines of that note, which have no recognisable start, get
      // the same answer as its first line. A note added with another opening falls to the last arm
      // and is shown for every command.
      const bool applies =
          line.rfind("Partout où ANNEE", 0) == 0 ? std::find(kYearByYear.begin(), kYearByYear.end(), name) != kYearByYear.end()
          : line.rfind("Les dates", 0) == 0       ? block.find("J/M/AAAA") != std::string::npos
          : line.rfind("Partout où --ani", 0) == 0 || agendaNote ? (agendaNote = true, block.find("--ani") != std::string::npos)
                                                  : !line.empty();
      if (applies) notes += line + '\n';
      continue;
    }
    // Exactly two leading spaces mark a line that names a command. "  pata J/M/AAAA" qualifies; "
    // [--lat DEG" does not, since its third character is a space too.
    const bool commandLine = line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ';
    // The space after the name keeps "pata" from matching the "pata-annee" line. The second test
    // accepts a command whose line holds nothing but its name.
    if (commandLine) inBlock = line.rfind("  " + name + " ", 0) == 0 || line == "  " + name;
    else if (line.rfind("    ", 0) != 0) inBlock = false;
    // Lines indented by four spaces or more leave inBlock as it was, so they follow the command
    // above them. A blank line or a heading ends the block.
    if (inBlock) block += line + '\n';
  }
  // An empty result means the usage text has no line for this name; RunCommandLine then prints the
  // whole text instead.
  if (block.empty()) return {};
  return "Usage : orvalis-cli " + name + "\n\n" + block + (notes.empty() ? "" : "\n" + notes);
}

}  // namespace

namespace {
// Borrowed, not owned: it points at the stream given to the latest RunCommandLine, which has to
// outlive any later use of Messages().
std::ostream* runMessages = nullptr;
}  // namespace

// Lets code deep inside a command, such as CheckedAgenda, write a notice without being handed a
// stream. Before the first run there is no stored stream, and std::cerr is used.
std::ostream& orv::cli::Messages() { return runMessages ? *runMessages : std::cerr; }

// Returns 0 when the command or the help went through, 1 when the output could not be written or
// memory ran out, and 2 for a refused argument or any other exception. Needs argc to be at least
// 1, because the program's name is skipped without a test.
int orv::cli::RunCommandLine(int argc, char** argv, std::ostream& stdOut, std::ostream& stdErr) {
  using namespace orv::cli;
  // Set before any command runs, so that its notices and the error lines below end up in the same
  // stream.
  runMessages = &stdErr;
  // A write to a pipe whose reader has gone fails with EPIPE instead of
  // killing the program at once: the output stream then ends it by SIGPIPE
  // itself (see output.cpp), once it knows that this was the cause.
  std::signal(SIGPIPE, SIG_IGN);
  // Drops the program's name: "orvalis-cli paques 2024" gives {"paques", "2024"}, so args[0] is
  // the command.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::ostream& out = stdOut;
  try {
    const auto isHelp = [](const std::string& a) { return a == "--help" || a == "-h"; };
    // The empty test has to come first, as the others read args[0]. A bare "orvalis-cli" therefore
    // prints the general help and returns 0.
    if (args.empty() || args[0] == "aide" || isHelp(args[0])) {
      out << kUsage;
    } else if (args[0] == "--version") {
      out << "orvalis-cli " << ORVALIS_VERSION << '\n';
    } else {
      // The lookup precedes the search for --help, so an unknown name followed by --help is still
      // an error with status 2.
      const auto it = Commands().find(args[0]);
      if (it == Commands().end())
        throw UsageError("commande inconnue : " + Quoted(args[0]) + " (la liste : orvalis-cli aide)");
      // A help option anywhere after the command wins over running it: "mois abc --help" prints
      // the help of mois, and "abc" is not checked.
      if (std::find_if(args.begin() + 1, args.end(), isHelp) != args.end()) {
        const std::string usage = CommandUsage(args[0]);
        out << (usage.empty() ? std::string(kUsage) : usage);
      } else {
        // The command receives its arguments without its own name, so its first positional value
        // has index 0.
        it->second(std::vector<std::string>(args.begin() + 1, args.end()), out);
      }
    }
    // Flushing inside the try block matters: if the stream throws while its last buffered text is
    // written, the handler below still reports it and the status is 1 instead of 0.
    out.flush();
  } catch (const std::ios_base::failure&) {
    // The handlers go from specific to general. This type, UsageError and std::bad_alloc all
    // derive from std::exception, so the general handler must stay last or it would take their
    // cases and change the status or the message.
    stdErr << "orvalis-cli: " << WriteFailure() << '\n';
    return 1;
  } catch (const UsageError& e) {
    // Called before the message is written, as in the two handlers that follow; the write failure
    // above does without it.
    DiscardPendingOutput();
    stdErr << "orvalis-cli: " << e.what() << '\n';
    return 2;
  } catch (const std::bad_alloc&) {
    // Not a bad argument: the machine ran short. What was printed is cut short.
    DiscardPendingOutput();
    stdErr << "orvalis-cli: mémoire insuffisante, la commande s'est arrêtée avant la fin\n";
    return 1;
  } catch (const std::exception& e) {
    DiscardPendingOutput();
    // An exception no other handler knows shares status 2 with a bad argument; the words "erreur
    // interne" tell the two apart.
    stdErr << "orvalis-cli: erreur interne : " << e.what() << '\n';
    return 2;
  }
  return 0;
}
