/*
 * Converts Gregorian dates to a calendar of 13 months and gives the feast, rank and weekday code
 * of its days. PataDateOf does the date arithmetic from two small tables, and the month and day it
 * yields can be given to PataphysicalDayOf, which looks them up in the table of 377 days.
 * PataphysicalDayEntry makes the same lookup from a month name and joins the result into one
 * string. The rank leads on to a code, a description or a colour. The tables are constant and
 * nothing is remembered between calls, so no order of calls is required.
 */
#include "correspondence/pataphysical_calendar.h"

namespace orv {
namespace {

// One day of the table below. It holds no day or month number, because the position in the table
// supplies both: a row added, dropped or moved would give every later row the wrong date. The name
// is a view of a string literal, so it stays valid for the whole run; a view of a temporary string
// would not.
struct NamedDay {
  FeastRank rank;
  std::string_view name;
};

using R = FeastRank;

// The 377 days, month by month, days 1 to 29.
constexpr std::array<NamedDay, 13 * 29> kDays = {{
    // Absolu
    {R::kSPp, "Nativité d' Alfred Jarry"},
    {R::kSQ, "Saint Ptyx, silentiare (Abolition de)"},
    {R::kSQ, "Saint Phénix, solipsiste et Saint Hyx, factotum"},
    {R::kSQ, "Saint Lucien de Samoaste, voyageur"},
    {R::kSQ, "Saint Bardamu, voyageur"},
    {R::kSQ, "Sainte Vérola, assistante sociale"},
    {R::kSQ, "Saint Alambic, abstracteur"},
    {R::kST, "Absinthe, ci devant Saint Alfred"},
    {R::kSQ, "Descente du Saint Esprit de Vin"},
    {R::kV, "Dilution"},
    {R::kSQ, "Sainte Purée, sportswoman"},
    {R::kV, "Vide"},
    {R::kSQ, "Saint Cantarel, l'illuminateur"},
    {R::kSQ, "Saint Sophrotatos l'Arménien, pataphysicien"},
    {R::kST, "Ethernité"},
    {R::kSQ, "Saint Ibicrate le Géomètre, pataphysicien"},
    {R::kV, "Céphalorgie"},
    {R::kV, "Flûtes de Pan"},
    {R::kSQ, "Sainte Grues, ophiophiles"},
    {R::kSQ, "Sainte Mélusine, souillarde de cuisine"},
    {R::kSQ, "Saint Venceslas, duc"},
    {R::kSS, "Emmanuel Dieu"},
    {R::kSQ, "Sainte Varia-Miriam, amphibie"},
    {R::kSQ, "Saints Rakirs et Rastrons, porte-côtelettes"},
    {R::kSQ, "Nativité de Sainta Magnificence Opach"},
    {R::kSQ, "Saint Joseb, nataire à la mode de Bretagne"},
    {R::kSQ, "Saintes Gigolette et Gaufrette, dogaresses"},
    {R::kV, "Xylostomie"},
    {R::kV, "hunyadi - Le Jet Musical"},
    // Haha
    {R::kSS, "L'Age du Dr Faustroll"},
    {R::kSQ, "Dissolution de Edgar Poe, dinomythurge"},
    {R::kSQ, "Saint Gibus, franc-macon"},
    {R::kSQ, "Sainte Berthe de Courrière, égérie"},
    {R::kSQ, "Sainte Belgique, nourrice"},
    {R::kSQ, "Sainte Tourte, lyrique et Sainte Bévue, sociologique"},
    {R::kSQ, "Saint Prout, abbé"},
    {R::kSS, "Fête du Haha"},
    {R::kV, "Tautologie"},
    {R::kSQ, "Saint Panmuphle, huissier"},
    {R::kSQ, "Sortie de Saint Lucas Cranach, apocalypticien"},
    {R::kSQ, "Saint Cosinus, savant"},
    {R::kSQ, "Saint et Sainte Fenouillard, Sainte famille"},
    {R::kSQ, "Exhibition de la Daromphe"},
    {R::kST, "Nativité de l' Œstre, artificier"},
    {R::kSQ, "Saint Vadrouille, emblème"},
    {R::kSQ, "Saint Homais d'Aquin, prudhomme"},
    {R::kSQ, "Nativité de Saint Mce le Baron Mollet (Saint Pipe)"},
    {R::kSQ, "Saint Raphael, apéritif et philistin"},
    {R::kST, "Strangulation de Bosse-de-Nage"},
    {R::kST, "Zimzoum de Bosse-de-Nage"},
    {R::kSS, "Résurrection de Bosse-de-Nage"},
    {R::kST, "Chapeau de Bosse-de-Nage"},
    {R::kSQ, "Saint Claude Terasse, musicien des Phynances"},
    {R::kSQ, "Saint J-P Brisset, philologue, prince des penseurs"},
    {R::kSQ, "Commémoration du Cure-dent"},
    {R::kSPs, "Occultation d' Alfred Jarry"},
    {R::kSQ, "Fuite d' Ablou"},
    {R::kV, "hunyadi - Marée Terrestre"},
    // As
    {R::kST, "Nativité de Pantagruel"},
    {R::kSQ, "Sainte RroSainte Sélavy, héroine"},
    {R::kSQ, "Couronnement de Lord Patchogue, miroitier"},
    {R::kSQ, "Saint Cravan, boxeur"},
    {R::kSQ, "Saint Van Meegeren, faussaire"},
    {R::kSQ, "Saint Omnibus, satyre"},
    {R::kSQ, "Saint Cyrano de Bergerac, explorateur"},
    {R::kST, "Saint Rimbe, Oisif"},
    {R::kV, "Equarrissage pour tous"},
    {R::kSQ, "Saint Abstrait, bourreau"},
    {R::kSQ, "Saint Ossian, barde postiche"},
    {R::kST, "Dispute du signe + et du signe -"},
    {R::kST, "Moustaches du Dr Faustroll"},
    {R::kSQ, "Saint Pierre Bonnard, peintre des Phynances"},
    {R::kSPs, "Navigation du Dr Faustroll"},
    {R::kSQ, "Saint Cap, captain"},
    {R::kSQ, "Saint Pangloss, humoriste passif"},
    {R::kSQ, "Saint Chambernac, pauvriSainteur"},
    {R::kSQ, "Saint Courtial des Péreires, aérostier et inventeur"},
    {R::kSQ, "Saint Olibrius, augure"},
    {R::kSQ, "Saint Possible, schizophrène"},
    {R::kSS, "Saint Lautréamont"},
    {R::kSQ, "Saint Quincey, critique d'art"},
    {R::kSQ, "Saint Berbiguier, martyr"},
    {R::kSQ, "Saint Lewis Caroll, profesSainteur"},
    {R::kSQ, "Saint Mensonger, évêque"},
    {R::kSQ, "Sainte Visité, fille du précédent"},
    {R::kSQ, "Nativité de Saint Swift, chanoine"},
    {R::kV, "hunyadi - Traversée du Miroir"},
    // Sable
    {R::kST, "Noces de Balkis et de Salomon"},
    {R::kSQ, "Saint Doublemain, Idéologue"},
    {R::kSQ, "Saint Phlegmon, doctrinaire"},
    {R::kSQ, "Sainte Barbe (femme à), femme-canon"},
    {R::kSQ, "Sainte Savate, avocate"},
    {R::kSQ, "Saint Navet et Perruque, humanistes"},
    {R::kSQ, "Saint Birbe, juge"},
    {R::kSS, "Conception du Père Ubu (AJ)"},
    {R::kSQ, "Saint Sagouin, homme d'Etat"},
    {R::kSPs, "Exaltation de Ubu Roi (Ubu d'hiver)"},
    {R::kSQ, "Nativité de Saint Grabbe, scherziste"},
    {R::kSQ, "Sainte Choupe, mère de famille"},
    {R::kSQ, "Saint Flaive, concierge"},
    {R::kSQ, "Don Quichotte, champion du monde"},
    {R::kSS, "Khurmookum du Dr Faustroll"},
    {R::kSQ, "Saint Nui, exempt"},
    {R::kSQ, "Saint Moyen, francais"},
    {R::kSQ, "Sainte Lurette, joconde"},
    {R::kST, "Gravidité de Mère Ubu"},
    {R::kSQ, "Saint Sabre, allopathe"},
    {R::kSQ, "Sainte Tape, pompette"},
    {R::kSPs, "César-Antechrist"},
    {R::kSQ, "Sainte Viole, vierge et martyre"},
    {R::kSQ, "Sainte Pochetée, gouvernante"},
    {R::kST, "Nativité d'Archæoptéryx"},
    {R::kSQ, "Monsieur Sisyphe"},
    {R::kSQ, "Saint Tic, conjoint"},
    {R::kSQ, "Saint Cervelas, penSainteur"},
    {R::kV, "hunyadi - Aleph"},
    // Décervelage
    {R::kST, "Saint Alaodine, virtuose"},
    {R::kSQ, "Saints Hassassins, praticiens"},
    {R::kV, "Astu"},
    {R::kSPs, "Décervelage"},
    {R::kSQ, "Sainte Giron, Pile et Cotice, palotins"},
    {R::kSQ, "Sainte Polonais, prolétaires"},
    {R::kSQ, "Sainte Forçats, pollorcètes"},
    {R::kST, "Saint Bordue, Capitaine"},
    {R::kSQ, "Dormition de Jacques Vaché, Interprète"},
    {R::kV, "Drapaud (érection du)"},
    {R::kSQ, "Saint Eustache, libérateur"},
    {R::kSQ, "Saint Landru, gynécologue"},
    {R::kSQ, "Saint Guillotin, médecin"},
    {R::kSQ, "Sainte 4 Sans-Cou, enchanteurs"},
    {R::kST, "Conscience d'Ubu"},
    {R::kSQ, "Saint Mauvais, sujet"},
    {R::kSQ, "Saint Mandrin, poète et philosophe"},
    {R::kSQ, "Saints Pirates et Flibustiers, thaumathurges"},
    {R::kSQ, "Saint et Sainte Cartouche, vétérinaires"},
    {R::kSQ, "Saint Outlaw, aristocrate"},
    {R::kSPs, "Chaire du Dr Faustroll"},
    {R::kSS, "Ostension du Baton à physique"},
    {R::kSQ, "Saint Tank, animal"},
    {R::kSQ, "Saint Weidman, patriarche"},
    {R::kSQ, "Saint Petiot, expert"},
    {R::kV, "Escrime"},
    {R::kSQ, "Saints Chemins de fer, assassins"},
    {R::kV, "Repopulation"},
    {R::kV, "hunyadi - Lit de Procruste"},
    // Gueules
    {R::kST, "Dépucelage de Mère Ubu"},
    {R::kSQ, "Saint Sigisbée, eunuque"},
    {R::kSQ, "Saint Anthropoïde, policier"},
    {R::kSQ, "Sainte Goule ou Gudule, institutrice"},
    {R::kSQ, "Sainte Gale, abbesSainte"},
    {R::kSQ, "Sainte Touche, postulante"},
    {R::kSQ, "Saint Gueule, abbé"},
    {R::kST, "Fête de la Chandelle Verte"},
    {R::kSQ, "Sainte Crêpe, laique"},
    {R::kSQ, "Saint Préservatif, bedeau"},
    {R::kSQ, "Saint Baobab, célibataire"},
    {R::kSQ, "Saint Membre, compilateur"},
    {R::kV, "Copulation"},
    {R::kSQ, "Nativité de J. Verne, globetrotter en chambre"},
    {R::kST, "Alice au Pays des Merveilles"},
    {R::kSQ, "Saint Münchhausen, baron"},
    {R::kSQ, "Le Bétrou"},
    {R::kSQ, "Nativité de Deibler, prestidigitateur"},
    {R::kSQ, "Saint Sade ès Liens"},
    {R::kSQ, "Saint Lafleur, valet"},
    {R::kV, "Lavement"},
    {R::kSPs, "Saint Sexe, Stylite"},
    {R::kSQ, "Occultation de Saint J Torma, euphoriste"},
    {R::kSQ, "Conversion de Saint Matorel, bateleur"},
    {R::kSQ, "Sainte Marmelade, Inspirée"},
    {R::kST, "L'Amour absolu, deliquium"},
    {R::kSQ, "Saint Tabagie, cosmogène"},
    {R::kSQ, "Sainte Hylactor et Pamphagus"},
    {R::kV, "hunyadi ou hunyadi gras selon que l'an est ou non bissextile- Mouvement Perpétuel"},
    // Pédale
    {R::kST, "Erection du Surmâle"},
    {R::kSQ, "Saint André Marcueil, ascète cycliste"},
    {R::kSQ, "Saint Ellen, hile"},
    {R::kSQ, "Saint Michet, Idéaliste"},
    {R::kSQ, "Saint Ouducul, trouvère"},
    {R::kSQ, "Vers Belges"},
    {R::kSQ, "Saint Gavroche, forain"},
    {R::kST, "La machine à inspirer l'amour"},
    {R::kSQ, "Saint Remezy, évêque in partibus"},
    {R::kSQ, "Nativité de Saint Tancrède, jeune homme"},
    {R::kSQ, "Testament de Saint P Ucello, le mal illuminé"},
    {R::kSQ, "Saint Hari Sainteldon, psychohistorien galactique"},
    {R::kSQ, "Sainte Valburge"},
    {R::kV, "Sabbat"},
    {R::kST, "Saints Adelphes, esotéristes"},
    {R::kSQ, "Saints Templiers, adeptes"},
    {R::kSQ, "Saint Dricarpe, prosélyte'"},
    {R::kSQ, "Saint Nosocome, carabin"},
    {R::kSQ, "Sainte Goutte, fête militaire"},
    {R::kSQ, "Sainte Cuisse, dame patronesSainte"},
    {R::kSQ, "Saint Inscrit, Converti"},
    {R::kSS, "Saint Sengle, Déserteur"},
    {R::kSQ, "Saint Masquerade, uniforme"},
    {R::kSQ, "Nativité de Saint Stéphane, faune"},
    {R::kSQ, "Saint Peligraf Poligrafovitch, chien"},
    {R::kSQ, "Saint Pâle, mineur"},
    {R::kST, "Saint Valens, frère onirique"},
    {R::kV, "Dédicace du Tripode"},
    {R::kSQ, "hunyadi - Bse Escampette, dynamiteuse"},
    // Clinamen
    {R::kST, "Saint Ablou, page et Saint Haldern, duc"},
    {R::kSQ, "Saints Hiboux, maîtres-chanteurs"},
    {R::kSQ, "La Mandragore, solanée androide"},
    {R::kSQ, "Saint Pagne, confident"},
    {R::kSQ, "Saints Aster et Vulpian, violateurs du Néant"},
    {R::kSQ, "Saint Ganymède, professionnel"},
    {R::kV, "La Main de Gloire"},
    {R::kSS, "La Machine à Peindre"},
    {R::kSQ, "Sainte Trique, lunatique"},
    {R::kSQ, "Rémission des Poissons"},
    {R::kSQ, "Saint Maquereau, Intercesseur"},
    {R::kSQ, "Saint Georges Dazet, poulpe au regard de soie"},
    {R::kSQ, "Nativité de Maldoror, corsaire aux cheveux d'or"},
    {R::kSQ, "Sortie de Albrecht Dürer, hermétiste"},
    {R::kSPp, "Invention de la Pataphysique"},
    {R::kSQ, "Exit Saint Domenico Theotocopouli, el Greco"},
    {R::kSQ, "Saint Hiéronymus Bosch, démonarque"},
    {R::kV, "Les 27 Êtres Issus des Livres Pairs"},
    {R::kSQ, "Saint Barbeau, procureur et Sainte Morue , juste"},
    {R::kV, "Nativité de Saint Patrice MONNET, algebrateur"},
    {R::kSQ, "Moreau, insulaire"},
    {R::kSS, "Fête des Polyèdres"},
    {R::kV, "Locus Solus"},
    {R::kSQ, "Saint Tupetu de Tupetu, organisateur de loteries"},
    {R::kSQ, "Exit Saint Goya, alchimiste"},
    {R::kSQ, "Saint Escargot, sybarite"},
    {R::kSQ, "Saint Hure de Chasteté, pénitente"},
    {R::kSQ, "Saint Turgescent, iconoclaste"},
    {R::kV, "hunyadi - Cymbalum Mundi"},
    // Palotin
    {R::kST, "Saints Crocodiles, crocodiles"},
    {R::kSQ, "Fête des Ecluses"},
    {R::kSQ, "Saints Trolls, pantins"},
    {R::kSQ, "Sainte Susan Calvin, docteur"},
    {R::kSQ, "Sainte Poignée, veuve et SainteJutte, recluse"},
    {R::kSQ, "Sainte Oneille, gourgandine"},
    {R::kSQ, "Saint Fénéon ès Liens"},
    {R::kST, "Saint Bougrelas, prince"},
    {R::kSQ, "Saints Boleslas et Ladislas, polonais"},
    {R::kSQ, "Saint Forficule, Barnabite"},
    {R::kV, "Explosion du Palotin"},
    {R::kV, "Réprobation du Travail"},
    {R::kSQ, "Esquive de Saint Léonard da V, illusioniste"},
    {R::kSQ, "Equivoque, sans-culotte"},
    {R::kST, "Capture du Fourneau"},
    {R::kSQ, "Déploration de Saint Achras, éleveur de Polèdres"},
    {R::kSQ, "Saint Macrotatoure, caudataire"},
    {R::kV, "Canotage"},
    {R::kSQ, "Occultation de Saint Gauguin, océanique"},
    {R::kSQ, "Saint Ti Belot, séide"},
    {R::kSQ, "Occultation de Saint Mce le Dr Sandomir"},
    {R::kSS, "Saints Palotins des Phynances"},
    {R::kSQ, "Saints Quatrezoneilles, Herdanpo, Mousched-Gogh, palotins"},
    {R::kSQ, "Sainte Lumelle, écuyère"},
    {R::kSQ, "Saints Potassons, acolythes"},
    {R::kSQ, "Sainte Prétentaine, rosière"},
    {R::kSQ, "Saint Foin, coryphée"},
    {R::kSQ, "Nativité de Saint Satie, Grand Parcier de l'Église d'Art"},
    {R::kV, "hunyadi - Erratum"},
    // Merdre
    {R::kST, "Accouchement de Sainte Jeanne, papesse"},
    {R::kV, "Le Moutardier du Pape"},
    {R::kSQ, "Saint Siège, sous-pape"},
    {R::kSQ, "Nativité de Saint Henri Rousseau, douanier"},
    {R::kSQ, "Saint Crouducul, troupier"},
    {R::kSQ, "Saint Cucufat, mécène"},
    {R::kSQ, "Nativité de Monsieur Plume, propriétaire"},
    {R::kSS, "Cocuage de Monsieur le Père Ubu"},
    {R::kV, "Vidange"},
    {R::kSQ, "Saint Barbapoux, amant"},
    {R::kSQ, "Saint Memnon, vidangeur"},
    {R::kSQ, "Saintes Miches, catéchumènes"},
    {R::kSQ, "Sainte Lunette, solitaire"},
    {R::kSQ, "Saint Sphincter, profès"},
    {R::kST, "Saints Serpents d'Airain"},
    {R::kSQ, "Nativité de Saint Donatien A Francois"},
    {R::kSQ, "Saint Saint Woland, professeur"},
    {R::kSQ, "Saint Anal, cordelier et Sainte Foire, anagogue"},
    {R::kSQ, "Sainte Fétatoire, super"},
    {R::kSQ, "Sainte Colombine, expurgée"},
    {R::kSQ, "Sainte Pyrotechnie, illuminée"},
    {R::kSPp, "Ontogénie pataphysique"},
    {R::kST, "Interprétation de l'humour"},
    {R::kSQ, "Sainte Purge, sage-femme"},
    {R::kSS, "Apparition d'Ubu Roi"},
    {R::kSQ, "Sainte Barbaque, naïade"},
    {R::kSQ, "Saints Courts et Longs, gendarmes"},
    {R::kSQ, "Saint Raca, cagot"},
    {R::kV, "hunyadi - Défaite du Mufle"},
    // Gidouille
    {R::kST, "Sainte Bouzine, esprit"},
    {R::kSQ, "Saint Lucullus, amateur (Bloosday)"},
    {R::kSQ, "Sainte Dondon, amazone"},
    {R::kSQ, "Sainte Tripe, républicaine"},
    {R::kSQ, "Saint Ugolin, mansuet"},
    {R::kSQ, "Saint Dieu, retraité"},
    {R::kSQ, "Saint Bébé Toutout, évangéliste"},
    {R::kST, "Sainte Boudouille, bayadère"},
    {R::kSQ, "Sainte Outre, psychiatre"},
    {R::kSQ, "Saint Boudin, recteur"},
    {R::kSQ, "Sacre de Talou VII, empereur du Ponukélé"},
    {R::kSQ, "Sainte Confiture, dévote et Sainte Cliche, donatrice"},
    {R::kSQ, "SSaint Instintestins, conseillers intimes"},
    {R::kSQ, "Saint Colon, artilleur"},
    {R::kST, "Sainte Giborgne, vénérable"},
    {R::kSQ, "Saint Inventaire, poète"},
    {R::kSQ, "Sainte Femelle, technicienne"},
    {R::kSS, "Visitation de Mère Ubu"},
    {R::kSQ, "Saint Sein, tautologue"},
    {R::kSQ, "Saint Périnée, zélateur"},
    {R::kSQ, "Saint Spéculum, confesseur"},
    {R::kSS, "Fête de Gidouille"},
    {R::kSQ, "Saint Ombilic, gymnosophiste"},
    {R::kSQ, "Saint Gris-gris, ventre"},
    {R::kSQ, "Saint Bouffre, pontife"},
    {R::kSQ, "Sainte Goulache, odalisque"},
    {R::kSQ, "Sainte Gandouse, hygiéniste"},
    {R::kV, "Poche du Père Ubu"},
    {R::kSS, "hunyadi gras - Nom d'Ubu"},
    // Tatane
    {R::kSPs, "Fête du Père Ubu (Ubu d'été)"},
    {R::kSQ, "Commémoration du Père Ebé"},
    {R::kSQ, "Sainte Crapule, puriste et Saint Fantomas, archange"},
    {R::kSQ, "Ascension du Mouchard, statisticien, psychiatre et policier"},
    {R::kSQ, "Saint Arsouille, patricien"},
    {R::kSQ, "Saints Robot et Cornard, citoyens"},
    {R::kSQ, "Saint Biribi, taulier"},
    {R::kSS, "Susception du Croc à Merdre"},
    {R::kSQ, "Saints Ecrase-Merdre, sectateurs"},
    {R::kSQ, "Saints Pieds Nickelés, trinité"},
    {R::kSQ, "Saintes Canicule et Canule, jouvencelles"},
    {R::kSQ, "Saints Cannibales, philanthropes"},
    {R::kSQ, "Saint Dada, prophète"},
    {R::kSQ, "Sainte Anne, Pèlerine, énergumène"},
    {R::kSS, "Procession aux Phynances"},
    {R::kSQ, "Transfig. de Saint Vincent van Gogh, transmutateur"},
    {R::kSQ, "Sainte Flamberge, voyante"},
    {R::kSQ, "Saint Trou, chauffeur"},
    {R::kSQ, "Sainte Taloche, matrone"},
    {R::kSQ, "Saint Tiberge, frère quêteur"},
    {R::kSQ, "Saints Catoblepas, lord et Anoblepas, amirals"},
    {R::kSS, "Ubu ès Liens"},
    {R::kSQ, "Saint Pissembock, oncle"},
    {R::kSQ, "Saint Pissedoux, caporal des hommes libres"},
    {R::kSQ, "Saint Panurge, moraliste"},
    {R::kSQ, "Saint Glé, neurologue-aliéniste"},
    {R::kSQ, "Saint Pistolet à Merdre, jubilaire"},
    {R::kSQ, "Nativité de Saint Bruggie"},
    {R::kV, "hunyadi - Le soleil solide froid"},
    // Phalle
    {R::kST, "Chibre, planton"},
    {R::kSQ, "Sainte Ruth, zélatrice"},
    {R::kSQ, "Zebb, passe-partout"},
    {R::kSQ, "Mnester, confesseur"},
    {R::kSS, "Assomption de Sainte Messaline"},
    {R::kV, "Penis Angelicus"},
    {R::kSQ, "Patrobas, pompier"},
    {R::kST, "Sainte Léda, ajusteuse"},
    {R::kSQ, "Godemiché, économe"},
    {R::kSQ, "Sainte Nitouche, orante"},
    {R::kSQ, "Sainte Lèchefrite, botteuse"},
    {R::kSQ, "Sainte Andouille, amphibologue"},
    {R::kSQ, "Sainte Bitre, ouvreuse et Etalon, couvreur"},
    {R::kST, "Bataille de Morsang"},
    {R::kST, "Mort de Dionysos, surhomme"},
    {R::kSQ, "Nativité de Vibescu, prophète"},
    {R::kSQ, "Sainte Gallinacée, cocotte"},
    {R::kSQ, "Lingam"},
    {R::kSQ, "Prélote, capucin"},
    {R::kSQ, "Pie VIII, navigant"},
    {R::kST, "Erbrand, polytechnicien"},
    {R::kSS, "Dragonne, pyrophage"},
    {R::kSQ, "Lazare, gare"},
    {R::kSQ, "Sainte Orchidée, aumonière"},
    {R::kSQ, "Nativité apparente d' Artaud le Momo"},
    {R::kSQ, "Disparition de l'Ancien Breughel, incendiaire"},
    {R::kSQ, "Priape, franc-tireur"},
    {R::kST, "Transfixion de Sainte Messaline"},
    {R::kV, "hunyadi - Le Termès"},
}};

// Where the 1st of each Gregorian month falls in a common year.
constexpr std::array<int, 12> kPataDayOfFirst = {4, 7, 7, 10, 12, 15, 17, 19, 22, 24, 27, 1};
// Read together with the array above, entry by entry: 1 January is day 4 of month 5, 1 November is
// day 27 of month 2. Month 3 is absent because no Gregorian month begins in it; it runs from 3 to
// 30 November. PataDateOf reaches it by overflowing from month 2.
constexpr std::array<int, 12> kPataMonthOfFirst = {5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2, 4};

// Indexed by (day - 1) % 7, so the order matters and the first code belongs to day 1. Every month
// begins on the same weekday, which is why no year or month is needed to find it: day 13 gives 12
// % 7 = 5, "Ve", in all of them.
constexpr std::array<std::string_view, 7> kWeekdayCodes = {"Di", "Lu", "Ma", "Me", "Je", "Ve", "Sa"};

// The century rule decides the hard cases: 1900 divides by 100 but not by 400 and is a common
// year, 2000 divides by 400 and is a leap year. The argument is the Gregorian year, not the
// pataphysical one.
constexpr bool IsGregorianLeap(std::int64_t y) {
  return FloorMod(y, 4) == 0 && (FloorMod(y, 100) != 0 || FloorMod(y, 400) == 0);
}

// Upper case of ASCII and Latin-1 letters in UTF-8 ("é" -> "É").
std::string UpperLatin(std::string_view s) {
  // Letters are changed in place: the upper and lower case of each letter handled here take the
  // same number of bytes, so the length never changes.
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The byte is read as unsigned because char may be signed; 0xC3 would then be negative and the
    // comparison below would never match.
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // 0xC3 leads the two-byte letters from U+00C0 to U+00FF, whose lower case lies 0x20 above
      // the upper case in the second byte: "é" is C3 A9 and becomes C3 89. The test on i + 1 above
      // keeps a string that ends in a lone 0xC3 from being read past its end.
      const auto c2 = static_cast<unsigned char>(out[i + 1]);
      // Two second bytes are left alone: 0xB7 is the division sign, which would turn into the
      // multiplication sign, and 0xBF is "ÿ", whose capital lies outside this block.
      if (c2 >= 0xA0 && c2 <= 0xBE && c2 != 0xB7) out[i + 1] = static_cast<char>(c2 - 0x20);
      // Steps over the second byte, which has just been dealt with as part of the pair.
      ++i;
    }
  }
  return out;
}

}  // namespace

