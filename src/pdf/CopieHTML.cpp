#include "pdf/CopieHTML.h"

#include "data/Classeur.h"
#include "data/EcrivainXML.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString k_nbsp = QStringLiteral("&nbsp;");

// A value of the sheet as page text: markup characters escaped, characters beyond ISO-8859-1 as
// references, so that a club called "Ping & Pong" neither breaks the page nor adds markup to it.
QString html(const QString& valeur) {
    return QString::fromLatin1(EcrivainXML::contenu(valeur));
}

QString nombre(int valeur) {
    return valeur == -1 ? k_nbsp : QString::number(valeur);
}

QString set(const QString& score) {
    return score == QLatin1String("-1") ? k_nbsp : html(score);
}

QString cellule(const QString& contenu) {
    return QStringLiteral("<td>") + contenu + QStringLiteral("</td>");
}

QString celluleCentree(const QString& contenu) {
    return QStringLiteral("<td align=\"center\">") + contenu + QStringLiteral("</td>");
}

QString nomJoueur(const typeJoueurEquipe& joueur) {
    return html(Windows1252::majuscules(joueur.NOMJOUEUR) + QLatin1Char(' ') +
                nomPropre(joueur.PRENOMJOUEUR));
}

const typeJoueurEquipe& joueurCote(int cote, int position) {
    return joueursFeuille[size_t(cote * 6 + position - 1)];
}

QString ouvertureTable(const QString& classe) {
    return QStringLiteral("<table class=\"%1\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\">")
        .arg(classe);
}

void entete(QStringList& l) {
    l << QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
      << QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">") << QStringLiteral("<head>")
      << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />")
      << QStringLiteral("<title>feuille de rencontre</title>") << QStringLiteral("<style type=\"text/css\">")
      << QStringLiteral("#gestion_rencontres {font-family: Arial, Verdana, Helvetica, sans-serif}")
      << QStringLiteral("#gestion_rencontres {line-height:140%;font-size:0.8em;max-width:800px}")
      << QStringLiteral("#gestion_rencontres .table_rencontre,#gestion_rencontres .table_equipes,"
                        "#gestion_rencontres .table_matchs{width:100%;background:#e0e0ff;margin-bottom:4px}")
      << QStringLiteral("#gestion_rencontres .jaune{font-weight:bold;color:#6B6BB3;background:#FEB}")
      << QStringLiteral("#gestion_rencontres td{border:1px solid #FFFFFF;padding:0 2px}")
      << QStringLiteral("#gestion_rencontres .table_equipes .licence{float:left}")
      << QStringLiteral("#gestion_rencontres .table_equipes .clsmt{float:right;padding-left:2px;"
                        "border-left:2px solid #FFFFFF;font-weight:bold}")
      << QStringLiteral("#gestion_rencontres .perf{font-weight:bold;background:#FFCCCC}")
      << QStringLiteral("#gestion_rencontres .gras{font-weight:bold}") << QStringLiteral("</style>")
      << QStringLiteral("</head>") << QStringLiteral("<body>")
      << QStringLiteral("<div id=\"gestion_rencontres\">");
}

void ligneTable(QStringList& l, const QStringList& cellules, bool jaune = false) {
    l << (jaune ? QStringLiteral("<tr class=\"jaune\">") : QStringLiteral("<tr>")) << cellules
      << QStringLiteral("</tr>");
}

