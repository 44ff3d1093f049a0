#include "data/FichierXmlFeuille.h"

#include "data/Classeur.h"
#include "data/EcrivainXML.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/LecteurXmlBorne.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/FichierBorne.h"
#include "platform/Windows1252.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <array>
#include <span>
#include <type_traits>
#include <vector>

namespace {

// A sheet's file is a few tens of kilobytes; anything far larger is no such file.
constexpr qint64 k_tailleMaximum = 16 * 1024 * 1024;

constexpr int k_nbParties = 20;
constexpr int k_nbCartons = 10;
constexpr int k_nbReserves = 4;
constexpr int k_nbArbitres = 3;

QString decimal(int valeur) {
    return QString::number(valeur);
}

QString majusculesAscii(const QString& texte) {
    QString resultat = texte;
    for (QChar& c : resultat)
        c = majusculeAscii(c);
    return resultat;
}

QString siUn(int valeur) {
    return valeur == 1 ? QStringLiteral("1") : QString();
}

// One element of the file and the record field it carries; the export and the import go through
// the same lists, in the order of the file.
template <class R> struct ElementXML {
    const char* nom;
    QString R::*texte = nullptr;
    int R::*entier = nullptr;
    QString (*exporte)(const QString&) = nullptr; // how the export writes the text, when not as it is
    const char* ancienNom = nullptr;              // the name earlier files used, read when nom is empty
    QString (*exporteEntier)(int) = decimal;      // how the export writes the number

    ElementXML(const char* n, QString R::*m, QString (*e)(const QString&) = nullptr, const char* a = nullptr)
        : nom(n), texte(m), exporte(e), ancienNom(a) {}
    ElementXML(const char* n, int R::*m, QString (*e)(int) = decimal) : nom(n), entier(m), exporteEntier(e) {}
};

template <class R> using ElementsXML = std::vector<ElementXML<R>>;

QString dixPremiers(const QString& texte) {
    return texte.left(10);
}

// typeFeuille: before, and after, the sheet's format code.
const ElementsXML<typeFeuille>& elementsFeuilleAvantCode() {
    using F = typeFeuille;
    static const ElementsXML<F> e{{"ONGLET", &F::ONGLET},
                                  {"NUMEROJOURNEE", &F::NUMEROJOURNEE},
                                  {"LETTRECLUBRECEVANT", &F::LETTRECLUBRECEVANT},
                                  {"ARBITRAGEPARTAGE", &F::ARBITRAGEPARTAGE}};
    return e;
}

const ElementsXML<typeFeuille>& elementsFeuilleApresCode() {
    using F = typeFeuille;
    static const ElementsXML<F> e{{"SCOREACQUIS", &F::SCOREACQUIS},
                                  {"NOMJA", &F::NOMJA},
                                  {"PRENOMJA", &F::PRENOMJA},
                                  {"VILLEJA", &F::VILLEJA},
                                  {"CODEPOSTALJA", &F::CODEPOSTALJA},
                                  {"NUMEROLICENCEJA", &F::NUMEROLICENCEJA},
                                  {"NUMEROCLUBJA", &F::NUMEROCLUBJA},
                                  {"NOMCLUBJA", &F::NOMCLUBJA},
                                  {"LIEURENCONTRE", &F::LIEURENCONTRE},
                                  {"LIGUERENCONTRE", &F::LIGUERENCONTRE},
                                  {"DATERENCONTRE", &F::DATERENCONTRE, dixPremiers},
                                  {"HEURERENCONTRE", &F::HEURERENCONTRE},
                                  {"DIVISIONRENCONTRE", &F::DIVISIONRENCONTRE},
                                  {"POULERENCONTRE", &F::POULERENCONTRE},
                                  {"NIVEAURENCONTRE", &F::NIVEAURENCONTRE},
                                  {"GENRERENCONTRE", &F::GENRERENCONTRE},
                                  {"PHASE", &F::PHASE},
                                  {"TITREGENERAL", &F::TITREGENERAL}};
    return e;
}

// The first element, the club's number, tells whether the side is filled in.
const ElementsXML<typeEquipe>& elementsEquipe() {
    using E = typeEquipe;
    static const ElementsXML<E> e{{"NUMEROCLUB", &E::NUMEROCLUB},
                                  {"NOMCLUB", &E::NOMCLUB},
                                  {"NUMEROENTENTE", &E::NUMEROENTENTE},
                                  {"NOMENTENTE", &E::NOMENTENTE},
                                  // A team number nobody entered goes out empty, and an empty
                                  // element leaves the imported team without one.
                                  {"NUMEROEQUIPE", &E::NUMEROEQUIPE, texteNumeroEquipe},
                                  {"NOMCAPITAINE", &E::NOMCAPITAINE, majusculesAscii},
                                  {"PRENOMCAPITAINE", &E::PRENOMCAPITAINE, nomPropre},
                                  {"NUMEROLICENCECAPITAINE", &E::NUMEROLICENCECAPITAINE},
                                  {"DOUBLE1", &E::DOUBLE1},
                                  {"DOUBLE2", &E::DOUBLE2},
                                  {"TOTALPOINTS", &E::TOTALPOINTS},
                                  {"SETS", &E::SETS},
                                  {"DETAILPOINTS", &E::DETAILPOINTS},
                                  {"FORFAIT", &E::FORFAIT}};
    return e;
}

// The first element, the licence number, tells whether the place is filled in.
const ElementsXML<typeJoueurEquipe>& elementsJoueur() {
    using J = typeJoueurEquipe;
    static const ElementsXML<J> e{
        {"NUMEROLICENCEJOUEUR", &J::NUMEROLICENCEJOUEUR},
        {"NOMJOUEUR", &J::NOMJOUEUR, majusculesAscii},
        {"PRENOMJOUEUR", &J::PRENOMJOUEUR, nomPropre},
        {"POINTSCLASSEMENTSJOUEUR", &J::POINTSCLASSEMENTSJOUEUR},
        {"DATEMUTATIONJOUEUR", &J::DATEMUTATIONJOUEUR},
        {"NATIONALITEJOUEUR", &J::NATIONALITEJOUEUR},
        {"CATEGORIESPORTIVEJOUEUR", &J::CATEGORIESPORTIVE, nullptr, "CATEGORIESPORTIVE"},
        {"CATEGORIEADMINISTRATIVEJOUEUR", &J::CATEGORIEADMINISTRATIVE, nullptr, "CATEGORIEADMINISTRATIVE"},
        {"TYPELICENCEJOUEUR", &J::TYPELICENCE, nullptr, "TYPELICENCE"},
        {"DATEVALIDATIONLICENCEJOUEUR", &J::DATEVALIDATIONLICENCE, nullptr, "DATEVALIDATIONLICENCE"}};
    return e;
}

QString sansBlancsAutour(const QString& texte) {
    return texte.trimmed();
}

// The first element, the name, tells whether the umpire is filled in.
const ElementsXML<typeArbitre>& elementsArbitre() {
    using A = typeArbitre;
    static const ElementsXML<A> e{{"NOM", &A::NOM, sansBlancsAutour},
                                  {"PRENOM", &A::PRENOM, sansBlancsAutour},
                                  {"NUMLICENCE", &A::NUMLICENCE, sansBlancsAutour}};
    return e;
}

// ---- export ----

template <class R> void ecrireElements(EcrivainXML& x, const R& r, const ElementsXML<R>& elements) {
    for (const ElementXML<R>& e : elements) {
        if (!e.texte)
            x.element(e.nom, e.exporteEntier(r.*e.entier));
        else
            x.element(e.nom, e.exporte ? e.exporte(r.*e.texte) : r.*e.texte);
    }
}

void ecrireTypeFeuille(EcrivainXML& x, const typeFeuille& f) {
    x.ouvrir("typeFeuille");
    x.element("IDFEUILLE", decimal(f.IDFEUILLE));
    ecrireElements(x, f, elementsFeuilleAvantCode());
    x.element("CODEFEUILLE", decimal(f.GENREFEUILLE));
    x.element("GENREFEUILLE", libelleGenreFeuille(f.GENREFEUILLE));
    ecrireElements(x, f, elementsFeuilleApresCode());
    x.fermer();
}

void ecrireJoueur(EcrivainXML& x, const typeJoueurEquipe& j, int idFeuille, int cote, int n) {
    x.ouvrir(QStringLiteral("JOUEUR%1").arg(n));
    ecrireElements(x, j, elementsJoueur());
    x.element("CARTONS", texteCartonJoueur(idFeuille, cote, n - 1));
    x.fermer();
}

void ecrireEquipe(EcrivainXML& x, int idFeuille, int cote) {
    x.ouvrir(cote == 0 ? "equipeA" : "equipeX");
    ecrireElements(x, equipesFeuille[cote], elementsEquipe());
    for (int n = 1; n <= 6; ++n)
        ecrireJoueur(x, joueursFeuille[cote * 6 + n - 1], idFeuille, cote, n);
    x.fermer();
}

QString texteJoueurs(int idFeuille, int code, int partie, int cote) {
    const QString texte = texteJoueursPartie(idFeuille, code, partie, cote).trimmed();
    return texte.toLower() == QLatin1String("absent") ? QString() : texte;
}

QString remarquePartie(int partieJouee) {
    switch (partieJouee) {
    case 1:
        return QStringLiteral("partie jouée");
    case 2:
        return QStringLiteral("partie entre 2 absents donc non jouée");
    case 3:
        return QStringLiteral("joueur A absent");
    case 4:
        return QStringLiteral("joueur X absent");
    default:
        return {};
    }
}

void ecrireParties(EcrivainXML& x, const typeFeuille& f) {
    const int code = f.GENREFEUILLE;
    const int nbParties = formatFeuille(code).nbParties;
    // Letters of the sheet's own format only: entries past its games may hold another sheet's.
    remplirLettresParties(code);
    x.ouvrir("parties");
    for (int n = 1; n <= k_nbParties; ++n) {
        const typeScore& s = scoresFeuille[n - 1];
        const typeParties lettres = n <= nbParties ? lettresParties[n - 1] : typeParties{};
        const bool sansPoints = s.POINTSA == -1 && s.POINTSX == -1;
        const bool nonComptabilisee = f.SCOREACQUIS < n && n <= f.PARTIENONCOMPTABILISEE;
        x.ouvrir(QStringLiteral("PARTIE%1").arg(n));
        x.element("LETTREA", lettres.lettresA);
        x.element("JOUEURA", texteJoueurs(f.IDFEUILLE, code, n, 0));
        x.element("LETTREX", lettres.lettresX);
        x.element("JOUEURX", texteJoueurs(f.IDFEUILLE, code, n, 1));
        for (int m = 0; m < 5; ++m)
            x.element(QStringLiteral("MANCHE%1").arg(m + 1),
                      s.SCORE[m] == QLatin1String("-1") ? QString() : s.SCORE[m]);
        x.element("POINTSA", sansPoints ? QString() : decimal(s.POINTSA));
        x.element("POINTSX", sansPoints ? QString() : decimal(s.POINTSX));
        x.element("CODEREMARQUE1", s.PARTIEJOUEE == -1 ? QString() : decimal(s.PARTIEJOUEE));
        x.element("REMARQUE1", remarquePartie(s.PARTIEJOUEE));
        x.element("CODEREMARQUE2", nonComptabilisee ? QStringLiteral("1") : QString());
        x.element("REMARQUE2", nonComptabilisee ? QStringLiteral("partie non comptabilisée") : QString());
        x.fermer();
    }
    x.fermer();
}

void ecrireCartons(EcrivainXML& x, int idFeuille) {
    x.ouvrir("cartons");
    for (int n = 1; n <= k_nbCartons; ++n) {
        const typeCarton c = lireCarton(idCarton(idFeuille, n - 1));
        const bool existe = c.IDCARTON != 0;
        x.ouvrir(QStringLiteral("CARTON%1").arg(n));
        x.element("NOM", existe ? c.NOMPRENOM : QString());
        x.element("ASSOCIATION", existe ? c.ASSOCIATION : QString());
        x.element("JAUNE", existe ? siUn(c.JAUNE) : QString());
        x.element("JAUNEROUGE1", existe ? siUn(c.JAUNEROUGE1) : QString());
        x.element("JAUNEROUGE2", existe ? siUn(c.JAUNEROUGE2) : QString());
        x.element("ROUGE", existe ? siUn(c.ROUGE) : QString());
        if (existe) {
            x.element("NROEQUIPE", decimal(c.NROEQUIPE));
            x.element("NROJOUEUR", decimal(c.NROJOUEUR));
        }
        x.element("MOTIF", existe ? c.MOTIF.trimmed() : QString());
        x.fermer();
    }
    x.fermer();
}

void ecrireReserves(EcrivainXML& x, int idFeuille) {
    x.ouvrir("reserves");
    for (int n = 1; n <= k_nbReserves; ++n) {
        const typeReserve r = lireReserve(idReserve(idFeuille, n - 1));
        const QString genre = r.GENRERESERVE == 1   ? QStringLiteral("Réserve")
                              : r.GENRERESERVE == 2 ? QStringLiteral("Réclamation")
                                                    : QString();
        const bool avecValeurs = !genre.isEmpty();
        x.ouvrir(QStringLiteral("RESERVE%1").arg(n));
        x.element("CODEGENRE", avecValeurs ? decimal(r.GENRERESERVE) : QString());
        x.element("GENRE", genre);
        x.element("HEURE", avecValeurs ? decimal(r.HEURE) : QString());
        x.element("MINUTE", avecValeurs ? QString::asprintf("%.2d", r.MINUTE) : QString());
        x.element("SCOREA", avecValeurs ? decimal(r.SCOREA) : QString());
        x.element("SCOREX", avecValeurs ? decimal(r.SCOREX) : QString());
        x.element("NOTE", avecValeurs ? r.NOTERESERVE.trimmed() : QString());
        x.fermer();
    }
    x.fermer();
}

void ecrireArbitres(EcrivainXML& x, int idFeuille) {
    x.ouvrir("arbitres");
    for (int n = 1; n <= k_nbArbitres; ++n) {
        const typeArbitre a = lireArbitre(idArbitre(idFeuille, n - 1));
        x.ouvrir(QStringLiteral("ARBITRE%1").arg(n));
        ecrireElements(x, a, elementsArbitre());
        x.fermer();
    }
    x.fermer();
}

// ---- import ----

// The elements of a document by their path from the root ("liste/recto/typeFeuille/ONGLET"), each
// with the text it holds directly. Of two elements with the same path the first counts, as a
// search by name finds it. Elements deeper or with longer paths than the file's own tree are read
// but not kept, and what is kept is bounded, so that no document takes much more memory than its
// size (the reader bounds the rest).
class ArbreXML {
public:
    bool lire(const QByteArray& octets, QString& erreur) {
        LecteurXmlBorne lecteur(octets, k_elementsMaximum, k_texteMaximum);
        struct Ouvert {
            QString chemin; // empty when the element is not kept
            QString texte;
        };
        std::vector<Ouvert> pile;
        while (!lecteur.fini()) {
            switch (lecteur.suivant()) {
            case QXmlStreamReader::StartElement:
                if (lecteur.profondeur() == 1 && lecteur.nom() != QLatin1String("liste")) {
                    erreur = QStringLiteral("le document ne commence pas par l'élément liste");
                    return false;
                }
                if (lecteur.profondeur() <= k_profondeur)
                    pile.push_back({cheminEnfant(pile.empty() ? nullptr : &pile.back().chemin, lecteur.nom()),
                                    QString()});
                break;
            case QXmlStreamReader::Characters:
                if (lecteur.profondeur() <= k_profondeur && !pile.empty() && !pile.back().chemin.isEmpty())
                    pile.back().texte += lecteur.texte();
                break;
            case QXmlStreamReader::EndElement:
                if (lecteur.profondeur() <= k_profondeur) {
                    garder(pile.back().chemin, pile.back().texte);
                    pile.pop_back();
                }
                break;
            default:
                break;
            }
        }
        erreur = lecteur.raison();
        if (!erreur.isEmpty())
            return false;
        if (m_textes.isEmpty()) {
            erreur = QStringLiteral("le document ne commence pas par l'élément liste");
            return false;
        }
        return true;
    }

