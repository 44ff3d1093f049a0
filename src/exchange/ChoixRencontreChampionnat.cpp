#include "exchange/ChoixRencontreChampionnat.h"

#include "data/Enregistrements.h"
#include "data/LiguesDepartements.h"
#include "exchange/ClientHttp.h"
#include "exchange/ReglagesEchange.h"
#include "exchange/ReponseService.h"
#include "exchange/ServiceWeb.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace championnat {

const std::array<Niveau, 4>& niveaux() {
    static const std::array<Niveau, 4> liste = {{
        {QStringLiteral("National"), QStringLiteral("F"), QStringLiteral("National")},
        {QStringLiteral("Zone"), QStringLiteral("Z"), QString()},
        {QStringLiteral("Régional"), QStringLiteral("L"), QStringLiteral("Régional")},
        {QStringLiteral("Départemental"), QStringLiteral("D"), QStringLiteral("Départemental")},
    }};
    return liste;
}

int entierOuMoinsUn(const QString& texte) {
    bool ok = false;
    const int valeur = texte.trimmed().toInt(&ok);
    return ok ? valeur : -1;
}

namespace {

// The runs of digits of the text, in order.
QStringList suitesDeChiffres(const QString& texte) {
    static const QRegularExpression chiffres(QStringLiteral("[0-9]+"));
    QStringList suites;
    for (auto it = chiffres.globalMatch(texte); it.hasNext();)
        suites << it.next().captured();
    return suites;
}

std::optional<int> valeur(const QString& chiffres) {
    bool ok = false;
    const int v = chiffres.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The text between the first debut and the next fin; empty when either is missing.
QString entre(const QString& texte, const QString& debut, const QString& fin) {
    const qsizetype d = texte.indexOf(debut);
    if (d < 0)
        return QString();
    const qsizetype depuis = d + debut.size();
    const qsizetype f = texte.indexOf(fin, depuis);
    return f < 0 ? QString() : texte.mid(depuis, f - depuis);
}

// The text after the first marqueur; empty when it is missing.
QString apres(const QString& texte, const QString& marqueur) {
    const qsizetype d = texte.indexOf(marqueur);
    return d < 0 ? QString() : texte.mid(d + marqueur.size());
}

} // namespace

std::optional<int> premierEntier(const QString& texte) {
    const QStringList suites = suitesDeChiffres(texte);
    return suites.isEmpty() ? std::nullopt : valeur(suites.first());
}

void trierOrganismes(QList<Organisme>& organismes) {
    QCollator collateur{QLocale(QLocale::French, QLocale::France)};
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    const auto entree = [](const Organisme& o) { return o.libelle + u'|' + QString::number(o.id); };
    std::stable_sort(organismes.begin(), organismes.end(), [&](const Organisme& a, const Organisme& b) {
        return collateur.compare(entree(a), entree(b)) < 0;
    });
}

int numeroTour(const QString& libelle) {
    const qsizetype debut = libelle.indexOf(QLatin1String("tour"));
    if (debut < 0)
        return -1;
    return premierEntier(libelle.mid(debut + 4)).value_or(-1);
}

QStringList toursDistincts(const QStringList& libelles) {
    QStringList tours;
    int dernier = 0;
    for (const QString& libelle : libelles) {
        const int tour = numeroTour(libelle);
        if (tour > 0 && tour != dernier) {
            tours << QString::number(tour);
            dernier = tour;
        }
    }
    return tours;
}

bool lienAdmis(const QString& lien) {
    static const QRegularExpression requete(QStringLiteral("^[A-Za-z0-9=&_.%-]*$"));
    return requete.match(lien).hasMatch();
}

LienRencontre lireLienRencontre(const QString& lien) {
    LienRencontre l;
    l.IDrencontre =
        premierEntier(entre(lien, QStringLiteral("renc_id"), QStringLiteral("equip_1"))).value_or(0);
    l.IDequipe1 =
        premierEntier(entre(lien, QStringLiteral("equip_id1="), QStringLiteral("equip_id2"))).value_or(0);
    l.IDequipe2 = premierEntier(apres(lien, QStringLiteral("equip_id2="))).value_or(0);
    l.phase = entre(lien, QStringLiteral("phase="), QStringLiteral("&res_1"));
    return l;
}

QString dateRencontre(const QString& date) {
    static const QRegularExpression quatreChiffres(QStringLiteral("^[0-9]{4}$"));
    const QString annee = date.mid(6, 4);
    const QString siecle = quatreChiffres.match(annee).hasMatch() ? QString() : QStringLiteral("20");
    return date.mid(0, 2) + u'/' + date.mid(3, 2) + u'/' + siecle + annee;
}

LibelleEquipe lireLibelleEquipe(const QString& libelle) {
    LibelleEquipe l;
    const QStringList suites = suitesDeChiffres(libelle);
    for (qsizetype i = 0; i < std::min<qsizetype>(suites.size(), 49); ++i) {
        const std::optional<int> v = valeur(suites.at(i));
        if (v && *v != 99) {
            l.numero = *v;
            break;
        }
    }
    const QString texteNumero = QString::number(l.numero);
    l.nomClub = libelle.endsWith(texteNumero) ? libelle.chopped(texteNumero.size()) : libelle;
    return l;
}

} // namespace championnat