void tableRencontre(QStringList& l, const QString& libelleA, const QString& libelleX) {
    const typeFeuille& f = feuilleCourante;
    const bool recoitA = f.LETTRECLUBRECEVANT == QLatin1String("A");
    l << ouvertureTable(QStringLiteral("table_rencontre")) << QStringLiteral("<tbody>");
    ligneTable(l,
               {QStringLiteral("<td colspan=\"4\" align=\"center\">") + (recoitA ? libelleA : libelleX) +
                QStringLiteral("&nbsp;&nbsp;re&ccedil;oit&nbsp;&nbsp;&nbsp;") +
                (recoitA ? libelleX : libelleA) + QStringLiteral("</td>")},
               true);
    const bool pro = f.GENREFEUILLE == k_genrePro;
    ligneTable(l, {cellule(html(f.TITREGENERAL)), cellule(html(f.NIVEAURENCONTRE)),
                   cellule((pro ? QStringLiteral("Division : Pro ") : QStringLiteral("Division : ")) +
                           html(f.DIVISIONRENCONTRE)),
                   cellule(pro ? k_nbsp : QStringLiteral("Poule :") + html(f.POULERENCONTRE))});
    ligneTable(l, {cellule(QStringLiteral("Phase ") + html(f.PHASE)),
                   cellule(QStringLiteral("Journée ") + html(f.NUMEROJOURNEE)),
                   cellule(QStringLiteral("Date : ") + html(f.DATERENCONTRE.left(10))), cellule(k_nbsp)});
    ligneTable(l, {cellule(QStringLiteral("JA ") + html(Windows1252::majuscules(f.NOMJA)) +
                           QStringLiteral("&nbsp;&nbsp;") + html(nomPropre(f.PRENOMJA))),
                   cellule(QStringLiteral("Licence ") + html(f.NUMEROLICENCEJA)), cellule(k_nbsp),
                   cellule(k_nbsp)});
    l << QStringLiteral("</tbody>") << QStringLiteral("</table>");
}

void celluleJoueurEquipe(QStringList& l, const typeJoueurEquipe& joueur) {
    l << QStringLiteral("<td>")
      << QStringLiteral("<div class=\"licence\">") + html(joueur.NUMEROLICENCEJOUEUR) +
             QStringLiteral("</div>")
      << QStringLiteral("<div class=\"clsmt\">") + html(joueur.POINTSCLASSEMENTSJOUEUR) +
             QStringLiteral("</div>")
      << QStringLiteral("</td>") << cellule(nomJoueur(joueur));
}

void tableEquipes(QStringList& l, const QString& libelleA, const QString& libelleX, int nbJoueurs) {
    const QString colonnes = QStringLiteral("<td colspan=\"2\" align=\"center\">");
    l << ouvertureTable(QStringLiteral("table_equipes")) << QStringLiteral("<tbody>");
    ligneTable(l,
               {colonnes + libelleA + QStringLiteral("</td>"), cellule(k_nbsp),
                colonnes + libelleX + QStringLiteral("</td>")},
               true);
    for (int i = 1; i <= nbJoueurs; ++i) {
        l << QStringLiteral("<tr>");
        celluleJoueurEquipe(l, joueurCote(0, i));
        l << celluleCentree(k_nbsp);
        celluleJoueurEquipe(l, joueurCote(1, i));
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</tbody>") << QStringLiteral("</table>");
}

// The players of a side in game n; in the professional league the side's substitute plays the game
// his team record names.
QString texteJoueurs(int cote, int n, const typeEquipe& equipe) {
    const typeFeuille& f = feuilleCourante;
    if (f.GENREFEUILLE == k_genrePro && n > 3 && equipe.DOUBLE1 == QString::number(n))
        return nomJoueur(joueurCote(cote, 4));
    return html(texteJoueursPartie(f.IDFEUILLE, f.GENREFEUILLE, n, cote));
}

// "perf" for a win over a player ranked higher, "gras" for any other win.
QString celluleJoueurs(int cote, int n, const typeEquipe& equipe) {
    const typeFeuille& f = feuilleCourante;
    const typeScore& s = scoresFeuille[size_t(n - 1)];
    const bool gagne = cote == 0 ? s.POINTSA > s.POINTSX : s.POINTSX > s.POINTSA;
    QString ouverture = QStringLiteral("<td>");
    if (gagne) {
        const int points = pointsJoueurPartie(f.IDFEUILLE, f.GENREFEUILLE, n, cote);
        const int pointsAdversaire = pointsJoueurPartie(f.IDFEUILLE, f.GENREFEUILLE, n, 1 - cote);
        ouverture = points < pointsAdversaire ? QStringLiteral("<td class=\"perf\">")
                                              : QStringLiteral("<td class=\"gras\">");
    }
    return ouverture + texteJoueurs(cote, n, equipe) + QStringLiteral("</td>");
}

void tableParties(QStringList& l, const QString& libelleA, const QString& libelleX, int nbParties) {
    const int id = feuilleCourante.IDFEUILLE;
    const typeEquipe equipeA = lireEquipe(id * 100);
    const typeEquipe equipeX = lireEquipe(id * 100 + 1);
    l << ouvertureTable(QStringLiteral("table_matchs")) << QStringLiteral("<tbody>");
    QStringList titres;
    for (int s = 1; s <= 5; ++s)
        titres << celluleCentree(QString::number(s));
    titres << celluleCentree(libelleA) << QStringLiteral("<td colspan=\"2\" align=\"center\">Pts</td>")
           << celluleCentree(libelleX);
    ligneTable(l, titres, true);
    for (int n = 1; n <= nbParties; ++n) {
        const typeScore& s = scoresFeuille[size_t(n - 1)];
        QStringList cellules;
        for (const QString& score : s.SCORE)
            cellules << celluleCentree(set(score));
        cellules << celluleJoueurs(0, n, equipeA) << celluleCentree(nombre(s.POINTSA))
                 << celluleCentree(nombre(s.POINTSX)) << celluleJoueurs(1, n, equipeX);
        ligneTable(l, cellules);
    }
}

void totaux(QStringList& l) {
    const typeEquipe& a = equipesFeuille[0];
    const typeEquipe& x = equipesFeuille[1];
    auto manches = [](const typeEquipe& e) {
        return QStringLiteral("        <td>Manches %1 , points %2</td>").arg(e.SETS).arg(e.DETAILPOINTS);
    };
    auto total = [](const typeEquipe& e) {
        return QStringLiteral("        <td align=\"center\">%1</td>").arg(e.TOTALPOINTS);
    };
    l << QStringLiteral("      <tr class=\"jaune\">");
    for (int i = 0; i < 5; ++i)
        l << QStringLiteral("        <td>&nbsp;</td>");
    l << manches(a) << total(a) << total(x) << manches(x) << QStringLiteral("    </tr>")
      << QStringLiteral("    </tbody>") << QStringLiteral("    </table>") << QStringLiteral("</div>")
      << QStringLiteral("</body>") << QStringLiteral("</html>");
}

QString dossierHTML() {
    return barreFinale(dossierProgramme()) + QStringLiteral("VORENhtml");
}

} // namespace