    bool existe(const QString& chemin) const { return m_textes.contains(chemin); }
    // The element's text as the workbook keeps it (see Windows1252::texteSaisi); empty when the document
    // lacks it.
    QString texte(const QString& chemin) const {
        const Windows1252::TexteSaisi importe =
            Windows1252::texteSaisi(sansControlesC1(m_textes.value(chemin)));
        if (m_refuse.isEmpty())
            m_refuse = importe.refuse;
        return importe.texte;
    }
    // The characters the workbook cannot hold, left out of the first text read that had any.
    QString refuse() const { return m_refuse; }

private:
    // liste/verso/cartons/CARTON1/NOM
    static constexpr int k_profondeur = 5;
    // liste/recto/equipeA/JOUEUR1/DATEVALIDATIONLICENCEJOUEUR is the longest path of the file.
    static constexpr qsizetype k_longueurChemin = 128;
    // A sheet has some six hundred elements; the reader refuses a document of more than this.
    static constexpr qint64 k_elementsMaximum = 10000;
    // No text grows past the file's own limit, whatever the document declares.
    static constexpr qint64 k_texteMaximum = k_tailleMaximum;

    // The path of a child of the element at parent (the root's when null); empty when the child
    // is not kept, as under an element not kept.
    static QString cheminEnfant(const QString* parent, QStringView nom) {
        if (!parent)
            return nom.toString();
        if (parent->isEmpty() || parent->size() + 1 + nom.size() > k_longueurChemin)
            return QString();
        return *parent + '/' + nom.toString();
    }