using namespace championnat;

namespace {

// The items of an answer; nothing when the request failed (its box was shown) or, after saying so,
// when the answer is not an XML document with a root element.
std::optional<ReponseService> lireEtape(const QByteArray& corps) {
    if (corps.isEmpty())
        return std::nullopt;
    QString raison;
    std::optional<ReponseService> reponse = lireReponseService(corps, &raison);
    if (!reponse)
        avertir(raison + QStringLiteral("\rAbandon"));
    return reponse;
}

std::optional<ReponseService> etapeSignee(const QString& page, const QString& extra) {
    return lireEtape(requeteServeur(page, extra));
}

// An unsigned page of the federation's web server, through the shared client.
std::optional<ReponseService> etapeNonSignee(const QString& cheminEtRequete) {
    QString raison;
    const std::optional<QString> serveur = adresseServeurWeb(&raison);
    if (!serveur) {
        avertir(raison);
        return std::nullopt;
    }
    return lireEtape(corpsOuEchec(clientHttp().get(*serveur + cheminEtRequete)));
}

QString valeurEnfant(const ReponseService& reponse, int enfant, const QString& nom) {
    return enfant < reponse.elements.size() ? reponse.elements.at(enfant).valeur(nom) : QString();
}

// A number the server gave (a club's), put into a query: as it is when made of digits, escaped
// otherwise so that it can only be a value.
QString valeurRequete(const QString& texte) {
    return QString::fromLatin1(QUrl::toPercentEncoding(texte));
}

std::optional<int> entierDeLaRencontre(const QString& texte, const QString& nom) {
    bool ok = false;
    const int valeur = texte.trimmed().toInt(&ok);
    if (ok)
        return valeur;
    signalerErreur(QStringLiteral("La %1 de la rencontre (\"%2\") n'est pas un nombre entier.\r"
                                  "Choisissez une autre rencontre ou abandonnez.")
                       .arg(nom, texte));
    return std::nullopt;
}

// The server's texts as the workbook keeps them (Windows1252::texteSaisi): the characters
// left out of the first text that lost any, empty when none did.
QString garderWindows1252(std::initializer_list<QString*> textes) {
    QString refuse;
    for (QString* texte : textes) {
        const Windows1252::TexteSaisi importe = Windows1252::texteSaisi(*texte);
        *texte = importe.texte;
        if (refuse.isEmpty())
            refuse = importe.refuse;
    }
    return refuse;
}

} // namespace

void ChoixRencontreChampionnat::recommencer() {
    *this = ChoixRencontreChampionnat();
}

bool ChoixRencontreChampionnat::serviceJoignable() const {
    if (!testerConnexionInternet())
        return false;
    if (serieSession().isEmpty() && !requeteInitialisation()) {
        avertir(QStringLiteral("Connexion aux API ZOLK impossible\rAbandon"));
        return false;
    }
    return true;
}

ChoixRencontreChampionnat::Etape ChoixRencontreChampionnat::choisirNiveau(int position) {
    if (position < 0 || position >= int(niveaux().size()) || !serviceJoignable())
        return {};
    const Niveau& niveau = niveaux()[size_t(position)];
    *this = ChoixRencontreChampionnat();
    m_lettre = niveau.lettre;
    m_niveauFeuille = niveau.texteFeuille;
    const std::optional<ReponseService> reponse =
        etapeSignee(QStringLiteral("xml_organisme"), QStringLiteral("&type=") + m_lettre);
    if (!reponse)
        return {true, std::nullopt};
    QList<Organisme> organismes;
    for (const ElementReponse& e : reponse->elements)
        organismes.append(
            {e.valeur(QStringLiteral("libelle")), entierOuMoinsUn(e.valeur(QStringLiteral("id")))});
    trierOrganismes(organismes);
    m_organismes = organismes;
    QStringList libelles;
    for (const Organisme& o : organismes)
        libelles << o.libelle;
    return {true, libelles};
}