// The one place where the codes are spelled; FeastRankOfCode and PataphysicalDayEntry both take
// them from here. A value that matches no case gives an empty view.
std::string_view FeastRankCode(FeastRank rank) {
  switch (rank) {
    case R::kSPp: return "SPp";
    case R::kSPs: return "SPs";
    case R::kSS: return "SS";
    case R::kST: return "ST";
    case R::kSQ: return "SQ";
    case R::kV: return "V";
  }
  return {};
}

// Inverts FeastRankCode by trying each listed rank, so a new rank needs a case there and a place
// in this list, or its code will not be recognised. The comparison is exact and case counts: "SPp"
// and "SPs" differ only in their last letter, and "sq" gives nullopt.
std::optional<FeastRank> FeastRankOfCode(std::string_view code) {
  for (FeastRank r : {R::kSPp, R::kSPs, R::kSS, R::kST, R::kSQ, R::kV})
    if (FeastRankCode(r) == code) return r;
  return std::nullopt;
}

// Takes the code rather than the rank, and answers an unknown code with an empty view. The leading
// spaces are part of the returned text and differ between ranks: none for SPp, one for SPs, two
// for the others. FeastRankName gives the same words without them.
std::string_view FeastRankText(std::string_view code) {
  const auto rank = FeastRankOfCode(code);
  if (!rank) return {};
  switch (*rank) {
    case R::kSPp: return "Fête Suprême Première première";
    case R::kSPs: return " Fête Suprême Première seconde";
    case R::kSS: return "  Fête Suprême Seconde";
    case R::kST: return "  Fête Suprême Tierce";
    case R::kSQ: return "  Fête Suprême Quarte";
    case R::kV: return "  Vacuation";
  }
  return {};
}