    // Keeps the element's text under its path, unless an earlier element had that path.
    void garder(const QString& chemin, const QString& texte) {
        if (!chemin.isEmpty() && !m_textes.contains(chemin))
            m_textes.insert(chemin, texte);
    }

    // Files written as Windows-1252 while they declare ISO-8859-1 give C1 control characters,
    // which no sheet holds: read them as the Windows-1252 characters they stand for.
    static QString sansControlesC1(QString texte) {
        for (QChar& c : texte)
            if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
                c = Windows1252::decoder(QByteArray(1, char(c.unicode()))).at(0);
        return texte;
    }

    QHash<QString, QString> m_textes;
    mutable QString m_refuse;
};

// The values of the document checked and gathered before anything is written.
struct FeuilleLue {
    typeFeuille feuille;
    std::array<typeEquipe, 2> equipes;
    std::array<bool, 2> avecJoueurs{};
    std::array<typeJoueurEquipe, 12> joueurs;
    std::array<typeScore, k_nbParties> scores;
    std::vector<std::pair<int, typeCarton>> cartons;
    std::vector<std::pair<int, typeReserve>> reserves;
    std::vector<std::pair<int, typeArbitre>> arbitres;
    QString rapport;
};

class LecteurFeuille {
public:
    explicit LecteurFeuille(const ArbreXML& arbre) : m_arbre(arbre) {}