ChoixRencontreChampionnat::Etape ChoixRencontreChampionnat::choisirOrganisme(int position) {
    if (position < 0 || position >= m_organismes.size() || !serviceJoignable())
        return {};
    m_organisme = position;
    viderSous(Liste::Epreuve);
    const std::optional<ReponseService> reponse =
        etapeSignee(QStringLiteral("xml_epreuve"),
                    QStringLiteral("&organisme=%1&type=E").arg(m_organismes.at(position).id));
    if (!reponse)
        return {true, std::nullopt};
    QStringList libelles;
    for (const ElementReponse& e : reponse->elements) {
        libelles << e.valeur(QStringLiteral("libelle"));
        m_epreuves << entierOuMoinsUn(e.valeur(QStringLiteral("idepreuve")));
    }
    return {true, libelles};
}

ChoixRencontreChampionnat::Etape ChoixRencontreChampionnat::choisirEpreuve(int position) {
    if (position < 0 || position >= m_epreuves.size() || !serviceJoignable())
        return {};
    m_epreuve = position;
    viderSous(Liste::Division);
    const std::optional<ReponseService> reponse =
        etapeSignee(QStringLiteral("xml_division"), QStringLiteral("&organisme=%1&epreuve=%2&type=E")
                                                        .arg(m_organismes.at(m_organisme).id)
                                                        .arg(m_epreuves.at(position)));
    if (!reponse)
        return {true, std::nullopt};
    QStringList libelles;
    for (const ElementReponse& e : reponse->elements) {
        libelles << e.valeur(QStringLiteral("libelle"));
        m_divisions << entierOuMoinsUn(e.valeur(QStringLiteral("iddivision")));
    }
    return {true, libelles};
}

ChoixRencontreChampionnat::Etape ChoixRencontreChampionnat::choisirDivision(int position) {
    if (position < 0 || position >= m_divisions.size() || !serviceJoignable())
        return {};
    m_division = position;
    viderSous(Liste::Poule);
    const std::optional<ReponseService> reponse =
        etapeSignee(QStringLiteral("xml_result_equ"),
                    QStringLiteral("&action=poule&auto=1&D1=%1").arg(m_divisions.at(position)));
    if (!reponse)
        return {true, std::nullopt};
    for (const ElementReponse& e : reponse->elements) {
        const QString lien = e.valeur(QStringLiteral("lien"));
        if (!lienAdmis(lien))
            continue;
        m_poules << e.valeur(QStringLiteral("libelle"));
        m_liensPoules << lien;
    }
    return {true, m_poules};
}

std::optional<ReponseService> ChoixRencontreChampionnat::rencontresDeLaPoule() const {
    return etapeSignee(QStringLiteral("xml_result_equ"),
                       QStringLiteral("&action=&auto=1&") + m_liensPoules.at(m_poule));
}

ChoixRencontreChampionnat::Etape ChoixRencontreChampionnat::choisirPoule(int position) {
    if (position < 0 || position >= m_liensPoules.size() || !serviceJoignable())
        return {};
    m_poule = position;
    viderSous(Liste::Tour);
    const std::optional<ReponseService> reponse = rencontresDeLaPoule();
    if (!reponse)
        return {true, std::nullopt};
    QStringList libelles;
    for (const ElementReponse& e : reponse->elements)
        libelles << e.valeur(QStringLiteral("libelle"));
    m_tours = toursDistincts(libelles);
    return {true, m_tours};
}

ChoixRencontreChampionnat::Etape ChoixRencontreChampionnat::choisirTour(int position) {
    if (position < 0 || position >= m_tours.size() || !serviceJoignable())
        return {};
    viderSous(Liste::Rencontre);
    const int tour = m_tours.at(position).toInt();
    const std::optional<ReponseService> reponse = rencontresDeLaPoule();
    if (!reponse)
        return {true, std::nullopt};
    QStringList rencontres;
    for (const ElementReponse& e : reponse->elements) {
        const QString libelle = e.valeur(QStringLiteral("libelle"));
        const QString lien = e.valeur(QStringLiteral("lien"));
        if (numeroTour(libelle) != tour || !lienAdmis(lien))
            continue;
        m_liensRencontres << lien;
        rencontres << libelle + QStringLiteral("   ") + e.valeur(QStringLiteral("equa")) +
                          QStringLiteral("    ") + e.valeur(QStringLiteral("equb"));
    }
    return {true, rencontres};
}