// Goes from rank to code to text, so the wording exists only in FeastRankText. Stripping the
// spaces moves the start of the view and leaves the literal untouched; an unknown rank gives an
// empty view, on which the loop stops at once.
std::string_view FeastRankName(FeastRank rank) {
  std::string_view t = FeastRankText(FeastRankCode(rank));
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  return t;
}

// Starts from the pataphysical date of the 1st of the Gregorian month, adds the days since then
// and carries into the next month at most once. For 14 July 2000 the tables give day 17 of month
// 11; 17 + 13 = 30 exceeds the 29 days of that month, so the result is day 1 of month 12, year
// 2000 - 1873 = 127. The month must be 1 to 12 and the day must exist in it, since neither is
// checked here.
PataDate PataDateOf(std::int64_t year, int month, int day) {
  PataDate out;
  // The year changes on 8 September.
  out.year = (month < 9 || (month == 9 && day < 8)) ? year - 1873 : year - 1872;
  // The tables count from 0, the month from 1. A month outside 1 to 12 would read beyond both
  // arrays.
  const std::size_t m = static_cast<std::size_t>(month - 1);
  // Counts on from the start of the pataphysical month and may run past its end, which the carry
  // below puts right. One carry is enough: 30 November gives 27 + 29 = 56, which becomes day 28 of
  // month 3.
  int d = kPataDayOfFirst[m] + day - 1;  // [1, 58]
  int pm = kPataMonthOfFirst[m];
  if (month == 2 && IsGregorianLeap(year)) {
    // The leap day is 29 Gueules; the rest of February moves up one day.
    if (day == 23) return {29, kGueules, out.year};
    // Without this step the days after the leap day would fall one too late. 24 February gives 7 +
    // 23 = 30, reduced to 29, and carries to day 1 of month 7, where 23 February falls in a common
    // year. 29 February then ends on day 6, so 1 March is day 7 in both kinds of year and the
    // tables need no leap variant.
    if (day > 23) --d;
  }
  // The length of the month that holds the 1st, so it must be taken before pm moves on. Gidouille
  // has its 29th day every year: 13 July gives 17 + 12 = 29 and stays. Gueules can count as 28
  // here because its leap day has already been returned above.
  const int limit = pm == kGidouille ? 29 : 28;
  if (d > limit) {
    d -= limit;
    ++pm;
  }
  // Only September gets here with 14: 8 September gives 22 + 7 = 29, which carries from month 13
  // to day 1 of month 1. This is the very day on which the year computed above goes up, so month
  // and year turn over together; 7 September is still day 28 of month 13.
  if (pm > 13) pm = 1;
  out.day = d;
  out.month = pm;
  return out;
}