    std::optional<FeuilleLue> lire() {
        FeuilleLue lue;
        lireTypeFeuille(lue.feuille);
        for (int cote = 0; cote < 2; ++cote)
            lireEquipe(lue, cote);
        for (int n = 1; n <= k_nbParties; ++n)
            lireScore(lue.scores[n - 1], lue.feuille.GENREFEUILLE, n);
        lireVerso(lue);
        if (!m_erreur.isEmpty())
            return std::nullopt;
        return lue;
    }

    QString erreur() const { return m_erreur; }

private:
    QString texte(const QString& chemin) const { return m_arbre.texte(chemin); }
    // The export's name of an element, else the name earlier files used.
    QString texte(const QString& chemin, const QString& autreChemin) const {
        const QString t = texte(chemin);
        return t.isEmpty() ? texte(autreChemin) : t;
    }

    void refuser(const QString& raison) {
        if (m_erreur.isEmpty())
            m_erreur = raison;
    }

    static QString nomElement(const QString& chemin) { return chemin.mid(chemin.indexOf('/') + 1); }

    // An empty element leaves the value as it is (a new sheet's); otherwise it must be a number.
    void entier(const QString& chemin, int& valeur) {
        const QString t = texte(chemin).trimmed();
        if (t.isEmpty())
            return;
        bool ok = false;
        const int lu = t.toInt(&ok, 10);
        if (!ok) {
            refuser(
                QStringLiteral("\"%1\" n'est pas un nombre entier (élément %2)").arg(t, nomElement(chemin)));
            return;
        }
        valeur = lu;
    }