void ChoixRencontreChampionnat::viderSous(Liste liste) {
    if (liste <= Liste::Epreuve) {
        m_epreuves.clear();
        m_epreuve = -1;
    }
    if (liste <= Liste::Division) {
        m_divisions.clear();
        m_division = -1;
    }
    if (liste <= Liste::Poule) {
        m_poules.clear();
        m_liensPoules.clear();
        m_poule = -1;
    }
    if (liste <= Liste::Tour)
        m_tours.clear();
    m_liensRencontres.clear();
}

std::optional<ChoixRencontreChampionnat::Rencontre> ChoixRencontreChampionnat::lireRencontre(int position,
                                                                                             int idFeuille) {
    if (position < 0 || position >= m_liensRencontres.size())
        return std::nullopt;
    const LienRencontre lien = lireLienRencontre(m_liensRencontres.at(position));
    const std::optional<int> phase = entierDeLaRencontre(lien.phase, QStringLiteral("phase"));
    if (!phase)
        return std::nullopt;
    const std::optional<ReponseService> details = etapeNonSignee(
        QStringLiteral("/sportif/apirencontre/info_rencontre.php?idrencontre=%1").arg(lien.IDrencontre));
    if (!details)
        return std::nullopt;
    if (details->elements.size() < 3) {
        avertir(QStringLiteral("La réponse du serveur ne décrit pas la rencontre.\rAbandon"));
        return std::nullopt;
    }
    Rencontre r;
    typeFeuille& f = r.feuille;
    f.IDFEUILLE = idFeuille;
    f.NIVEAURENCONTRE = m_niveauFeuille;
    f.PHASE = lien.phase;
    f.DIVISIONRENCONTRE = valeurEnfant(*details, 0, QStringLiteral("division"));
    f.POULERENCONTRE = valeurEnfant(*details, 0, QStringLiteral("poule"));
    f.DATERENCONTRE = dateRencontre(valeurEnfant(*details, 0, QStringLiteral("date")));
    f.NUMEROJOURNEE = valeurEnfant(*details, 0, QStringLiteral("journee"));
    f.LETTRECLUBRECEVANT = QStringLiteral("A"); // the federation's home team is always side A
    const std::optional<int> journee = entierDeLaRencontre(f.NUMEROJOURNEE, QStringLiteral("journée"));
    if (!journee)
        return std::nullopt;

    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe& e = r.equipes[size_t(cote)];
        e.IDEQUIPE = idFeuille * 100 + cote;
        e.LETTRE = cote == 0 ? QStringLiteral("A") : QStringLiteral("X");
        e.NUMEROCLUB = valeurEnfant(*details, cote + 1, QStringLiteral("club"));
        e.NUMEROENTENTE = valeurEnfant(*details, cote + 1, QStringLiteral("clubentente"));
        const LibelleEquipe libelle =
            lireLibelleEquipe(valeurEnfant(*details, cote + 1, QStringLiteral("libelle")));
        e.NOMCLUB = libelle.nomClub;
        e.NUMEROEQUIPE = e.NUMEROENTENTE.isEmpty() ? libelle.numero : 1;
    }

    const std::optional<ReponseService> club = etapeSignee(
        QStringLiteral("xml_club_detail"), QStringLiteral("&club=") + valeurRequete(r.equipes[0].NUMEROCLUB));
    if (!club)
        return std::nullopt;
    f.LIEURENCONTRE = valeurEnfant(*club, 0, QStringLiteral("villesalle"));
    for (typeEquipe& e : r.equipes) {
        if (e.NUMEROENTENTE.isEmpty())
            continue;
        const std::optional<ReponseService> entente =
            etapeNonSignee(QStringLiteral("/rechercheclub/recup_club.php?rmode=XML&numero=") +
                           valeurRequete(e.NUMEROENTENTE));
        if (!entente)
            return std::nullopt;
        e.NOMENTENTE = valeurEnfant(*entente, 0, QStringLiteral("nomcourt"));
    }
    f.LIGUERENCONTRE = ligueDeCode(r.equipes[0].NUMEROCLUB.left(2));
    f.ONGLET = r.equipes[0].NOMCLUB + u' ' + QString::number(r.equipes[0].NUMEROEQUIPE) +
               QStringLiteral(" / ") + r.equipes[1].NOMCLUB + u' ' +
               QString::number(r.equipes[1].NUMEROEQUIPE);

    const QString refuse = garderWindows1252(
        {&f.DIVISIONRENCONTRE, &f.POULERENCONTRE, &f.DATERENCONTRE, &f.NUMEROJOURNEE, &f.PHASE,
         &f.LIEURENCONTRE, &f.LIGUERENCONTRE, &f.ONGLET, &r.equipes[0].NUMEROCLUB, &r.equipes[0].NOMCLUB,
         &r.equipes[0].NUMEROENTENTE, &r.equipes[0].NOMENTENTE, &r.equipes[1].NUMEROCLUB,
         &r.equipes[1].NOMCLUB, &r.equipes[1].NUMEROENTENTE, &r.equipes[1].NOMENTENTE});
    if (!refuse.isEmpty())
        avertir(Windows1252::messageCaractereRefuse(refuse));

    typeRencontre& l = r.lien;
    l.IDficheRencontre = idFeuille;
    l.IDrencontre = lien.IDrencontre;
    l.IDequipe1 = lien.IDequipe1;
    l.IDequipe2 = lien.IDequipe2;
    l.IDorganisme = m_organismes.at(m_organisme).id;
    l.IDepreuve = m_epreuves.at(m_epreuve);
    l.IDdivision = m_divisions.at(m_division);
    l.IDpoule = m_poules.at(m_poule);
    l.tour = *journee;
    l.phase = *phase;
    return r;
}