// Writes day, month name and year with single spaces between them. The day and year are not
// checked.
std::string PataDateText(const PataDate& date) {
  std::string name;
  // A month outside 1 to 13 leaves the name empty instead of reading beyond the names, so the text
  // then has two spaces between day and year.
  if (date.month >= 1 && date.month <= 13) name = kPataMonthNames[static_cast<std::size_t>(date.month - 1)];
  return std::to_string(date.day) + " " + name + " " + std::to_string(date.year);
}

// Works from month and day alone, so it accepts day 29 for every month and in every year,
// including the months in which PataDateOf never yields one. Whether such a day occurs in a given
// year is for the caller to know. Anything outside months 1 to 13 or days 1 to 29 gives nullopt,
// which also guards the table index.
std::optional<PataphysicalDay> PataphysicalDayOf(int month, int day) {
  if (month < 1 || month > 13 || day < 1 || day > 29) return std::nullopt;
  // Each month takes 29 rows, whatever its length in days. Day 1 of month 2 is row 29 * 1 + 0 =
  // 29, the first under Haha, and day 29 of month 13 is row 29 * 12 + 28 = 376, the last.
  const NamedDay& n = kDays[static_cast<std::size_t>(29 * (month - 1) + day - 1)];
  // Day 29 lies outside the four weeks of seven days and has no weekday. It gets "Hu" in the two
  // months where PataDateOf can yield it, and keeps this single space in the other eleven, so the
  // code is never empty.
  std::string_view code = " ";
  if (day <= 28)
    code = kWeekdayCodes[static_cast<std::size_t>((day - 1) % 7)];
  else if (month == kGueules || month == kGidouille)
    code = "Hu";
  return PataphysicalDay{n.rank, code, day, n.name};
}