    template <class R>
    void lireElements(R& r, const QString& base,
                      std::type_identity_t<std::span<const ElementXML<R>>> elements) {
        for (const ElementXML<R>& e : elements) {
            if (!e.texte)
                entier(base + e.nom, r.*e.entier);
            else if (e.ancienNom)
                r.*e.texte = texte(base + e.nom, base + e.ancienNom);
            else
                r.*e.texte = texte(base + e.nom);
        }
    }

    void lireTypeFeuille(typeFeuille& f) {
        const QString base = QStringLiteral("liste/recto/typeFeuille/");
        const QString cheminCode = base + "CODEFEUILLE";
        if (texte(cheminCode).trimmed().isEmpty()) {
            refuser(QStringLiteral("l'élément %1 manque").arg(nomElement(cheminCode)));
            return;
        }
        int code = 0;
        entier(cheminCode, code);
        if (!m_erreur.isEmpty())
            return;
        if (formatFeuille(code).nbParties == 0) {
            refuser(QStringLiteral("le code de feuille %1 est inconnu").arg(code));
            return;
        }
        f.GENREFEUILLE = code;
        lireElements(f, base, elementsFeuilleAvantCode());
        lireElements(f, base, elementsFeuilleApresCode());
    }

    // Elements past the first only when the first, which tells whether the record is filled in,
    // holds a text.
    template <class R> bool lireSiRempli(R& r, const QString& base, const ElementsXML<R>& elements) {
        const ElementXML<R>& premier = elements.front();
        r.*premier.texte = texte(base + premier.nom);
        if ((r.*premier.texte).isEmpty())
            return false;
        lireElements(r, base, std::span(elements).subspan(1));
        return true;
    }