QString ChoixRencontreChampionnat::resume(const Rencontre& r) {
    const typeFeuille& f = r.feuille;
    QString texte = QStringLiteral("Les renseignements recueillis :\r\r");
    texte += QStringLiteral("rencontre  : ") + QString::number(r.lien.IDrencontre) + QStringLiteral("\r\r");
    texte += QStringLiteral("division   : ") + f.DIVISIONRENCONTRE + u'\r';
    texte += QStringLiteral("poule      : ") + f.POULERENCONTRE + u'\r';
    texte += QStringLiteral("date       : ") + f.DATERENCONTRE + u'\r';
    texte += QStringLiteral("journée    : ") + f.NUMEROJOURNEE + u'\r';
    texte += QStringLiteral("phase      : ") + f.PHASE + u'\r';
    texte += QStringLiteral("ligue      : ") + f.LIGUERENCONTRE + u'\r';
    texte += QStringLiteral("lieu       : ") + f.LIEURENCONTRE + QStringLiteral("\r\r");
    for (int cote = 0; cote < 2; ++cote) {
        const typeEquipe& e = r.equipes[size_t(cote)];
        texte += cote == 0 ? QStringLiteral("club local \r") : QStringLiteral("club visiteur\r");
        texte += QStringLiteral("nom club   : ") + e.NOMCLUB + u'\r';
        texte += QStringLiteral("numéro     : ") + e.NUMEROCLUB + u'\r';
        texte += QStringLiteral("équipe     : ") + QString::number(e.NUMEROEQUIPE) + u'\r';
        texte += QStringLiteral("nom entente: ") + e.NOMENTENTE + u'\r';
        texte += QStringLiteral("n° entente : ") + e.NUMEROENTENTE + QStringLiteral("\r\r");
    }
    return texte;
}

void ChoixRencontreChampionnat::ecrire(const Rencontre& r) {
    const typeFeuille& f = r.feuille;
    feuilleCourante.IDFEUILLE = f.IDFEUILLE;
    feuilleCourante.ONGLET = f.ONGLET;
    feuilleCourante.NUMEROJOURNEE = f.NUMEROJOURNEE;
    feuilleCourante.LETTRECLUBRECEVANT = f.LETTRECLUBRECEVANT;
    feuilleCourante.LIEURENCONTRE = f.LIEURENCONTRE;
    feuilleCourante.LIGUERENCONTRE = f.LIGUERENCONTRE;
    feuilleCourante.DATERENCONTRE = f.DATERENCONTRE;
    feuilleCourante.DIVISIONRENCONTRE = f.DIVISIONRENCONTRE;
    feuilleCourante.POULERENCONTRE = f.POULERENCONTRE;
    feuilleCourante.NIVEAURENCONTRE = f.NIVEAURENCONTRE;
    feuilleCourante.PHASE = f.PHASE;
    for (int cote = 0; cote < 2; ++cote) {
        const typeEquipe& choisie = r.equipes[size_t(cote)];
        typeEquipe& e = equipesFeuille[size_t(cote)];
        e.IDEQUIPE = choisie.IDEQUIPE;
        e.LETTRE = choisie.LETTRE;
        e.NUMEROCLUB = choisie.NUMEROCLUB;
        e.NOMCLUB = choisie.NOMCLUB;
        e.NUMEROENTENTE = choisie.NUMEROENTENTE;
        e.NOMENTENTE = choisie.NOMENTENTE;
        e.NUMEROEQUIPE = choisie.NUMEROEQUIPE;
        ecrireEquipeCourante(choisie.IDEQUIPE, cote);
    }
    rencontreCourante = r.lien;
}