// Compares upper-case forms of both sides, so case does not matter but accents do: "é" matches "É"
// and not "e". The whole name must match, without extra spaces, and an accented letter must be the
// single composed character, because UpperLatin does not join a letter to a separate accent.
std::optional<int> PataMonthNumber(std::string_view name) {
  // Folded once before the loop, since it is the same for every name it is compared with.
  const std::string upper = UpperLatin(name);
  for (std::size_t i = 0; i < kPataMonthNames.size(); ++i)
    if (UpperLatin(kPataMonthNames[i]) == upper) return static_cast<int>(i) + 1;
  return std::nullopt;
}

// Returns four fields separated by backslashes: rank code, weekday code, day number and feast
// name. Day 12 of the first month gives V\Je\12\Vide, because (12 - 1) % 7 = 4 selects "Je". An
// unknown month name or a day outside 1 to 29 gives an empty string, which no valid day can
// produce.
std::string PataphysicalDayEntry(std::string_view monthName, int day) {
  const auto month = PataMonthNumber(monthName);
  if (!month) return {};
  const auto d = PataphysicalDayOf(*month, day);
  if (!d) return {};
  std::string e(FeastRankCode(d->rank));
  e += '\\';
  // On a 29th without a weekday this adds the single space, so the entry keeps its four fields and
  // the position of each stays the same.
  e += d->weekdayCode;
  e += '\\';
  e += std::to_string(day);
  e += '\\';
  e += d->name;
  return e;
}

// The ranks share three colours in pairs, and the last flag tells the two of a pair apart: SPp and
// SPs have the first colour, SS and ST the second, SQ and V the third. Changing a colour for one
// rank alone would break its pair.
RankStyle RankStyleOf(FeastRank rank) {
  switch (rank) {
    case R::kSPp: return {255, 0, 0, true};
    case R::kSPs: return {255, 0, 0, false};
    case R::kSS: return {0, 128, 0, true};
    case R::kST: return {0, 128, 0, false};
    case R::kSQ: return {0, 0, 192, true};
    case R::kV: return {0, 0, 192, false};
  }
  return {};
}

// Derives its style from RankStyleOf, so a change to the other colours or to the flags there shows
// up here as well. Only the blue of SQ and V differs.
RankStyle CorrespondenceRankStyleOf(FeastRank rank) {
  RankStyle s = RankStyleOf(rank);
  // Recognises that blue by its exact value, so the 192 here and in RankStyleOf must change
  // together. The other four ranks have 0 in this component and pass through as they are.
  if (s.b == 192) s.b = 255;
  return s;
}

}  // namespace orv