    void lireJoueur(typeJoueurEquipe& j, const QString& base) {
        if (lireSiRempli(j, base, elementsJoueur()))
            j.SEXE = texte(base + "SEXE");
    }

    void lireEquipe(FeuilleLue& lue, int cote) {
        const QString base =
            cote == 0 ? QStringLiteral("liste/recto/equipeA/") : QStringLiteral("liste/recto/equipeX/");
        typeEquipe& e = lue.equipes[cote];
        e.LETTRE = cote == 0 ? "A" : "X";
        if (!lireSiRempli(e, base, elementsEquipe()))
            return;
        lue.avecJoueurs[cote] = true;
        for (int n = 1; n <= 6; ++n)
            lireJoueur(lue.joueurs[cote * 6 + n - 1], base + QStringLiteral("JOUEUR%1/").arg(n));
    }

    // The score notation: "-1" for a set not entered, else the loser's points on two or three
    // digits, with a minus when side X won the set; a cup relay marks its winner with "1" or "0".
    static bool estTexteDeManche(const QString& t, int code, int manche) {
        static const QRegularExpression notation(QStringLiteral("^-?[0-9]{2,3}$"));
        if (t == QLatin1String("-1") || notation.match(t).hasMatch())
            return true;
        return code == k_genreCoupe && (manche == 2 || manche == 3) &&
               (t == QLatin1String("0") || t == QLatin1String("1"));
    }

