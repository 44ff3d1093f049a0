#include "data/Uchaines.h"
#include "support/CheminsSansFichier.h"
#include "support/DispositionFichiers.h"
#include "support/LireFichier.h"
#include "support/SupportReduit.h"
#include "support/TraceFichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <functional>
#include <map>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Decoupe = std::function<QString(const QString&, const QString&, int)>;

const std::map<QString, Decoupe>& decoupes() {
    static const std::map<QString, Decoupe> table = {
        {"texteAvant", [](const QString& s, const QString& t, int) { return texteAvant(s, t); }},
        {"texteApres", [](const QString& s, const QString& t, int) { return texteApres(s, t); }},
        {"texteApresNieme",
         [](const QString& s, const QString& t, int n) { return texteApresNieme(s, t, n); }},
        {"texteApresDernier",
         [](const QString& s, const QString& t, int) { return texteApresDernier(s, t); }},
        {"niemeChamp", [](const QString& s, const QString& t, int n) { return niemeChamp(s, t, n); }},
    };
    return table;
}

using Reecriture = std::function<QString(const QString&)>;

const std::map<QString, Reecriture>& reecritures() {
    static const std::map<QString, Reecriture> table = {
        {"barreFinale", barreFinale},
        {"sansExtension", sansExtension},
        {"sansEspaces", sansEspaces},
        {"sansPonctuation", sansPonctuation},
        {"sansAccents", sansAccents},
        {"nomFichierValide", nomFichierValide},
        {"sansCaracteresInterdits", sansCaracteresInterdits},
        {"doublerApostrophes", doublerApostrophes},
        {"encoderEntitesXML", encoderEntitesXML},
        {"nomPropre", nomPropre},
        {"nomAffiche", nomAffiche},
        {"initiales", initiales},
    };
    return table;
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

// The bytes of the first path a traced call names, as strace wrote them (the bytes outside ASCII
// in octal).
QByteArray premierChemin(const QString& appel) {
    const QByteArray ecrit = appel.toLatin1();
    QByteArray octets;
    for (qsizetype i = ecrit.indexOf('"') + 1; i > 0 && i < ecrit.size() && ecrit[i] != '"'; ++i) {
        if (ecrit[i] != '\\') {
            octets += ecrit[i];
        } else if (i + 1 < ecrit.size() && ecrit[i + 1] >= '0' && ecrit[i + 1] <= '7') {
            octets += char(ecrit.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            octets += ecrit[++i];
        }
    }
    return octets;
}

// What a link says, as written in it; empty for no link.
QString cibleDuLien(const QString& lien) {
    char cible[4096];
    const ssize_t taille = ::readlink(QFile::encodeName(lien).constData(), cible, sizeof cible);
    return taille > 0 ? QFile::decodeName(QByteArray(cible, taille)) : QString();
}

// Every entry under the folder, links not followed, in name order.
QStringList entreesSousDossier(const QDir& dossier) {
    QStringList entrees;
    QDirIterator parcours(dossier.path(),
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
    while (parcours.hasNext())
        entrees << dossier.relativeFilePath(parcours.next());
    entrees.sort();
    return entrees;
}

// Every entry under the folder, links not followed, as what it is: a link and what it says, a
// file and its bytes, a folder, or the kind of file it is otherwise.
QMap<QString, QString> etatDesEntrees(const QDir& dossier) {
    QMap<QString, QString> etat;
    for (const QString& entree : entreesSousDossier(dossier)) {
        const QString chemin = dossier.filePath(entree);
        struct stat vu {};
        ::lstat(QFile::encodeName(chemin).constData(), &vu);
        etat[entree] = S_ISLNK(vu.st_mode)   ? "-> " + cibleDuLien(chemin)
                       : S_ISREG(vu.st_mode) ? "= " + QString::fromUtf8(lireFichier(chemin))
                       : S_ISDIR(vu.st_mode) ? QStringLiteral("/")
                                             : QStringLiteral("type %1").arg(vu.st_mode & S_IFMT);
    }
    return etat;
}

} // namespace

class TestUchaines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decoupe_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("apres") << "texteApres"
                               << ";"
                               << "a;b;c" << 0 << "b;c";
        QTest::newRow("apres absent") << "texteApres"
                                      << ";"
                                      << "abc" << 0 << "";
        QTest::newRow("apres dernier") << "texteApresDernier"
                                       << ";"
                                       << "a;b;c" << 0 << "c";
        QTest::newRow("apres dernier absent") << "texteApresDernier"
                                              << ";"
                                              << "abc" << 0 << "";
        QTest::newRow("apres dernier, repeated search") << "texteApresDernier"
                                                        << "aa"
                                                        << "xaaa" << 0 << "a";
        QTest::newRow("avant absent") << "texteAvant"
                                      << ";"
                                      << "abc" << 0 << "";
        QTest::newRow("avant en tete") << "texteAvant"
                                       << ";"
                                       << ";abc" << 0 << "";
        QTest::newRow("avant") << "texteAvant"
                               << ";"
                               << "ab;c;d" << 0 << "ab";
        QTest::newRow("avant, empty separator") << "texteAvant"
                                                << ""
                                                << "abc" << 0 << "";
        QTest::newRow("champ 2") << "niemeChamp"
                                 << "/"
                                 << "12/05/2014" << 2 << "2014";
        QTest::newRow("champ 3") << "niemeChamp"
                                 << "/"
                                 << "12/05/2014" << 3 << "";
        QTest::newRow("champ negatif") << "niemeChamp"
                                       << "/"
                                       << "12/05/2014" << -4 << "12";
        QTest::newRow("champ vide") << "niemeChamp"
                                    << "/"
                                    << "12//2014" << 1 << "";
        QTest::newRow("champ, empty separator") << "niemeChamp"
                                                << ""
                                                << "12/05/2014" << 0 << "";
        QTest::newRow("nieme 0") << "texteApresNieme"
                                 << "/"
                                 << "a/b/c" << 0 << "a/b/c";
        QTest::newRow("nieme 2") << "texteApresNieme"
                                 << "/"
                                 << "a/b/c" << 2 << "c";
        QTest::newRow("nieme 3") << "texteApresNieme"
                                 << "/"
                                 << "a/b/c" << 3 << "";
    }

    void decoupe() {
        QFETCH(QString, routine);
        QFETCH(QString, separateur);
        QFETCH(QString, texte);
        QFETCH(int, n);
        QFETCH(QString, attendu);
        QCOMPARE(decoupes().at(routine)(separateur, texte, n), attendu);
    }

    void texteEntreMarques() {
        QCOMPARE(texteEntre("phase=", "&", "x=1&phase=2&y=3"), QStringLiteral("2"));
        QCOMPARE(texteEntre("phase=", "&", "x=1&phase=2"), QString());
        QCOMPARE(texteEntreApresNieme("<", ">", "<a><b><c>", 2), QStringLiteral("b"));
    }

    void tests() {
        QVERIFY(!contientTexte("", "abc"));
        QVERIFY(contientTexte("bc", "abc"));
        QVERIFY(commencePar("abc", ""));
        QVERIFY(finitPar("abc", ""));
        QVERIFY(commencePar("abc", "ab"));
        QVERIFY(!commencePar("ab", "abc"));
        QVERIFY(finitPar("abc", "bc"));
        QVERIFY(!finitPar("bc", "abc"));
        QVERIFY(estNumerique(""));
        QVERIFY(estNumerique(" 12 "));
        QVERIFY(!estNumerique("1 2"));
        QVERIFY(!estNumerique("-1"));
        QVERIFY(!estNumerique("+1"));
        QVERIFY(!estNumerique("١٢")); // digits of another script
    }

    void dateValide_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("valide");
        QTest::newRow("ordinaire") << "01/05/2014" << true;
        QTest::newRow("jour sur un chiffre") << "1/05/2014" << false;
        QTest::newRow("avant 2013") << "01/05/2012" << false;
        QTest::newRow("3000") << "31/12/3000" << true;
        QTest::newRow("3001") << "01/01/3001" << false;
        QTest::newRow("31 fevrier") << "31/02/2014" << true;
        QTest::newRow("jour 32") << "32/01/2014" << false;
        QTest::newRow("mois 13") << "01/13/2014" << false;
        QTest::newRow("jour 00") << "00/01/2014" << false;
        QTest::newRow("heure apres") << "01/05/2014 10:30" << true;
        QTest::newRow("sans annee") << "01/05/" << false;
        QTest::newRow("blanc devant le jour") << " 1/05/2014" << true;
        QTest::newRow("blanc apres le jour") << "1 /05/2014" << false;
        QTest::newRow("decale") << " 01/05/2014" << false;
        QTest::newRow("vide") << "" << false;
        QTest::newRow("blancs") << "          " << false;
        QTest::newRow("tirets") << "01-05-2014" << false;
        QTest::newRow("lettres") << "0a/05/2014" << false;
    }

    void dateValide() {
        QFETCH(QString, texte);
        QFETCH(bool, valide);
        QCOMPARE(estDateValide(texte), valide);
    }

    void reecriture_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("barre doublee") << "barreFinale"
                                       << "/srv/voren//"
                                       << "/srv/voren/";
        QTest::newRow("barre absente") << "barreFinale"
                                       << "/srv/voren"
                                       << "/srv/voren/";
        QTest::newRow("barre vide") << "barreFinale"
                                    << ""
                                    << "";
        QTest::newRow("barre seule") << "barreFinale"
                                     << "//"
                                     << "//";
        QTest::newRow("extension") << "sansExtension"
                                   << "classeur.ren"
                                   << "classeur";
        QTest::newRow("double extension") << "sansExtension"
                                          << "archive.tar.gz"
                                          << "archive.tar";
        QTest::newRow("point final") << "sansExtension"
                                     << "classeur."
                                     << "classeur.";
        QTest::newRow("sans point") << "sansExtension"
                                    << "classeur"
                                    << "classeur";
        QTest::newRow("chemin") << "sansExtension"
                                << "/srv/VORENxml/essai.ren"
                                << "/srv/VORENxml/essai";
        QTest::newRow("point dans un dossier") << "sansExtension"
                                               << "/srv/v3.5/classeur"
                                               << "/srv/v3.5/classeur";
        QTest::newRow("espaces") << "sansEspaces"
                                 << " a b  c "
                                 << "abc";
        QTest::newRow("ponctuation") << "sansPonctuation"
                                     << "A.S. Saint-Jean (2)"
                                     << "ASSaintJean2";
        QTest::newRow("ponctuation, toutes") << "sansPonctuation"
                                             << "a'*/\\-.;:, ()_b!"
                                             << "ab!";
        QTest::newRow("accents minuscules") << "sansAccents"
                                            << "àâãäèéêëìîïòóôöùúûüÿç"
                                            << "aaaaeeeeiiioooouuuuyc";
        QTest::newRow("accents majuscules") << "sansAccents"
                                            << "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ"
                                            << "AAAAAACEEEEIIIINOOOOOUUUUY";
        QTest::newRow("accents hors table") << "sansAccents"
                                            << "áåíñõýœ€"
                                            << "áåíñõýœ€";
        QTest::newRow("nom de fichier") << "nomFichierValide"
                                        << " Équipe 1/2 "
                                        << "Equipe_12";
        QTest::newRow("nom de fichier, points") << "nomFichierValide"
                                                << "a.b_c'd*(e)"
                                                << "a.b_cde";
        QTest::newRow("nom de fichier, ce qu'une clé refuse")
            << "nomFichierValide"
            << "\ta\"b?c<d>e|f\tg\nh\ri\x01j\x1f\x7fk\u0085l "
            << "abcdefghijkl";
        QTest::newRow("ce qu'une clé refuse") << "sansCaracteresInterdits"
                                              << " a\"*/:<>?\\|\t\nb'-;, ()é "
                                              << " ab'-;, ()é ";
        QTest::newRow("apostrophes") << "doublerApostrophes"
                                     << " l'arc d'or "
                                     << "l''arc d''or";
        QTest::newRow("entites") << "encoderEntitesXML"
                                 << "a\"&<>'b"
                                 << "a&quot;&amp;&lt;&gt;'b";
        QTest::newRow("entites deja codees") << "encoderEntitesXML"
                                             << "&amp;"
                                             << "&amp;amp;";
        QTest::newRow("nom propre") << "nomPropre"
                                    << "  DUPONT   jean "
                                    << "Dupont Jean ";
        QTest::newRow("nom propre, trait") << "nomPropre"
                                           << "jean-pierre d'arc"
                                           << "Jean-pierre D'arc";
        QTest::newRow("nom propre, accent") << "nomPropre"
                                            << "ÉLODIE"
                                            << "Élodie";
        QTest::newRow("nom affiche") << "nomAffiche"
                                     << "d''arc-Élie"
                                     << "D'ARC-ÉLIE";
        QTest::newRow("initiales") << "initiales"
                                   << "Jean-Pierre Dupont"
                                   << "JPD";
        QTest::newRow("initiales minuscules") << "initiales"
                                              << "jean dupont"
                                              << "jD";
        QTest::newRow("initiales, deux espaces") << "initiales"
                                                 << "Jean  Paul"
                                                 << "J P";
        QTest::newRow("initiales vides") << "initiales"
                                         << ""
                                         << "";
        QTest::newRow("initiales, trait final") << "initiales"
                                                << "Jean-"
                                                << "J";
        QTest::newRow("initiales, blancs") << "initiales"
                                           << "  élodie roux  "
                                           << "éR";
    }

    void reecriture() {
        QFETCH(QString, routine);
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(reecritures().at(routine)(texte), attendu);
    }

    void casseAscii() {
        QCOMPARE(majusculeAscii(u'a'), QChar(u'A'));
        QCOMPARE(majusculeAscii(u'é'), QChar(u'é'));
        QCOMPARE(minusculeAscii(u'Z'), QChar(u'z'));
        QCOMPARE(minusculeAscii(u'É'), QChar(u'É'));
    }

    void retraits() {
        QString texte = QStringLiteral("baseClub_ASPTT.cds");
        QVERIFY(retirerPrefixe("baseClub_", texte));
        QVERIFY(retirerSuffixe(".cds", texte));
        QCOMPARE(texte, QStringLiteral("ASPTT"));
        QVERIFY(!retirerPrefixe("x", texte));
        QVERIFY(!retirerSuffixe("ASPTTT", texte));
        QCOMPARE(texte, QStringLiteral("ASPTT"));
    }

    void nombre_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("defaut");
        QTest::addColumn<int>("attendu");
        QTest::newRow("aucun") << "abc" << 1 << -1 << -1;
        QTest::newRow("annee") << "12/05/2014" << 3 << 0 << 2014;
        QTest::newRow("moins") << "5-3" << 2 << 0 << -3;
        QTest::newRow("rang 0") << "a5" << 0 << 9 << 9;
        QTest::newRow("date a tirets") << "2014-05-03" << 2 << 0 << -5;
        QTest::newRow("en tete") << "-7 points" << 1 << 0 << -7;
        QTest::newRow("zeros") << "N007" << 1 << 0 << 7;
        QTest::newRow("trop loin") << "1 2" << 3 << 4 << 4;
        QTest::newRow("plus grand entier") << "x2147483647" << 1 << 0 << 2147483647;
        QTest::newRow("plus petit entier") << "-2147483648" << 1 << 0 << int(-2147483648LL);
        QTest::newRow("depasse") << "2147483648" << 1 << -1 << -1;
        QTest::newRow("tres long") << "v 123456789012345678901234567890" << 1 << 0 << 0;
        QTest::newRow("apres un long") << "99999999999.5" << 2 << 0 << 5;
    }

    void nombre() {
        QFETCH(QString, texte);
        QFETCH(int, n);
        QFETCH(int, defaut);
        QFETCH(int, attendu);
        QCOMPARE(extraireNombre(texte, n, defaut), attendu);
    }

    void jours_data() {
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<QString>("seconde");
        QTest::addColumn<int>("attendu"); // -1: no date
        QTest::newRow("fin d'annee") << "01/01/2014"
                                     << "31/12/2013" << 1;
        QTest::newRow("tirets") << "31-12-2013"
                                << "01/01/2014" << 1;
        QTest::newRow("bissextile") << "01/02/2016"
                                    << "01/03/2016" << 29;
        QTest::newRow("meme jour") << "05/05/2015"
                                   << "05/05/2015" << 0;
        QTest::newRow("31 fevrier") << "31/02/2014"
                                    << "01/03/2014" << -1;
        QTest::newRow("texte") << "hier"
                               << "01/03/2014" << -1;
        QTest::newRow("heure comprise") << "01/03/2014 10:00"
                                        << "01/03/2014" << -1;
        QTest::newRow("vide") << ""
                              << "01/03/2014" << -1;
    }

    void jours() {
        QFETCH(QString, premiere);
        QFETCH(QString, seconde);
        QFETCH(int, attendu);
        QCOMPARE(joursEntreDates(premiere, seconde).value_or(-1), attendu);
    }

    void copieDeFichier() {
        QTemporaryDir dossier;
        const QString source = dossier.filePath("classeur.ren");
        ecrire(source, "contenu");
        const QString cible = dossier.filePath("cle/USB/classeur.ren");
        QVERIFY(copierFichier(source, cible, true));
        QCOMPARE(lireFichier(cible), QByteArray("contenu"));

        ecrire(source, "nouveau");
        QVERIFY(!copierFichier(source, cible, true));
        QCOMPARE(lireFichier(cible), QByteArray("contenu"));
        QVERIFY(copierFichier(source, cible, false));
        QCOMPARE(lireFichier(cible), QByteArray("nouveau"));

        QVERIFY(!copierFichier(dossier.filePath("absent.ren"), dossier.filePath("autre.ren"), false));
        QVERIFY(!QFile::exists(dossier.filePath("autre.ren")));
    }

    void lectureSeule() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("classeur.ren");
        QVERIFY(!estLectureSeule(chemin));
        ecrire(chemin, "ancien");
        QVERIFY(!estLectureSeule(chemin));
        QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadUser);
        QVERIFY(estLectureSeule(chemin));

        EchecEcriture echec;
        QVERIFY(!enregistrerFichierAtomique(chemin, "nouveau", &echec));
        QCOMPARE(echec.raison(), QStringLiteral("le fichier est en lecture seule"));
        QVERIFY(echec.precedent);
        ecrire(dossier.filePath("source"), "nouveau");
        QVERIFY(!copierFichier(dossier.filePath("source"), chemin, false));
        QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(lireFichier(chemin), QByteArray("ancien"));
    }

    // A save that fails says why in the system's words put in French, read from the error number
    // of the call that failed, and whether a file was there before, which is then as it was; it
    // leaves nothing behind on the medium. Each case on a small medium of its own: full before the
    // save, filled during it (the write cut short with a few KB left), read-only, its folder
    // removed.
    void echecSurSupportReduit_data() {
        QTest::addColumn<QString>("support");
        QTest::addColumn<bool>("avecFichier");
        QTest::addColumn<QString>("raison");
        for (const bool avecFichier : {false, true}) {
            const QString sur = avecFichier ? QStringLiteral(", over a file") : QString();
            QTest::newRow(qPrintable("full" + sur))
                << "plein" << avecFichier << "plus de place sur le disque";
            QTest::newRow(qPrintable("filled during the write" + sur))
                << "presque plein" << avecFichier << "plus de place sur le disque";
            QTest::newRow(qPrintable("read-only" + sur))
                << "lecture seule" << avecFichier << "le disque est en lecture seule";
            QTest::newRow(qPrintable("folder removed" + sur))
                << "dossier retiré" << avecFichier << "fichier ou dossier introuvable";
        }
    }

    void echecSurSupportReduit() {
        QFETCH(QString, support);
        QFETCH(bool, avecFichier);
        QFETCH(QString, raison);
        SupportReduit cle(256 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        const QString dossier = cle.chemin("VORENclasseur");
        QVERIFY(QDir().mkpath(dossier));
        const QString chemin = dossier + "/journee.ren";
        if (avecFichier)
            ecrire(chemin, "ancien");
        QVERIFY(cle.mettreDansEtat(support, dossier));
        const auto fichiers = [&cle] { return QDir(cle.chemin()).entryList(QDir::Files | QDir::Hidden); };
        const QStringList avant = fichiers();

        EchecEcriture echec;
        QVERIFY(!enregistrerFichierAtomique(chemin, QByteArray(64 * 1024, 'n'), &echec));
        QCOMPARE(echec.raison(), raison);
        QCOMPARE(echec.precedent, avecFichier && support != QStringLiteral("dossier retiré"));
        QVERIFY(!echec.dossierNonSynchronise);
        if (echec.precedent)
            QCOMPARE(lireFichier(chemin), QByteArray("ancien"));
        QCOMPARE(fichiers(), avant);
        QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Hidden),
                 avecFichier && echec.precedent ? QStringList{"journee.ren"} : QStringList());
    }

    void echecSansDroit_data() {
        QTest::addColumn<bool>("avecFichier");
        QTest::newRow("new file") << false;
        QTest::newRow("over a file") << true;
    }

    // A folder the user may not write in: the save says so. Root is refused nothing, so the save is
    // made by a child run as nobody, as a user without the right would make it.
    void echecSansDroit() {
        QFETCH(bool, avecFichier);
        QTemporaryDir dossier;
        QVERIFY(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        const QString chemin = dossier.filePath("journee.ren");
        if (avecFichier)
            ecrire(chemin, "ancien");
        QProcess enfant;
        if (::geteuid() == 0)
            enfant.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
            });
        else
            QVERIFY(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::ExeOwner));
        enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--enregistrer"), chemin});
        QVERIFY(enfant.waitForFinished(30000));
        QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(enfant.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(enfant.readAllStandardOutput()),
                 QStringLiteral("accès refusé\n%1\n").arg(int(avecFichier)));
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
                 avecFichier ? QStringList{"journee.ren"} : QStringList());
        if (avecFichier)
            QCOMPARE(lireFichier(chemin), QByteArray("ancien"));
    }

    // The rename's reason too, and a folder made level by level gives the reason of the level
    // refused (a file in the place of one).
    void renommageEtDossierRefuses() {
        QTemporaryDir dossier;
        EchecEcriture echec;
        QVERIFY(!remplacerFichier(dossier.filePath("absent.ren"), dossier.filePath("f.ren"), &echec));
        QCOMPARE(echec.raison(), QStringLiteral("fichier ou dossier introuvable"));
        ecrire(dossier.filePath("fichier"), "pas un dossier");
        QVERIFY(!creerDossier(dossier.filePath("fichier/VORENhtml"), &echec));
        QCOMPARE(echec.raison(), QStringLiteral("le fichier existe déjà"));
        QVERIFY(creerDossier(dossier.filePath("a/b/VORENhtml")));
        QVERIFY(QFileInfo(dossier.filePath("a/b/VORENhtml")).isDir());
        QVERIFY(creerDossier(dossier.filePath("a/b/VORENhtml")));
    }

    // A folder is made where the system reaches its path, by itself or for a copy (of a file, of a
    // folder): a ".." after a linked folder climbs from where the link leads (D/ld -> ../x/real:
    // D/ld/../nd is x/nd, never D/nd); a path the system cannot follow is refused with its reason,
    // and nothing is made.
    void dossierOuLeSystemeLeMet_data() {
        QTest::addColumn<QString>("par");
        QTest::addColumn<QStringList>("disposition");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("cree");
        QTest::addColumn<QString>("raison");
        const QStringList lie{"x/real/", "D/ld -> ../x/real"};
        const QStringList chaine = QStringList{"reel/"} + chaineDeLiens("D", "l", 41, "../reel");
        for (const char* par : {"dossier", "copie de fichier", "copie de dossier"}) {
            QTest::addRow("%s, .. after a linked folder", par) << par << lie << "D/ld/../nd"
                                                               << "x/nd" << QString();
            QTest::addRow("%s, .. after a linked folder, two levels", par) << par << lie << "D/ld/../nd/sous"
                                                                           << "x/nd/sous" << QString();
            QTest::addRow("%s, chain of 41 folder links", par)
                << par << chaine << "D/l0/nd" << QString() << "trop de liens symboliques dans le chemin";
        }
    }

    void dossierOuLeSystemeLeMet() {
        QFETCH(QString, par);
        QFETCH(QStringList, disposition);
        QFETCH(QString, chemin);
        QFETCH(QString, cree);
        QFETCH(QString, raison);
        QTemporaryDir racine;
        const QDir dossier(racine.path());
        QVERIFY(DispositionFichiers().disposer(dossier, disposition));
        QMap<QString, QString> attendu = etatDesEntrees(dossier);
        // What is copied lies outside the folder looked at.
        QTemporaryDir source;
        ecrire(source.filePath("f.ren"), "copie");
        EchecEcriture echec;
        const QString cible = dossier.filePath(chemin);
        const bool fait = par == "dossier" ? creerDossier(cible, &echec)
                          : par == "copie de fichier"
                              ? copierFichier(source.filePath("f.ren"), cible + "/f.ren", false, &echec)
                              : copierDossier(source.path(), cible, &echec);
        QCOMPARE(fait, raison.isEmpty());
        QCOMPARE(echec.raison(), raison);
        for (QString niveau = cree; !niveau.isEmpty() && niveau != "."; niveau = QFileInfo(niveau).path())
            if (!attendu.contains(niveau))
                attendu[niveau] = "/";
        if (!cree.isEmpty() && par != "dossier")
            attendu[cree + "/f.ren"] = "= copie";
        QCOMPARE(etatDesEntrees(dossier), attendu);
    }

    void sauvegardeDurable_data() {
        QTest::addColumn<bool>("existant");
        QTest::addColumn<bool>("copie");
        QTest::newRow("new file") << false << false;
        QTest::newRow("file replaced") << true << false;
        QTest::newRow("file copied over another") << true << true;
    }

    // Once the file is in place under its name, its folder is synced: a power cut right after a
    // save cannot take the new name back.
    void sauvegardeDurable() {
        QFETCH(bool, existant);
        QFETCH(bool, copie);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("sous dossier/classeur.ren");
        QVERIFY(QDir().mkpath(dossier.filePath("sous dossier")));
        ecrire(dossier.filePath("source"), "nouveau");
        if (existant)
            ecrire(chemin, "ancien");
        TraceFichiers trace;
        QVERIFY2(trace.demarrer(), qPrintable(trace.erreur()));
        QVERIFY(copie ? copierFichier(dossier.filePath("source"), chemin, false)
                      : enregistrerFichierAtomique(chemin, "nouveau"));
        const QStringList appels = trace.arreter();
        QVERIFY2(dossierSynchroniseApres(appels, chemin), qPrintable(appels.join('\n')));
        QCOMPARE(lireFichier(chemin), QByteArray("nouveau"));
    }

    // Any name the system takes is written again, not only the first time: the temporary file
    // beside it gets a name that fits, the target's cut short where needed, between two characters
    // (a USB key's FAT takes none that is not whole). Names of 249 bytes to the longest a file
    // system takes, each written twice, on an ext4 disk, a tmpfs and a USB key's FAT (which has no
    // unnamed files: the named temporary file there from the first write on).
    void nomsLongsEcritsDeNouveau_data() {
        QTest::addColumn<SystemeFichiers>("systeme");
        QTest::addColumn<bool>("accents");
        QTest::newRow("ext4") << SystemeFichiers::Ext4 << true;
        QTest::newRow("tmpfs") << SystemeFichiers::Tmpfs << true;
        // fusefat takes no name outside ASCII.
        QTest::newRow("FAT") << SystemeFichiers::Fat << false;
    }

    void nomsLongsEcritsDeNouveau() {
        QFETCH(SystemeFichiers, systeme);
        QFETCH(bool, accents);
        SupportReduit cle(8 * 1024 * 1024, systeme);
        if (!cle.monte() && cle.horsDePortee())
            QSKIP(qPrintable(cle.raison()));
        QVERIFY2(cle.monte(), qPrintable(cle.raison()));
        const QString dossier = cle.chemin("VORENpdf");
        QVERIFY(QDir().mkpath(dossier));
        QStringList noms;
        for (int octets = 249; octets <= 255; ++octets)
            noms << QString(octets - 4, QLatin1Char('a' + octets - 249)) + ".pdf";
        // 255 bytes, the letters' place ending inside an "é".
        if (accents)
            noms << "a" + QString(125, QChar(u'é')) + ".pdf";
        for (const QString& nom : noms) {
            const QString chemin = dossier + "/" + nom;
            for (int fois = 1; fois <= 2; ++fois) {
                const QByteArray octets = QByteArray::number(fois) + " " + nom.toUtf8();
                TraceFichiers trace;
                QVERIFY2(trace.demarrer(), qPrintable(trace.erreur()));
                EchecEcriture echec;
                const bool ecrit = enregistrerFichierAtomique(chemin, octets, &echec);
                const QStringList appels = trace.arreter();
                QVERIFY2(ecrit, qPrintable(QStringLiteral("%1 bytes, write %2: %3")
                                               .arg(QFile::encodeName(nom).size())
                                               .arg(fois)
                                               .arg(echec.raison())));
                QCOMPARE(lireFichier(chemin), octets);
                for (const QString& appel : appels.filter("rename")) {
                    const QByteArray provisoire =
                        QFileInfo(QFile::decodeName(premierChemin(appel))).fileName().toUtf8();
                    QVERIFY2(provisoire.size() <= 255 &&
                                 QFile::encodeName(QFile::decodeName(provisoire)) == provisoire,
                             qPrintable(appel));
                }
            }
        }
        noms.sort();
        QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name), noms);
    }

    // A save through links writes the file the system reads at that path, and the links stay. The
    // layout is made in a folder of its own: "name/" a folder, "name=text" a file, "name -> target"
    // a link. A link's ".." climbs from the folder the link really lies in, not from the path it
    // was reached by: x/real/l.ren -> ../archives/j.ren, reached as a/ld/l.ren with a/ld -> x/real,
    // is x/archives/j.ren, never a/archives/j.ren.
    void ecritureAuTraversDesLiens_data() {
        QTest::addColumn<QStringList>("disposition");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("ecrit");
        QTest::newRow("plain file") << QStringList{"j.ren=ancien"} << "j.ren"
                                    << "j.ren";
        QTest::newRow("relative link") << QStringList{"j.ren=ancien", "l.ren -> j.ren"} << "l.ren"
                                       << "j.ren";
        QTest::newRow("absolute link") << QStringList{"j.ren=ancien", "l.ren -> @/j.ren"} << "l.ren"
                                       << "j.ren";
        QTest::newRow("link to a link")
            << QStringList{"j.ren=ancien", "b/", "b/l2.ren -> ../j.ren", "l.ren -> b/l2.ren"} << "l.ren"
            << "j.ren";
        QTest::newRow("link to a file not there yet") << QStringList{"l.ren -> neuf.ren"} << "l.ren"
                                                      << "neuf.ren";
        QTest::newRow("linked folder, link with ..")
            << QStringList{"x/real/", "x/archives/j.ren=ancien", "x/real/l.ren -> ../archives/j.ren",
                           "a/archives/j.ren=autre", "a/ld -> ../x/real"}
            << "a/ld/l.ren"
            << "x/archives/j.ren";
        QTest::newRow("linked folder, link with .. to a file not there yet")
            << QStringList{"x/real/", "x/archives/", "x/real/l.ren -> ../archives/j.ren", "a/archives/",
                           "a/ld -> @/x/real"}
            << "a/ld/l.ren"
            << "x/archives/j.ren";
        QTest::newRow("linked folder, link to a link with ..")
            << QStringList{"x/real/",
                           "x/archives/j.ren=ancien",
                           "x/real/l.ren -> ../y/l2.ren",
                           "x/y/",
                           "x/y/l2.ren -> ../archives/j.ren",
                           "a/archives/j.ren=autre",
                           "a/y/",
                           "a/ld -> ../x/real"}
            << "a/ld/l.ren"
            << "x/archives/j.ren";
        // As many links as the system follows on one path.
        QTest::newRow("chain of 40 links")
            << (QStringList{"j.ren=ancien"} + chaineDeLiens("", "l", 40, "j.ren")) << "l0"
            << "j.ren";
    }

    void ecritureAuTraversDesLiens() {
        QFETCH(QStringList, disposition);
        QFETCH(QString, chemin);
        QFETCH(QString, ecrit);
        QTemporaryDir racine;
        const QDir dossier(racine.path());
        DispositionFichiers faite;
        QVERIFY(faite.disposer(dossier, disposition));
        const QMap<QString, QString>& liens = faite.liens;
        const QMap<QString, QByteArray>& fichiers = faite.fichiers;
        const QStringList avant = entreesSousDossier(dossier);

        EchecEcriture echec;
        QVERIFY2(enregistrerFichierAtomique(dossier.filePath(chemin), "nouveau", &echec),
                 qPrintable(echec.raison()));
        // Read at that path as the system reads it, and in the file expected.
        QCOMPARE(lireFichier(dossier.filePath(chemin)), QByteArray("nouveau"));
        QCOMPARE(lireFichier(dossier.filePath(ecrit)), QByteArray("nouveau"));
        QVERIFY(!QFileInfo(dossier.filePath(ecrit)).isSymLink());
        // Every link as it was, every other file too, and nothing new but the file written.
        for (auto lien = liens.cbegin(); lien != liens.cend(); ++lien)
            if (lien.key() != ecrit)
                QCOMPARE(cibleDuLien(dossier.filePath(lien.key())), lien.value());
        for (auto fichier = fichiers.cbegin(); fichier != fichiers.cend(); ++fichier)
            if (fichier.key() != ecrit)
                QCOMPARE(lireFichier(dossier.filePath(fichier.key())), fichier.value());
        QStringList attendu = avant;
        if (!attendu.contains(ecrit))
            attendu << ecrit;
        attendu.sort();
        QCOMPARE(entreesSousDossier(dossier), attendu);
    }

    // What a save cannot write through is refused with its reason, and every entry stays as it
    // was, nothing made beside: a path the system cannot follow (links that loop, more links on
    // the way than it takes, whether read one by one each stays within it), and a pipe, a device
    // or a socket at the path or behind a link, never replaced by a file nor opened (a pipe would
    // wait for a reader). "name|kind" makes such a file (CheminsSansFichier.h).
    void ecritureRefusee_data() {
        QTest::addColumn<QStringList>("disposition");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("raison");
        const QString boucle = "trop de liens symboliques dans le chemin";
        QTest::newRow("loop of links")
            << QStringList{"l.ren -> l2.ren", "l2.ren -> l.ren"} << "l.ren" << boucle;
        QTest::newRow("chain of 41 links")
            << (QStringList{"j.ren=ancien"} + chaineDeLiens("", "l", 41, "j.ren")) << "l0" << boucle;
        QTest::newRow("30 folder links, then 15 file links")
            << (QStringList{"reel/j.ren=ancien"} + chaineDeLiens("", "d", 30, "reel") +
                chaineDeLiens("reel", "l", 15, "j.ren"))
            << "d0/l0" << boucle;
        const QList<std::pair<const char*, QString>> speciaux = {
            {"tube", "un tube nommé porte ce nom"},
            {"peripherique", "un périphérique porte ce nom"},
            {"socket", "un point de connexion (socket) porte ce nom"}};
        for (const auto& [genre, raison] : speciaux) {
            QTest::addRow("%s", genre) << QStringList{QStringLiteral("s.ren|") + genre} << "s.ren" << raison;
            QTest::addRow("%s behind a link", genre)
                << QStringList{"b/", QStringLiteral("b/s|") + genre, "l.ren -> b/s"} << "l.ren" << raison;
        }
    }

    void ecritureRefusee() {
        QFETCH(QStringList, disposition);
        QFETCH(QString, chemin);
        QFETCH(QString, raison);
        QTemporaryDir racine;
        const QDir dossier(racine.path());
        QVERIFY(DispositionFichiers().disposer(dossier, disposition.filter(QRegularExpression("^[^|]*$"))));
        for (const QString& entree : disposition.filter(QStringLiteral("|"))) {
            const QString genre = entree.section('|', 1);
            if (!creerCheminSansFichier(genre, dossier.filePath(entree.section('|', 0, 0))))
                QSKIP(qPrintable(QStringLiteral("no %1 can be made here").arg(genre)));
        }
        const QMap<QString, QString> avant = etatDesEntrees(dossier);

        GardeBlocage garde;
        EchecEcriture echec;
        QVERIFY(!enregistrerFichierAtomique(dossier.filePath(chemin), "nouveau", &echec));
        QCOMPARE(echec.raison(), raison);
        QVERIFY(!echec.precedent);
        QCOMPARE(etatDesEntrees(dossier), avant);
    }

    // A signal that cuts the opening of the new file short does not fail the save: the open is
    // made again, as Qt made it again.
    void ouvertureInterrompue() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("classeur.ren");
        ecrire(chemin, "ancien");
        TraceFichiers signal;
        QVERIFY2(signal.demarrerInterrompu("openat", QFileInfo(dossier.path()).canonicalFilePath()),
                 qPrintable(signal.erreur()));
        EchecEcriture echec;
        const bool ecrit = enregistrerFichierAtomique(chemin, "nouveau", &echec);
        const QStringList appels = signal.arreter();
        QVERIFY2(ecrit, qPrintable(echec.raison()));
        QCOMPARE(lireFichier(chemin), QByteArray("nouveau"));
        QVERIFY2(appels.filter("EINTR").size() == 1, qPrintable(appels.join('\n')));
    }

    void synchronisationRefusee_data() {
        QTest::addColumn<bool>("avecFichier");
        QTest::newRow("new file") << false;
        QTest::newRow("over a file") << true;
    }

    // A disk that cannot sync the new file's data (its sync fails): the file is not put in place,
    // whatever was there stays as it was, the reason is the system's, and no temporary file stays.
    void synchronisationRefusee() {
        QFETCH(bool, avecFichier);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("journee.ren");
        if (avecFichier)
            ecrire(chemin, "ancien");
        EchecEcriture echec;
        TraceFichiers panne;
        QVERIFY2(panne.demarrerEnPanne("fdatasync"), qPrintable(panne.erreur()));
        const bool ecrit = enregistrerFichierAtomique(chemin, "nouveau", &echec);
        panne.arreter();
        QVERIFY(!ecrit);
        QCOMPARE(echec.raison(), QStringLiteral("erreur d'entrée-sortie du disque"));
        QCOMPARE(echec.precedent, avecFichier);
        QVERIFY(!echec.dossierNonSynchronise);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
                 avecFichier ? QStringList{"journee.ren"} : QStringList());
        if (avecFichier)
            QCOMPARE(lireFichier(chemin), QByteArray("ancien"));
    }

    void identiteDuFichierEcrit_data() {
        QTest::addColumn<QString>("avant");
        QTest::newRow("new file") << QString();
        QTest::newRow("file replaced") << QStringLiteral("fichier");
        QTest::newRow("written through a link") << QStringLiteral("lien");
    }

    // The identity a save gives is taken from the file it wrote, before its rename: the file in
    // place once the save is over has that size and date, the rename keeping them.
    void identiteDuFichierEcrit() {
        QFETCH(QString, avant);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("classeur.ren");
        if (avant == QLatin1String("fichier"))
            ecrire(chemin, "l'ancien contenu");
        if (avant == QLatin1String("lien")) {
            ecrire(dossier.filePath("cible.ren"), "l'ancien contenu");
            QVERIFY(QFile::link(dossier.filePath("cible.ren"), chemin));
        }
        const QByteArray octets(70000, 'x');
        std::optional<IdentiteFichier> ecrit;
        QVERIFY(enregistrerFichierAtomique(chemin, octets, nullptr, &ecrit));
        QVERIFY(ecrit);
        QCOMPARE(qint64(ecrit->taille), octets.size());
        const std::optional<IdentiteFichier> enPlace = identiteFichier(chemin);
        QVERIFY(enPlace);
        QCOMPARE(enPlace->date.tv_sec, ecrit->date.tv_sec);
        QCOMPARE(enPlace->date.tv_nsec, ecrit->date.tv_nsec);
        QVERIFY(*enPlace == *ecrit);
    }

    void copieDeDossier() {
        QTemporaryDir dossier;
        const QString source = dossier.filePath("VORENclasseur");
        QVERIFY(QDir().mkpath(source + "/sous/.cache"));
        ecrire(source + "/a.ren", "a");
        ecrire(source + "/.cache", "c");
        ecrire(source + "/sous/.cache/b.ren", "b");
        QVERIFY(QFile::link(source, source + "/sous/retour")); // a linked folder back up the tree
        const QString cible = dossier.filePath("sauvegarde/VORENclasseur");
        QVERIFY(QDir().mkpath(cible));
        ecrire(cible + "/a.ren", "ancien");

        QVERIFY(copierDossier(" " + source + "/ ", cible + "/"));
        QCOMPARE(lireFichier(cible + "/a.ren"), QByteArray("a"));
        QCOMPARE(lireFichier(cible + "/.cache"), QByteArray("c"));
        QCOMPARE(lireFichier(cible + "/sous/.cache/b.ren"), QByteArray("b"));
        QVERIFY(!QFileInfo::exists(cible + "/sous/retour")); // not followed: the copy ends

        QVERIFY(!copierDossier(dossier.filePath("absent"), cible));
        QVERIFY(!copierDossier(source, source + "/sous/copie"));
        QVERIFY(!QFile::exists(source + "/sous/copie"));
    }

    // A folder is not copied where the system puts it inside itself, by whatever links and ".."
    // the destination goes (the copy would never end); a destination that only reads as inside it
    // is copied to where the system puts it.
    void copieDansLeDossierCopie_data() {
        QTest::addColumn<QStringList>("disposition");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("cree");
        QTest::newRow("inside") << QStringList() << "S/sous/copie" << QString();
        QTest::newRow("through a link to it") << QStringList{"A -> S"} << "A/copie" << QString();
        QTest::newRow(".. after a link into it")
            << QStringList{"D/ld -> ../S/sous"} << "D/ld/../copie" << QString();
        QTest::newRow(".. after a link out of it")
            << QStringList{"autre/sous/", "S/ld -> ../autre/sous"} << "S/ld/../x"
            << "autre/x";
    }

    void copieDansLeDossierCopie() {
        QFETCH(QStringList, disposition);
        QFETCH(QString, destination);
        QFETCH(QString, cree);
        QTemporaryDir racine;
        const QDir dossier(racine.path());
        QVERIFY(DispositionFichiers().disposer(dossier, QStringList{"S/a.ren=a", "S/sous/"} + disposition));
        const QMap<QString, QString> avant = etatDesEntrees(dossier);
        EchecEcriture echec;
        QCOMPARE(copierDossier(dossier.filePath("S"), dossier.filePath(destination), &echec),
                 !cree.isEmpty());
        if (cree.isEmpty()) {
            QCOMPARE(echec.raison(), QStringLiteral("la destination est dans le dossier copié"));
            QCOMPARE(etatDesEntrees(dossier), avant);
        } else {
            QCOMPARE(lireFichier(dossier.filePath(cree + "/a.ren")), QByteArray("a"));
        }
    }

    void taille() {
        QTemporaryDir dossier;
        ecrire(dossier.filePath("baseClub_B.cds"), "12345");
        ecrire(dossier.filePath("baseClub_A.cds"), "123");
        ecrire(dossier.filePath("notes"), "1");
        ecrire(dossier.filePath("club[1].cds"), "12");
        QCOMPARE(tailleFichier(dossier.filePath("baseClub_B.cds")), qint64(5));
        QCOMPARE(tailleFichier(dossier.filePath("baseClub_*.cds")), qint64(3));
        QCOMPARE(tailleFichier(dossier.filePath("baseClub_?.CDS")), qint64(3));
        QCOMPARE(tailleFichier(dossier.filePath("no*.*")), qint64(1));
        QCOMPARE(tailleFichier(dossier.filePath("club[1]*")), qint64(2));
        QCOMPARE(tailleFichier(dossier.filePath("*.xml")), qint64(-1));
        QCOMPARE(tailleFichier(dossier.filePath("absent.cds")), qint64(-1));
    }

    // Masks read as the Windows file search reads them, in name order whatever the case.
    void masques_data() {
        QTest::addColumn<QString>("masque");
        QTest::addColumn<QDir::Filters>("filtres");
        QTest::addColumn<QStringList>("attendu");
        const QDir::Filters fichiers = QDir::Files;
        const QDir::Filters tout = QDir::Files | QDir::Dirs | QDir::Hidden;
        QTest::newRow("extension, any case") << "*.cfg" << fichiers << QStringList{"a.cfg", "B.CFG"};
        QTest::newRow("two stars, backtracking") << "a*b*c" << fichiers << QStringList{"abc", "aXbYbc"};
        QTest::newRow("question marks") << "?.CFG" << fichiers << QStringList{"a.cfg", "B.CFG"};
        QTest::newRow("question mark needs a character") << "abc?" << fichiers << QStringList{};
        QTest::newRow("final .* without a dot") << "notes.*" << fichiers << QStringList{"notes"};
        QTest::newRow("*.* is everything")
            << "*.*" << tout
            << QStringList{".cache", "a.cfg", "abc", "aXbYbc", "B.CFG", "club[1].cds", "notes", "sous.cfg"};
        QTest::newRow("folders by name too") << "*.cfg" << tout << QStringList{"a.cfg", "B.CFG", "sous.cfg"};
        QTest::newRow("all folders") << "*.cds" << (fichiers | QDir::AllDirs)
                                     << QStringList{"club[1].cds", "sous.cfg"};
        QTest::newRow("bracket is a character") << "club[1]*" << fichiers << QStringList{"club[1].cds"};
        QTest::newRow("exact name") << "ABC" << fichiers << QStringList{"abc"};
        QTest::newRow("longer than the name") << "abcd*" << fichiers << QStringList{};
        QTest::newRow("star alone, no hidden entry")
            << "*" << fichiers << QStringList{"a.cfg", "abc", "aXbYbc", "B.CFG", "club[1].cds", "notes"};
    }

    void masques() {
        QFETCH(QString, masque);
        QFETCH(QDir::Filters, filtres);
        QFETCH(QStringList, attendu);
        QTemporaryDir dossier;
        for (const char* nom : {"a.cfg", "B.CFG", "notes", "abc", "aXbYbc", "club[1].cds", ".cache"})
            ecrire(dossier.filePath(QString::fromLatin1(nom)), "x");
        QVERIFY(QDir(dossier.path()).mkdir("sous.cfg"));
        QStringList noms;
        for (const QFileInfo& entree : entreesSelonMasque(dossier.path(), masque, filtres))
            noms << entree.fileName();
        QCOMPARE(noms, attendu);
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The child of echecSansDroit: saves at the path given, as the user it runs as, and says why it
    // could not and whether a file was there.
    if (argc == 3 && qstrcmp(argv[1], "--enregistrer") == 0) {
        EchecEcriture echec;
        const bool fait = enregistrerFichierAtomique(QString::fromLocal8Bit(argv[2]), "nouveau", &echec);
        QTextStream(stdout) << (fait ? QStringLiteral("enregistré") : echec.raison()) << '\n'
                            << int(echec.precedent) << '\n';
        return 0;
    }
    TestUchaines test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_uchaines.moc"