QString cheminFeuilleHTML(const QString& dossier, const QString& libelleOnglet) {
    QString onglet = libelleOnglet;
    retirerPrefixe(QStringLiteral("(%1) ").arg(feuilleCourante.IDFEUILLE), onglet);
    return barreFinale(dossier) + nomCopieFeuille(cheminClasseur, onglet, QStringLiteral(".html"));
}

QByteArray documentFeuilleHTML() {
    const typeFormatFeuille format = formatFeuille(feuilleCourante.GENREFEUILLE);
    const QString libelleA = html(libelleEquipe(0, 1));
    const QString libelleX = html(libelleEquipe(1, 1));
    QStringList l;
    entete(l);
    tableRencontre(l, libelleA, libelleX);
    tableEquipes(l, libelleA, libelleX, format.nbJoueurs);
    tableParties(l, libelleA, libelleX, format.nbParties);
    totaux(l);
    // Every character is ISO-8859-1 by now: the values went through html().
    return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

void exporterFeuilleHTML(const QString& libelleOnglet) {
    if (feuilleCourante.GENREFEUILLE == k_genreCoupe) {
        avertir(QStringLiteral("cette fonction n'est pas encore implémentée dans cette feuille"));
        return;
    }
    if (cheminClasseur.isEmpty()) {
        avertir(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        return;
    }
    const QString dossier = dossierHTML();
    EchecEcriture echec;
    if (!creerDossier(dossier, &echec)) {
        avertir(QStringLiteral("impossible de créer le dossier VORENhtml (%1)").arg(echec.raison()));
        return;
    }
    const QString chemin = cheminFeuilleHTML(dossier, libelleOnglet);
    if (!enregistrerFichierAtomique(chemin, documentFeuilleHTML(), &echec)) {
        avertirEchecEcriture(QStringLiteral("Le fichier"), chemin, echec);
        return;
    }
    informer(QStringLiteral("La feuille est dans le dossier VORENhtml\r"));
}