    void lireScore(typeScore& s, int code, int n) {
        const QString base = QStringLiteral("liste/recto/parties/PARTIE%1/").arg(n);
        for (int m = 0; m < 5; ++m) {
            const QString chemin = base + QStringLiteral("MANCHE%1").arg(m + 1);
            const QString t = texte(chemin).trimmed();
            if (t.isEmpty())
                continue; // stays "-1"
            if (!estTexteDeManche(t, code, m))
                refuser(QStringLiteral("\"%1\" n'est pas un score de manche (élément %2)")
                            .arg(t, nomElement(chemin)));
            s.SCORE[m] = t;
        }
        entier(base + "POINTSA", s.POINTSA);
        entier(base + "POINTSX", s.POINTSX);
        entier(base + "CODEREMARQUE1", s.PARTIEJOUEE);
    }

    void lireVerso(FeuilleLue& lue) {
        for (int n = 1; n <= k_nbCartons; ++n) {
            const QString exporte = QStringLiteral("liste/verso/cartons/CARTON%1").arg(n);
            const QString base =
                (m_arbre.existe(exporte) ? exporte : QStringLiteral("liste/verso/cartons/CARTONS%1").arg(n)) +
                '/';
            typeCarton c;
            c.NOMPRENOM = texte(base + "NOM");
            if (c.NOMPRENOM.isEmpty())
                continue;
            c.ASSOCIATION = texte(base + "ASSOCIATION");
            entier(base + "JAUNE", c.JAUNE);
            entier(base + "JAUNEROUGE1", c.JAUNEROUGE1);
            entier(base + "JAUNEROUGE2", c.JAUNEROUGE2);
            entier(base + "ROUGE", c.ROUGE);
            entier(base + "NROEQUIPE", c.NROEQUIPE);
            entier(base + "NROJOUEUR", c.NROJOUEUR);
            c.MOTIF = texte(base + "MOTIF");
            lue.cartons.push_back({n - 1, c});
        }
        for (int n = 1; n <= k_nbReserves; ++n) {
            const QString base = QStringLiteral("liste/verso/reserves/RESERVE%1/").arg(n);
            if (texte(base + "HEURE").trimmed().isEmpty())
                continue;
            typeReserve r;
            entier(base + "CODEGENRE", r.GENRERESERVE);
            entier(base + "HEURE", r.HEURE);
            entier(base + "MINUTE", r.MINUTE);
            entier(base + "SCOREA", r.SCOREA);
            entier(base + "SCOREX", r.SCOREX);
            r.NOTERESERVE = texte(base + "NOTE");
            lue.reserves.push_back({n - 1, r});
        }
        for (int n = 1; n <= k_nbArbitres; ++n) {
            const QString base = QStringLiteral("liste/verso/arbitres/ARBITRE%1/").arg(n);
            typeArbitre a;
            if (lireSiRempli(a, base, elementsArbitre()))
                lue.arbitres.push_back({n - 1, a});
        }
        lue.rapport = texte("liste/verso/RAPPORTJA");
    }

    const ArbreXML& m_arbre;
    QString m_erreur;
};

// Everything was checked: the writes below cannot fail half-way.
QString ecrireFeuilleLue(const FeuilleLue& lue, int idFeuille) {
    ecrireLigneFeuille(lue.feuille, idFeuille);
    for (int cote = 0; cote < 2; ++cote) {
        ecrireEquipe(lue.equipes[cote], idEquipe(idFeuille, cote));
        if (lue.avecJoueurs[cote])
            for (int n = 1; n <= 6; ++n)
                ecrireJoueurEquipe(lue.joueurs[cote * 6 + n - 1], idJoueurEquipe(idFeuille, cote, n));
    }
    for (int n = 1; n <= k_nbParties; ++n)
        ecrireLigneScore(lue.scores[n - 1], idPartie(idFeuille, n));
    for (const auto& [n, carton] : lue.cartons)
        ecrireCarton(carton, idCarton(idFeuille, n));
    for (const auto& [n, reserve] : lue.reserves)
        ecrireReserve(reserve, idReserve(idFeuille, n));
    for (const auto& [n, arbitre] : lue.arbitres)
        ecrireArbitre(arbitre, idArbitre(idFeuille, n));
    if (!lue.rapport.isEmpty())
        ecrireVerso({.IDVERSO = idFeuille, .RAPPORTJA = lue.rapport}, idFeuille);

    Table& onglets = *data().CDSonglets;
    onglets.effacerFiltre();
    const int place = onglets.nombreLignes();
    onglets.ajouter();
    onglets.fixer("IDONGLET", idFeuille);
    onglets.fixer("PLACE", place);
    onglets.fixer("LIBELLE", lue.feuille.ONGLET);
    onglets.fixer("ECRANSECONDAIREG", 1);
    onglets.fixer("ECRANSECONDAIRED", 0);
    onglets.fixer("COULEUR", 16777215);
    onglets.poster();
    // The caption as the tab row keeps it, so that the strip and a reopened workbook agree.
    return onglets.texte("LIBELLE");
}

} // namespace

QString cheminFeuilleXML(const QString& dossier, const QString& libelleOnglet) {
    return barreFinale(dossier) + nomCopieFeuille(cheminClasseur, libelleOnglet, QStringLiteral(".xml"));
}

QByteArray documentFeuilleXML(const QString& note) {
    const typeFeuille& f = feuilleCourante;
    EcrivainXML x;
    x.ouvrir("liste");
    x.element("NOTEPERSO", note);
    x.ouvrir("recto");
    ecrireTypeFeuille(x, f);
    for (int cote = 0; cote < 2; ++cote)
        ecrireEquipe(x, f.IDFEUILLE, cote);
    ecrireParties(x, f);
    x.fermer();
    x.ouvrir("verso");
    ecrireCartons(x, f.IDFEUILLE);
    ecrireReserves(x, f.IDFEUILLE);
    ecrireArbitres(x, f.IDFEUILLE);
    x.element("RAPPORTJA", lireVerso(f.IDFEUILLE).RAPPORTJA.trimmed());
    x.fermer();
    x.fermer();
    return x.document();
}

std::optional<QString> ajouterFeuilleXML(const QByteArray& document, int idFeuille, QString* erreur,
                                         QString* refuse) {
    QString raison;
    ArbreXML arbre;
    std::optional<FeuilleLue> lue;
    if (arbre.lire(document, raison)) {
        LecteurFeuille lecteur(arbre);
        lue = lecteur.lire();
        raison = lecteur.erreur();
    }
    if (!lue) {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    }
    if (refuse)
        *refuse = arbre.refuse();
    return ecrireFeuilleLue(*lue, idFeuille);
}

std::optional<QString> ajouterFichierFeuilleXML(const QString& chemin, int idFeuille, QString& message) {
    const FichierLu fichier = lireFichierBorne(chemin, k_tailleMaximum);
    QString raison;
    std::optional<QString> libelle;
    switch (fichier.etat) {
    case EtatLecture::Lu: {
        QString refuse;
        libelle = ajouterFeuilleXML(fichier.octets, idFeuille, &raison, &refuse);
        if (libelle && !refuse.isEmpty())
            message = Windows1252::messageCaractereRefuse(refuse);
        break;
    }
    case EtatLecture::PasUnFichier:
        raison = raisonLecture(fichier.etat);
        break;
    case EtatLecture::TropGrand:
        message =
            QStringLiteral("Le fichier\r%1\rest trop grand pour être une feuille au format XML.\rAbandon")
                .arg(chemin);
        return std::nullopt;
    case EtatLecture::Absent:
    case EtatLecture::Illisible:
        message = QStringLiteral("Le fichier\r%1\rne peut pas être lu.\rAbandon").arg(chemin);
        return std::nullopt;
    }
    if (!libelle)
        message = QStringLiteral("Le fichier\r%1\rn'est pas une feuille au format XML : %2.\rAucune feuille "
                                 "n'a été ajoutée.\rAbandon")
                      .arg(chemin, raison);
    return libelle;
}
