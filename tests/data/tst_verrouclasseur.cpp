#include "data/Uchaines.h"
#include "data/VerrouClasseur.h"
#include "support/DispositionFichiers.h"
#include "support/LireFichier.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

// The lock that keeps a workbook to one running copy of the program: two holders stand for two
// copies (a lock holds between two holders of one process as between two processes).
class TestVerrouClasseur : public QObject {
    Q_OBJECT

    QTemporaryDir m_dossier;
    // A file system without flock, for the copies that pause_verrou stands in.
    const QMap<QString, QString> m_sansFlock{{QStringLiteral("VOREN_SANS_FLOCK"), QStringLiteral("1")}};

    QString classeur() const { return m_dossier.filePath(QStringLiteral("classeur.ren")); }

    // How the refusal names this process.
    static QString cetteCopie() {
        return QStringLiteral("ordinateur %1, processus %2 n° %3")
            .arg(QSysInfo::machineHostName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName())
            .arg(QCoreApplication::applicationPid());
    }

    // True when a copy that opens the workbook at classeur is asked about its lock.
    static bool aDemander(const QString& classeur) {
        VerrouClasseur::Refus refus;
        return !VerrouClasseur().prendre(classeur, &refus) && refus.genre == VerrouClasseur::Refus::Question;
    }

    // A lock file holding contenu beside the workbook at classeur, written on 12/12/2026 at 18h30.
    static bool laisserVerrou(const QString& classeur, const QByteArray& contenu) {
        QFile verrou(VerrouClasseur::cheminVerrou(classeur));
        return verrou.open(QIODevice::WriteOnly) && verrou.write(contenu) == contenu.size() &&
               verrou.flush() &&
               verrou.setFileTime(QDateTime(QDate(2026, 12, 12), QTime(18, 30)),
                                  QFileDevice::FileModificationTime);
    }

    // As Qt writes a lock on another computer: process number, program, computer name and
    // identifier, boot identifier.
    static QByteArray verrouAutreOrdinateur() {
        return QByteArray("4242\nvoren\nportable-salle\n0123456789abcdef0123456789abcdef\n"
                          "6c0ad2b5-2f4b-4a8e-9d43-0e6f1d6a2b11\n");
    }

    // The lock file a copy of the program left on this computer when it was killed.
    static QByteArray verrouDeCopieMorte() {
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        QProcess copie;
        copie.start(QStringLiteral(TENIR_CLASSEUR), {classeur});
        if (!copie.waitForReadyRead(10000))
            return QByteArray();
        copie.kill();
        copie.waitForFinished();
        return lireFichier(VerrouClasseur::cheminVerrou(classeur));
    }

    // Another copy of the program (tenir_classeur) opening the workbook at classeur, in the hostile
    // file system and scheduler that pause_verrou stands for, set by variables.
    // With reprise, as after Oui to the question about its lock; programme, a copy of it elsewhere.
    static std::unique_ptr<QProcess> autreCopie(const QString& classeur,
                                                const QMap<QString, QString>& variables, bool reprise = false,
                                                const QString& programme = QStringLiteral(TENIR_CLASSEUR)) {
        auto copie = std::make_unique<QProcess>();
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VOREN_PAUSE_VERROU));
        for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
            environnement.insert(variable.key(), variable.value());
        copie->setProcessEnvironment(environnement);
        copie->start(programme,
                     reprise ? QStringList{QStringLiteral("--reprendre"), classeur} : QStringList{classeur});
        return copie;
    }

    // The next answer of such a copy: "tenu", or "occupé" or "question", the copy named and the
    // reason, each after a tab.
    static QString reponse(QProcess& copie) {
        while (!copie.canReadLine())
            if (!copie.waitForReadyRead(20000))
                return QStringLiteral("(pas de réponse)");
        return QString::fromUtf8(copie.readLine()).chopped(1);
    }

    static QList<QByteArray> lignesDe(const QByteArray& contenu) { return contenu.split('\n'); }

    // How a refusal names a copy of this computer.
    static QString copieNommee(const QProcess& copie) {
        return QStringLiteral("ordinateur %1, processus %2 n° %3")
            .arg(QSysInfo::machineHostName(), QFileInfo(QStringLiteral(TENIR_CLASSEUR)).fileName())
            .arg(copie.processId());
    }

    // A byte copy of contenu put in the place of the lock of the workbook at classeur, as a USB key
    // pulled out and plugged in again gives.
    static bool remplacerVerrou(const QString& classeur, const QByteArray& contenu) {
        const QString verrou = VerrouClasseur::cheminVerrou(classeur);
        const QString copie = verrou + QStringLiteral(".copie");
        return ecrireFichier(copie, contenu) &&
               ::rename(QFile::encodeName(copie).constData(), QFile::encodeName(verrou).constData()) == 0;
    }

    // The reason given when another copy is at work on a lock (travail: "examine", "supprime") for
    // longer than that takes.
    static QString raisonEnCours(const QString& copie, const char* travail) {
        return QStringLiteral("un autre exemplaire (%1) %2 son fichier de verrou depuis plus de 2 secondes "
                              "sans avoir fini (support lent, ou exemplaire arrêté)")
            .arg(copie, QLatin1String(travail));
    }

    // How a refusal names the copy of this computer that a lock names.
    static QString copieDuVerrou(const QByteArray& contenu) {
        const QList<QByteArray> lignes = contenu.split('\n');
        return QStringLiteral("ordinateur %1, processus %2 n° %3")
            .arg(QString::fromUtf8(lignes.value(2)), QString::fromUtf8(lignes.value(1)),
                 QString::fromUtf8(lignes.value(0)));
    }

    static QString raisonVide() {
        return QStringLiteral(
            "son fichier de verrou est vide ou incomplet, et ce support ne permet pas de savoir "
            "si l'exemplaire qui l'a fait est encore ouvert");
    }

    // A lock of this computer since its last start as the program writes it, naming the live
    // process of this test: with programme, as after the process number of a dead copy was given
    // to another program; with demarrage, as left before the computer's last start.
    static QByteArray verrouDeCeProcessus(const QByteArray& programme, const QByteArray& demarrage) {
        return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programme + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + demarrage +
               '\n';
    }

    // A copy of the program in an interleaving, held up at the moments named in turn (pause_verrou):
    // how many it has got to and gone past, and its last answer as the table tells it.
    struct CopieRetenue {
        std::unique_ptr<QProcess> processus;
        std::unique_ptr<QTemporaryDir> signaux;
        int pauses = 0;
        int reprises = 0;
        QString derniere;
    };

    // The file by which pause_verrou says the copy is held at its numero-th moment (en-pause), or
    // is told to go on (reprise).
    static QString signalDe(const CopieRetenue& copie, const char* quoi, int numero) {
        return copie.signaux->filePath(QLatin1String(quoi) +
                                       (numero > 1 ? QStringLiteral("-%1").arg(numero) : QString()));
    }

    // Waits for the copy's next step that can be seen from here: the next moment it is held at, an
    // answer, its end.
    static bool attendreSuivant(CopieRetenue& copie) {
        QElapsedTimer attente;
        attente.start();
        while (attente.elapsed() < 20000) {
            if (QFileInfo::exists(signalDe(copie, "en-pause", copie.pauses + 1))) {
                ++copie.pauses;
                return true;
            }
            if (copie.processus->canReadLine() || copie.processus->state() == QProcess::NotRunning)
                return true;
            QTest::qWait(10);
        }
        return false;
    }

    // An answer as the table tells it: "tenu", "question", or "occupé" and the copy named.
    static QString dite(const QString& ligne, const std::map<QString, CopieRetenue>& copies) {
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        if (champs.value(0) != QStringLiteral("occupé"))
            return champs.value(0);
        for (const auto& [nom, copie] : copies)
            if (copie.processus && champs.value(1) == copieNommee(*copie.processus))
                return QStringLiteral("occupé ") + nom;
        return ligne;
    }

    // Lets the copy go on from every moment and end.
    static void lacher(CopieRetenue& copie) {
        if (!copie.processus)
            return;
        for (int numero = 1; numero <= 4; ++numero)
            ecrireFichier(signalDe(copie, "reprise", numero), QByteArray());
        copie.processus->closeWriteChannel();
        if (!copie.processus->waitForFinished(10000))
            copie.processus->kill();
        copie.processus->waitForFinished();
    }

private Q_SLOTS:
    // The second copy is refused and told who holds the workbook; the first keeps it and may take
    // it again; once the first lets go, the second takes it. Another path to the same file is the
    // same workbook.
    void deuxCopies() {
        VerrouClasseur premiere;
        VerrouClasseur seconde;
        QVERIFY(premiere.prendre(classeur()));
        QVERIFY(QFileInfo::exists(VerrouClasseur::cheminVerrou(classeur())));
        QString detenteur;
        QVERIFY(!seconde.prendre(m_dossier.filePath(QStringLiteral("./classeur.ren")), &detenteur));
        QCOMPARE(detenteur, cetteCopie());
        QVERIFY(!seconde.libre(classeur()));
        QVERIFY(premiere.libre(classeur()) && premiere.prendre(classeur()));
        QVERIFY(!seconde.tient(classeur()));

        // Taking another workbook lets go of the first.
        QVERIFY(premiere.prendre(m_dossier.filePath(QStringLiteral("autre.ren"))));
        QVERIFY(seconde.prendre(classeur()));
        QVERIFY(!premiere.prendre(classeur()));
        QVERIFY(premiere.tient(m_dossier.filePath(QStringLiteral("autre.ren"))));
        seconde.liberer();
        QVERIFY(!QFileInfo::exists(VerrouClasseur::cheminVerrou(classeur())));
    }

    // The files beside a workbook are left as they are when its lock is taken and the workbook
    // saved, whatever their names: copies the user made by hand, and the temporary file of a save
    // cut short on a USB key, which bears the same kind of name (the workbook's, a point and six
    // letters) and cannot be told from them.
    void fichiersVoisinsGardes() {
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("journee.ren"));
        QVERIFY(enregistrerFichierAtomique(classeur, "classeur"));
        const auto voisins = [&dossier] {
            return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden);
        };
        const QStringList avant = voisins();

        // A save of the workbook killed between its write and its rename, on a file system without
        // unnamed temporary files.
        QProcess coupee;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VOREN_COUPURE_SUR_CLE));
        coupee.setProcessEnvironment(environnement);
        coupee.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--enregistrer"), classeur});
        QVERIFY(coupee.waitForFinished());
        QCOMPARE(coupee.exitStatus(), QProcess::CrashExit);
        QStringList laisses = voisins();
        for (const QString& nom : avant)
            laisses.removeOne(nom);
        QCOMPARE(laisses.size(), 1);
        QVERIFY(
            QRegularExpression(QStringLiteral("^journee\\.ren\\.[A-Za-z]{6}$")).match(laisses[0]).hasMatch());

        QMap<QString, QByteArray> gardes = {{laisses[0], "enregistrement coupé"}};
        for (const char* nom :
             {"journee.ren.backup", "journee.ren.ancien", "journee.ren.BACKUP", "journee.ren.AbCdEf",
              "journee.ren.bak", "journee.ren.copie1", ".journee.ren.zzZZqx"})
            gardes.insert(QString::fromUtf8(nom), QByteArray("copie ") + nom);
        for (auto g = gardes.cbegin(); g != gardes.cend(); ++g)
            if (g.key() != laisses[0])
                QVERIFY(ecrireFichier(dossier.filePath(g.key()), g.value()));

        VerrouClasseur ici;
        QVERIFY(ici.prendre(classeur));
        QVERIFY(enregistrerFichierAtomique(classeur, "classeur enregistré"));
        ici.liberer();
        QVERIFY(VerrouClasseur().prendre(classeur));
        for (auto g = gardes.cbegin(); g != gardes.cend(); ++g)
            QCOMPARE(lireFichier(dossier.filePath(g.key())), g.value());
        QCOMPARE(lireFichier(classeur), QByteArray("classeur enregistré"));
    }

    // A lock that no live copy of this computer holds is never a dead end, whatever it holds. Cut
    // short by a power cut or a pulled key at any point of its writing: empty, or with its process,
    // program and computer whole (the identifier after them cut or not), it is this computer's
    // dead copy's and taken over without a word; cut before them, or damaged, it names no copy: the
    // user is asked as for another computer's, with its date, and may take it over.
    void verrouCoupeOuAbime_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("question");
        const QByteArray laisse = verrouDeCopieMorte();
        QVERIFY(laisse.count('\n') >= 4);
        qsizetype nomme = 0;
        for (int ligne = 0; ligne < 3; ++ligne)
            nomme = laisse.indexOf('\n', nomme) + 1;
        for (qsizetype coupe = 0; coupe <= laisse.size(); ++coupe)
            QTest::addRow("coupé à %d octets", int(coupe))
                << laisse.left(coupe) << (coupe > 0 && coupe < nomme);
        QTest::newRow("zéros") << QByteArray(64, '\0') << true;
        QTest::newRow("texte") << QByteArray("n'importe quoi\nvoren\nportable\n") << true;
        QTest::newRow("binaire") << QByteArray("\xff\xfe\x01\n\x80\n\n\n") << true;
    }
    void verrouCoupeOuAbime() {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, question);
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        QVERIFY(laisserVerrou(classeur(), contenu));
        VerrouClasseur ici;
        QString detenteur;
        QCOMPARE(ici.prendre(classeur(), &detenteur), !question);
        QCOMPARE(aDemander(classeur()), question);
        if (question) {
            QCOMPARE(detenteur,
                     QStringLiteral("ordinateur inconnu, processus inconnu, depuis le 12/12/2026 à 18h30"));
            QCOMPARE(lireFichier(verrou), contenu);
            QVERIFY(ici.reprendre(classeur()));
        }
        QVERIFY(ici.tient(classeur()));
        QVERIFY(!VerrouClasseur().libre(classeur(), &detenteur));
        QCOMPARE(detenteur, cetteCopie());
        ici.liberer();
        QVERIFY(!QFileInfo::exists(verrou));
    }

    // Two copies take over one lock file at the same time, one held up between its opening of that
    // file and its lock (flock) of it by a stand-in for the scheduler: an empty lock about to be
    // removed, or just made and not yet locked, and another computer's after Oui. The other copy
    // removes it and makes its own meanwhile; the copy held up, let go, neither removes that one
    // nor holds the workbook too.
    void deuxCopiesEntremelees_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("pause");
        QTest::addColumn<bool>("reprise");
        QTest::newRow("vide") << QByteArray("") << QStringLiteral("existant") << false;
        QTest::newRow("vide, juste fait") << QByteArray() << QStringLiteral("creation") << false;
        QTest::newRow("autre ordinateur, Oui")
            << verrouAutreOrdinateur() << QStringLiteral("existant") << true;
    }
    void deuxCopiesEntremelees() {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, pause);
        QFETCH(bool, reprise);
        if (!contenu.isNull())
            QVERIFY(laisserVerrou(classeur(), contenu));
        QTemporaryDir signaux;
        QProcess retenue;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VOREN_PAUSE_VERROU));
        environnement.insert(QStringLiteral("VOREN_PAUSE_VERROU"), pause + QLatin1Char(':') + signaux.path());
        retenue.setProcessEnvironment(environnement);
        retenue.start(QStringLiteral(TENIR_CLASSEUR),
                      reprise ? QStringList{QStringLiteral("--reprendre"), classeur()}
                              : QStringList{classeur()});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signaux.filePath(QStringLiteral("en-pause"))), 10000);

        VerrouClasseur ici;
        QVERIFY(reprise ? ici.reprendre(classeur()) : ici.prendre(classeur()));
        QVERIFY(ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray()));
        QVERIFY(retenue.waitForFinished(10000));
        QCOMPARE(retenue.exitCode(), 1);
        QVERIFY(ici.tient(classeur()));
        QString detenteur;
        QVERIFY(!VerrouClasseur().libre(classeur(), &detenteur));
        QCOMPARE(detenteur, cetteCopie());
        ici.liberer();
        QVERIFY(!QFileInfo::exists(VerrouClasseur::cheminVerrou(classeur())));
    }

    // What a copy left when it ended is never a dead end, with flock or on a file system without
    // it (a network share without its lock service), whatever the workbook's name's length and
    // whatever was left by a removal cut short (the removal's own file empty, of a dead copy, a
    // folder; Qt's ".rmlock" of earlier versions): a dead copy's lock (its process gone, its process
    // number given to another program, or of the computer's earlier start) is taken over at once,
    // and so is an empty one where flock tells that no copy holds it. Without flock, an empty or cut
    // lock cannot be told the lock of a copy still writing it: it is asked about, with the reason,
    // never taken on its age; so is another computer's lock, with flock or not.
    void restesDeCopieFermee_data() {
        QTest::addColumn<bool>("sansFlock");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("reste");
        QTest::addColumn<QString>("attendu");
        const QByteArray morte = verrouDeCopieMorte();
        QVERIFY(morte.count('\n') == 5);
        const QString court = QStringLiteral("classeur.ren");
        const QString long247 = QString(243, QLatin1Char('n')) + QStringLiteral(".ren");
        const QString depuis = QStringLiteral(", depuis le 12/12/2026 à 18h30");
        const QByteArray programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        const QByteArray autreDemarrage("6c0ad2b5-2f4b-4a8e-9d43-0e6f1d6a2b11");
        for (const bool sansFlock : {false, true}) {
            const char* mode = sansFlock ? "sans flock" : "flock";
            const auto ligne = [&](const char* cas) -> QTestData& {
                return QTest::addRow("%s, %s", mode, cas) << sansFlock;
            };
            ligne("copie morte") << morte << court << QString() << QStringLiteral("tenu");
            ligne("copie morte, nom de 247 octets")
                << morte << long247 << QString() << QStringLiteral("tenu");
            for (const char* reste : {"vide", "copie morte", "dossier"}) {
                ligne(qPrintable(QStringLiteral("copie morte, retrait laissé %1").arg(QLatin1String(reste))))
                    << morte << long247 << QString::fromLatin1(reste) << QStringLiteral("tenu");
                ligne(qPrintable(QStringLiteral("copie morte, .rmlock laissé %1").arg(QLatin1String(reste))))
                    << morte << court << QStringLiteral(".rmlock ") + QLatin1String(reste)
                    << QStringLiteral("tenu");
            }
            ligne("numéro repris par un autre programme")
                << verrouDeCeProcessus("voren", QSysInfo::bootUniqueId()) << court << QString()
                << QStringLiteral("tenu");
            ligne("démarrage précédent") << verrouDeCeProcessus(programme, autreDemarrage) << court
                                         << QString() << QStringLiteral("tenu");
            ligne("vide") << QByteArray("") << court << QString()
                          << (sansFlock
                                  ? QStringLiteral("question\tordinateur inconnu, processus inconnu%1\t%2")
                                        .arg(depuis, raisonVide())
                                  : QStringLiteral("tenu"));
            ligne("coupé") << QByteArray("4242\nvor") << court << QString()
                           << QStringLiteral("question\tordinateur inconnu, processus inconnu%1\t%2")
                                  .arg(depuis, sansFlock ? raisonVide() : QString());
            ligne("autre ordinateur")
                << verrouAutreOrdinateur() << long247 << QString()
                << QStringLiteral("question\tordinateur portable-salle, processus voren n° "
                                  "4242%1\t")
                       .arg(depuis);
            // One or two characters of an identifier may be this computer's by chance: its name
            // tells.
            for (const int coupe : {1, 2})
                ligne(qPrintable(QStringLiteral("autre ordinateur, identifiant coupé à %1").arg(coupe)))
                    << QByteArray("4242\nvoren\nportable-salle\n") + QSysInfo::machineUniqueId().left(coupe)
                    << court << QString()
                    << QStringLiteral("question\tordinateur portable-salle, processus voren n° 4242%1\t")
                           .arg(depuis);
        }
    }
    void restesDeCopieFermee() {
        QFETCH(bool, sansFlock);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, nom);
        QFETCH(QString, reste);
        QFETCH(QString, attendu);
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(nom);
        QVERIFY(ecrireFichier(classeur, "classeur"));
        QVERIFY(laisserVerrou(classeur, contenu));
        const QString verrou = VerrouClasseur::cheminVerrou(classeur);
        QString laisse;
        if (!reste.isEmpty()) {
            const bool rmlock = reste.startsWith(QStringLiteral(".rmlock "));
            laisse = rmlock ? verrou + QStringLiteral(".rmlock") : VerrouClasseur::cheminRetrait(classeur);
            const QString genre = rmlock ? reste.mid(8) : reste;
            QVERIFY(genre == QStringLiteral("dossier")
                        ? QDir().mkdir(laisse)
                        : ecrireFichier(laisse, genre == QStringLiteral("vide") ? QByteArray()
                                                                                : verrouDeCopieMorte()));
        }
        const auto copie = autreCopie(classeur, sansFlock ? m_sansFlock : QMap<QString, QString>());
        QCOMPARE(reponse(*copie), attendu);
        if (attendu == QStringLiteral("tenu")) {
            QCOMPARE(lignesDe(lireFichier(verrou)).value(0), QByteArray::number(copie->processId()));
            copie->closeWriteChannel();
        }
        QVERIFY(copie->waitForFinished(10000));
        QCOMPARE(QFileInfo::exists(verrou), attendu != QStringLiteral("tenu"));
        // A removal's own file left by a copy that ended is removed by the next removal that needs
        // it (without flock, where flock works none does); a folder, and Qt's file, are not the
        // program's.
        if (!laisse.isEmpty())
            QCOMPARE(QFileInfo::exists(laisse), !sansFlock || laisse.endsWith(QStringLiteral(".rmlock")) ||
                                                    reste.endsWith(QStringLiteral("dossier")));
    }

    // On a file system without flock, a copy held up between making its lock and writing it keeps
    // the workbook: another copy is asked (the lock is empty), not let in on the lock's age; once
    // written, the lock names a live copy and refuses the others by name, a copy that can see no
    // lock on it (flock) included. Where the user answers Oui, that other copy takes the lock over
    // meanwhile: the copy held up, once it has written its lock, finds it no longer in its place and
    // is refused by the other's name.
    void sansFlockCopieRetenue_data() {
        QTest::addColumn<bool>("oui");
        QTest::newRow("Non") << false;
        QTest::newRow("Oui") << true;
    }
    void sansFlockCopieRetenue() {
        QFETCH(bool, oui);
        QTemporaryDir signaux;
        QMap<QString, QString> retenue = m_sansFlock;
        retenue.insert(QStringLiteral("VOREN_PAUSE_VERROU"), QStringLiteral("ecriture:") + signaux.path());
        const auto premiere = autreCopie(classeur(), retenue);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signaux.filePath(QStringLiteral("en-pause"))), 10000);
        QThread::msleep(300);
        const auto seconde = autreCopie(classeur(), m_sansFlock, oui);
        if (oui) {
            QCOMPARE(reponse(*seconde), QStringLiteral("tenu"));
            QVERIFY(ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray()));
            QCOMPARE(reponse(*premiere), QStringLiteral("occupé\t%1\t").arg(copieNommee(*seconde)));
            QVERIFY(premiere->waitForFinished(10000));
            QCOMPARE(lignesDe(lireFichier(VerrouClasseur::cheminVerrou(classeur()))).value(0),
                     QByteArray::number(seconde->processId()));
            seconde->closeWriteChannel();
            QVERIFY(seconde->waitForFinished(10000));
            QVERIFY(!QFileInfo::exists(VerrouClasseur::cheminVerrou(classeur())));
            return;
        }
        const QString question = reponse(*seconde);
        QVERIFY2(question.startsWith(
                     QStringLiteral("question\tordinateur inconnu, processus inconnu, depuis le ")) &&
                     question.endsWith(QLatin1Char('\t') + raisonVide()),
                 qPrintable(question));
        QVERIFY(seconde->waitForFinished(10000));

        QVERIFY(ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray()));
        QCOMPARE(reponse(*premiere), QStringLiteral("tenu"));
        const auto troisieme = autreCopie(classeur(), m_sansFlock);
        QCOMPARE(reponse(*troisieme), QStringLiteral("occupé\t%1\t").arg(copieNommee(*premiere)));
        QVERIFY(troisieme->waitForFinished(10000));
        QString detenteur;
        QVERIFY(!VerrouClasseur().prendre(classeur(), &detenteur));
        QCOMPARE(detenteur, copieNommee(*premiere));
        premiere->closeWriteChannel();
        QVERIFY(premiere->waitForFinished(10000));
        QVERIFY(!QFileInfo::exists(VerrouClasseur::cheminVerrou(classeur())));
    }

    // A lock file put back by a copy of itself while its copy runs (a USB key pulled out and
    // plugged in again, a share that reconnects) keeps that copy's workbook: no copy locks the new
    // file, but it names a live copy of the program. That copy takes it again before a save, and
    // removes it when it lets the workbook go, with flock or without.
    void verrouRemplace_data() {
        QTest::addColumn<bool>("sansFlock");
        QTest::newRow("flock") << false;
        QTest::newRow("sans flock") << true;
    }
    void verrouRemplace() {
        QFETCH(bool, sansFlock);
        const auto tenante = autreCopie(classeur(), sansFlock ? m_sansFlock : QMap<QString, QString>());
        QCOMPARE(reponse(*tenante), QStringLiteral("tenu"));
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        const QByteArray siens = lireFichier(verrou);
        QVERIFY(remplacerVerrou(classeur(), siens));
        VerrouClasseur ici;
        QString detenteur;
        QVERIFY(!ici.prendre(classeur(), &detenteur));
        QCOMPARE(detenteur, copieNommee(*tenante));
        tenante->write("prendre\n");
        QCOMPARE(reponse(*tenante), QStringLiteral("tenu"));
        QCOMPARE(lireFichier(verrou), siens);
        QVERIFY(remplacerVerrou(classeur(), siens));
        tenante->closeWriteChannel();
        QVERIFY(tenante->waitForFinished(10000));
        QVERIFY(!QFileInfo::exists(verrou));
        QVERIFY(ici.prendre(classeur()));
    }

    // A lock that names this very copy (its process, this computer, this start) and that it does
    // not keep open, as a copy of its lock put back after it let the workbook go, or while it has
    // it open, is its own: taken again at once, and removed when it lets the workbook go; other
    // copies are refused by its name meanwhile.
    void verrouDeCetteCopie() {
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        VerrouClasseur ici;
        QVERIFY(ici.prendre(classeur()));
        const QByteArray siens = lireFichier(verrou);
        ici.liberer();
        QVERIFY(laisserVerrou(classeur(), siens));
        QVERIFY(ici.prendre(classeur()));
        QVERIFY(remplacerVerrou(classeur(), siens));
        const auto autre = autreCopie(classeur(), {});
        QCOMPARE(reponse(*autre), QStringLiteral("occupé\t%1\t").arg(cetteCopie()));
        QVERIFY(autre->waitForFinished(10000));
        ici.liberer();
        QVERIFY(!QFileInfo::exists(verrou));
    }

    // Before a save the holder checks that its lock is still the one in its place: replaced by an
    // empty file (a USB key pulled out before its bytes reached it) and taken over meanwhile by
    // another copy, the save is refused by that copy's name; once that copy has let it go, the
    // holder takes it again.
    void verrouRepriseAvantEnregistrement() {
        const auto tenante = autreCopie(classeur(), {});
        QCOMPARE(reponse(*tenante), QStringLiteral("tenu"));
        QVERIFY(remplacerVerrou(classeur(), QByteArray()));
        VerrouClasseur ici;
        QVERIFY(ici.prendre(classeur()));
        tenante->write("prendre\n");
        QCOMPARE(reponse(*tenante), QStringLiteral("occupé\t%1\t").arg(cetteCopie()));
        ici.liberer();
        tenante->write("prendre\n");
        QCOMPARE(reponse(*tenante), QStringLiteral("tenu"));
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        QCOMPARE(lignesDe(lireFichier(verrou)).value(0), QByteArray::number(tenante->processId()));
        tenante->closeWriteChannel();
        QVERIFY(tenante->waitForFinished(10000));
        QVERIFY(!QFileInfo::exists(verrou));
    }

    // A lock that cannot be made (every error but a file there, injected) is no way past the one
    // in its place: a live copy's refuses, naming it, at the opening as at the taking before a
    // save; only where none stands does the workbook open without one. An interrupted making is
    // made again.
    void erreurDeCreation_data() {
        QTest::addColumn<QString>("erreur");
        for (const char* erreur :
             {"EMFILE", "EIO", "ENOMEM", "ENOSPC", "EDQUOT", "EACCES", "EROFS", "ENAMETOOLONG", "EINTR"})
            QTest::newRow(erreur) << QString::fromLatin1(erreur);
    }
    void erreurDeCreation() {
        QFETCH(QString, erreur);
        const QMap<QString, QString> injectee{{QStringLiteral("VOREN_ERREUR_CREATION"), erreur}};
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        VerrouClasseur ici;
        QVERIFY(ici.prendre(classeur()));
        const auto refusee = autreCopie(classeur(), injectee);
        QCOMPARE(reponse(*refusee), QStringLiteral("occupé\t%1\t").arg(cetteCopie()));
        QVERIFY(refusee->waitForFinished(10000));
        ici.liberer();

        const auto copie = autreCopie(classeur(), injectee);
        QCOMPARE(reponse(*copie), QStringLiteral("tenu"));
        const bool interrompue = erreur == QStringLiteral("EINTR");
        QCOMPARE(QFileInfo::exists(verrou), interrompue);
        if (!interrompue) {
            QVERIFY(ici.prendre(classeur()));
            copie->write("prendre\n");
            QCOMPARE(reponse(*copie), QStringLiteral("occupé\t%1\t").arg(cetteCopie()));
            ici.liberer();
        }
        copie->closeWriteChannel();
        QVERIFY(copie->waitForFinished(10000));
        QVERIFY(!QFileInfo::exists(verrou));
    }

    // A copy short of its own means cannot read the lock in place (no descriptor left to it, or to
    // the system, no memory) or the system's list of who keeps it locked (one descriptor left to it,
    // taken by the look): that lock may be a live copy's, and it is neither asked about nor touched,
    // after Oui neither; the copy is refused with its own reason, and the holder keeps the workbook.
    // Where no lock stands, the workbook opens without one.
    void manqueDeMoyens_data() {
        QTest::addColumn<QString>("verrou");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("raison");
        const QString libres = QStringLiteral("VOREN_DESCRIPTEURS_LIBRES");
        const QString injectee = QStringLiteral("VOREN_ERREUR_OUVERTURE");
        const QString descripteurs =
            QStringLiteral("ce logiciel a déjà ouvert autant de fichiers que le système le lui permet");
        QTest::newRow("copie vivante, aucun descripteur")
            << QStringLiteral("vivant") << libres << QStringLiteral("0") << descripteurs;
        QTest::newRow("copie vivante, système à court de fichiers")
            << QStringLiteral("vivant") << injectee << QStringLiteral("ENFILE")
            << QStringLiteral("l'ordinateur a déjà ouvert autant de fichiers qu'il le peut");
        QTest::newRow("copie vivante, mémoire épuisée")
            << QStringLiteral("vivant") << injectee << QStringLiteral("ENOMEM")
            << QStringLiteral("la mémoire de l'ordinateur est épuisée");
        QTest::newRow("copie morte, aucun descripteur")
            << QStringLiteral("mort") << libres << QStringLiteral("0") << descripteurs;
        QTest::newRow("copie morte regardée, un descripteur")
            << QStringLiteral("regardé") << libres << QStringLiteral("1") << descripteurs;
        QTest::newRow("aucun verrou, aucun descripteur")
            << QStringLiteral("aucun") << libres << QStringLiteral("0") << QString();
    }
    void manqueDeMoyens() {
        QFETCH(QString, verrou);
        QFETCH(QString, variable);
        QFETCH(QString, valeur);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        const QString fichier = VerrouClasseur::cheminVerrou(classeur);
        VerrouClasseur tenante;
        if (verrou == QStringLiteral("vivant"))
            QVERIFY(tenante.prendre(classeur));
        else if (verrou != QStringLiteral("aucun"))
            QVERIFY(laisserVerrou(classeur, verrouDeCopieMorte()));
        QTemporaryDir signaux;
        std::unique_ptr<QProcess> regard;
        if (verrou == QStringLiteral("regardé")) {
            regard = autreCopie(classeur, {{QStringLiteral("VOREN_PAUSE_VERROU"),
                                            QStringLiteral("regard:") + signaux.path()}});
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signaux.filePath(QStringLiteral("en-pause"))), 10000);
        }
        const QByteArray avant = lireFichier(fichier);
        for (const bool reprise : {false, true}) {
            const auto copie = autreCopie(classeur, {{variable, valeur}}, reprise);
            if (raison.isEmpty()) {
                QCOMPARE(reponse(*copie), QStringLiteral("tenu"));
                copie->closeWriteChannel();
            } else {
                QCOMPARE(reponse(*copie), QStringLiteral("manque\t\t%1").arg(raison));
            }
            QVERIFY(copie->waitForFinished(10000));
            QCOMPARE(QFileInfo::exists(fichier), !raison.isEmpty());
            QCOMPARE(lireFichier(fichier), avant);
        }
        if (regard) {
            QVERIFY(ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray()));
            QCOMPARE(reponse(*regard), QStringLiteral("tenu"));
            regard->closeWriteChannel();
            QVERIFY(regard->waitForFinished(10000));
        }
        if (verrou != QStringLiteral("vivant"))
            return;
        QVERIFY(tenante.prendre(classeur));
        const auto troisieme = autreCopie(classeur, {});
        QCOMPARE(reponse(*troisieme), QStringLiteral("occupé\t%1\t").arg(cetteCopie()));
        QVERIFY(troisieme->waitForFinished(10000));
    }

    // A copy stopped, or slowed by its medium, while it looks at the lock another copy has just made,
    // before that one could lock it, holds nothing: after 2 s the maker asks, naming the copy that
    // looks, instead of being refused in its name. Only the copy that keeps a lock file locked may
    // remove it: the lock just made stays as it was made, and Oui is refused in the looker's name
    // while it keeps it locked; let go, the looker takes the workbook, and the others are refused by
    // its name.
    void regardSurVerrouNeuf() {
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        QTemporaryDir pauseFaiseuse;
        QTemporaryDir pauseRegard;
        const auto faiseuse = autreCopie(classeur, {{QStringLiteral("VOREN_PAUSE_VERROU"),
                                                     QStringLiteral("creation:") + pauseFaiseuse.path()}});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pauseFaiseuse.filePath(QStringLiteral("en-pause"))),
                                 10000);
        const auto regard = autreCopie(classeur, {{QStringLiteral("VOREN_PAUSE_VERROU"),
                                                   QStringLiteral("regard:") + pauseRegard.path()}});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pauseRegard.filePath(QStringLiteral("en-pause"))), 10000);
        QVERIFY(ecrireFichier(pauseFaiseuse.filePath(QStringLiteral("reprise")), QByteArray()));
        const QString question = reponse(*faiseuse);
        QVERIFY2(question.startsWith(
                     QStringLiteral("question\tordinateur inconnu, processus inconnu, depuis le ")) &&
                     question.endsWith(QLatin1Char('\t') + raisonEnCours(copieNommee(*regard), "examine")),
                 qPrintable(question));
        QVERIFY(faiseuse->waitForFinished(10000));
        const QString verrou = VerrouClasseur::cheminVerrou(classeur);
        QVERIFY(QFileInfo::exists(verrou));
        QCOMPARE(lireFichier(verrou), QByteArray());
        VerrouClasseur ici;
        VerrouClasseur::Refus refus;
        QVERIFY(!ici.reprendre(classeur, &refus));
        QCOMPARE(std::pair(refus.genre, refus.detenteur),
                 std::pair(VerrouClasseur::Refus::Occupe, copieNommee(*regard)));
        QVERIFY(ecrireFichier(pauseRegard.filePath(QStringLiteral("reprise")), QByteArray()));
        QCOMPARE(reponse(*regard), QStringLiteral("tenu"));
        QString detenteur;
        QVERIFY(!ici.prendre(classeur, &detenteur));
        QCOMPARE(detenteur, copieNommee(*regard));
        regard->closeWriteChannel();
        QVERIFY(regard->waitForFinished(10000));
        QVERIFY(!QFileInfo::exists(verrou));
    }

    // A maker, a look and a third copy, each held up at the steps where they may interleave (a
    // scheduler, a slow medium, a copy stopped): at no time do two copies hold the workbook, and the
    // one that holds it at the end is the one the others were told of. Each row is a script: "lancer
    // X[+] [moments]" starts copy X (with +, as after Oui), held up at those moments in turn; "reprendre
    // X" lets it go on from the moment it is held at, if it got there. Each step waits for the copy's
    // next moment, answer or end.
    void entrelacements_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QStringList>("etapes");
        QTest::addColumn<QStringList>("attendues");
        QTest::addColumn<QString>("detenteur");
        const QByteArray morte = verrouDeCopieMorte();
        QTest::newRow("faiseuse retenue avant de retirer son verrou neuf regardé, puis une troisième copie")
            << QByteArray() << QStringList{"lancer M creation,suppression",
                                           "lancer L regard",
                                           "reprendre M",
                                           "reprendre L",
                                           "reprendre M",
                                           "lancer T"}
            << QStringList{"L tenu", "M question", "T occupé L"} << QStringLiteral("L");
        QTest::newRow("faiseuse retenue avant de retirer son verrou neuf regardé, avec Oui")
            << QByteArray()
            << QStringList{"lancer M+ creation,suppression", "lancer L regard", "reprendre M", "reprendre L",
                           "reprendre M"}
            << QStringList{"L tenu", "M occupé L"} << QStringLiteral("L");
        QTest::newRow("faiseuse avec Oui, regard retenu dans son retrait du verrou neuf vide")
            << QByteArray()
            << QStringList{"lancer M+ creation", "lancer L suppression", "reprendre M", "reprendre L"}
            << QStringList{"L tenu", "M occupé L"} << QStringLiteral("L");
        QTest::newRow("regard retenu sur le verrou d'une copie morte, troisième copie avec Oui retenue")
            << morte << QStringList{"lancer L regard", "lancer T+ suppression", "reprendre L", "reprendre T"}
            << QStringList{"L tenu", "T occupé L"} << QStringLiteral("L");
        QTest::newRow("regard retenu dans son retrait du verrou d'une copie morte, troisième copie avec Oui")
            << morte << QStringList{"lancer L suppression", "lancer T+", "reprendre L"}
            << QStringList{"L tenu", "T occupé L"} << QStringLiteral("L");
        QTest::newRow("faiseuse retenue en écrivant son verrou, troisième copie avec Oui")
            << QByteArray() << QStringList{"lancer M ecriture", "lancer T+", "reprendre M"}
            << QStringList{"M tenu", "T occupé M"} << QStringLiteral("M");
    }
    void entrelacements() {
        QFETCH(QByteArray, contenu);
        QFETCH(QStringList, etapes);
        QFETCH(QStringList, attendues);
        QFETCH(QString, detenteur);
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        if (!contenu.isNull())
            QVERIFY(laisserVerrou(classeur, contenu));
        std::map<QString, CopieRetenue> copies;
        const auto fin = qScopeGuard([&copies] {
            for (auto& [nom, copie] : copies)
                lacher(copie);
        });
        QStringList dites;
        for (const QString& etape : etapes) {
            const QStringList mots = etape.split(QLatin1Char(' '));
            const QString nom = mots.value(1).left(1);
            CopieRetenue& copie = copies[nom];
            if (mots.value(0) == QStringLiteral("lancer")) {
                copie.signaux = std::make_unique<QTemporaryDir>();
                QMap<QString, QString> variables;
                if (mots.size() > 2)
                    variables.insert(QStringLiteral("VOREN_PAUSE_VERROU"),
                                     mots.value(2) + QLatin1Char(':') + copie.signaux->path());
                copie.processus = autreCopie(classeur, variables, mots.value(1).endsWith(QLatin1Char('+')));
            } else if (copie.pauses > copie.reprises) {
                QVERIFY(ecrireFichier(signalDe(copie, "reprise", ++copie.reprises), QByteArray()));
            } else {
                continue;
            }
            QVERIFY2(attendreSuivant(copie), qPrintable(etape));
            // Every answer given so far; two copies that each hold the workbook are two holders.
            for (auto& [autre, tenue] : copies)
                while (tenue.processus->canReadLine()) {
                    tenue.derniere = dite(QString::fromUtf8(tenue.processus->readLine()).chopped(1), copies);
                    dites << autre + QLatin1Char(' ') + tenue.derniere;
                }
            QStringList tenants;
            for (const auto& [autre, tenue] : copies)
                if (tenue.derniere == QStringLiteral("tenu"))
                    tenants << autre;
            QVERIFY2(tenants.size() <= 1, qPrintable(etape + QStringLiteral(" : ") + tenants.join(u',')));
        }
        dites.sort();
        QCOMPARE(dites, attendues);
        // Before a save, the holder still holds it; the others, and this copy, are refused by its name.
        CopieRetenue& tenante = copies[detenteur];
        tenante.processus->write("prendre\n");
        QCOMPARE(reponse(*tenante.processus), QStringLiteral("tenu"));
        QString nomme;
        QVERIFY(!VerrouClasseur().prendre(classeur, &nomme));
        QCOMPARE(nomme, copieNommee(*tenante.processus));
    }

    // A copy held up between its opening of the lock in place and its lock (flock) of it, while the
    // holder lets the workbook go, locks a file that is no longer anyone's lock: it looks again and
    // takes the workbook, or is refused by the name of the copy that took it meanwhile, never by the
    // name of the copy that let it go.
    void regardSurVerrouLache_data() {
        QTest::addColumn<bool>("repris");
        QTest::newRow("laissé libre") << false;
        QTest::newRow("repris par une autre copie") << true;
    }
    void regardSurVerrouLache() {
        QFETCH(bool, repris);
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        VerrouClasseur ici;
        QVERIFY(ici.prendre(classeur));
        QTemporaryDir signaux;
        const auto regard = autreCopie(
            classeur, {{QStringLiteral("VOREN_PAUSE_VERROU"), QStringLiteral("existant:") + signaux.path()}});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signaux.filePath(QStringLiteral("en-pause"))), 10000);
        ici.liberer();
        std::unique_ptr<QProcess> autre;
        if (repris) {
            autre = autreCopie(classeur, {});
            QCOMPARE(reponse(*autre), QStringLiteral("tenu"));
        }
        QVERIFY(ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray()));
        QCOMPARE(reponse(*regard),
                 repris ? QStringLiteral("occupé\t%1\t").arg(copieNommee(*autre)) : QStringLiteral("tenu"));
        QString detenteur;
        QVERIFY(!ici.prendre(classeur, &detenteur));
        QCOMPARE(detenteur, copieNommee(repris ? *autre : *regard));
        for (QProcess* copie : {regard.get(), autre.get()})
            if (copie) {
                copie->closeWriteChannel();
                QVERIFY(copie->waitForFinished(10000));
            }
    }

    // A copy stopped, or slowed by its medium, while it looks at a lock (it locks that file for a
    // moment) holds nothing: after 2 s the others ask, naming that copy, instead of refusing in the
    // name of the copy the file names (a dead one, another computer's). Let go, it judges that
    // lock as any copy.
    void regardArrete_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("detenteur");
        QTest::addColumn<QString>("ensuite");
        const QByteArray morte = verrouDeCopieMorte();
        const QString ailleurs = QStringLiteral(
            "ordinateur portable-salle, processus voren n° 4242, depuis le 12/12/2026 à 18h30");
        QTest::newRow("copie morte") << morte << copieDuVerrou(morte) << QStringLiteral("tenu");
        QTest::newRow("autre ordinateur")
            << verrouAutreOrdinateur() << ailleurs << QStringLiteral("question\t%1\t").arg(ailleurs);
    }
    void regardArrete() {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, detenteur);
        QFETCH(QString, ensuite);
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        QVERIFY(laisserVerrou(classeur, contenu));
        QTemporaryDir signaux;
        const auto arretee = autreCopie(
            classeur, {{QStringLiteral("VOREN_PAUSE_VERROU"), QStringLiteral("regard:") + signaux.path()}});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signaux.filePath(QStringLiteral("en-pause"))), 10000);
        VerrouClasseur::Refus refus;
        QVERIFY(!VerrouClasseur().prendre(classeur, &refus));
        QCOMPARE(refus.genre, VerrouClasseur::Refus::Question);
        QCOMPARE(std::pair(refus.detenteur, refus.raison),
                 std::pair(detenteur, raisonEnCours(copieNommee(*arretee), "examine")));
        QVERIFY(ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray()));
        QCOMPARE(reponse(*arretee), ensuite);
        arretee->closeWriteChannel();
        QVERIFY(arretee->waitForFinished(10000));
    }

    // Without flock, a removal of a dead copy's lock that another live copy has under way (stopped
    // in it, or its removal's file left with a number that now belongs to a live copy) is waited
    // for 2 s, not 40, then asked about, naming that copy; Oui goes past it. The copy stopped, let
    // go, ends its removal and takes the workbook.
    void sansFlockRetraitEnCours_data() {
        QTest::addColumn<bool>("arretee");
        QTest::newRow("copie arrêtée dans son retrait") << true;
        QTest::newRow("retrait laissé, numéro d'une copie vivante") << false;
    }
    void sansFlockRetraitEnCours() {
        QFETCH(bool, arretee);
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        const QByteArray morte = verrouDeCopieMorte();
        QVERIFY(laisserVerrou(classeur, morte));
        QTemporaryDir signaux;
        std::unique_ptr<QProcess> auTravail;
        QString travail = cetteCopie();
        if (arretee) {
            QMap<QString, QString> retenue = m_sansFlock;
            retenue.insert(QStringLiteral("VOREN_PAUSE_VERROU"),
                           QStringLiteral("suppression:") + signaux.path());
            auTravail = autreCopie(classeur, retenue);
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signaux.filePath(QStringLiteral("en-pause"))), 10000);
            travail = copieNommee(*auTravail);
        } else {
            const QByteArray programme =
                QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
            QVERIFY(ecrireFichier(VerrouClasseur::cheminRetrait(classeur),
                                  verrouDeCeProcessus(programme, QSysInfo::bootUniqueId())));
        }
        QElapsedTimer attente;
        attente.start();
        const auto seconde = autreCopie(classeur, m_sansFlock);
        QCOMPARE(
            reponse(*seconde),
            QStringLiteral("question\t%1\t%2").arg(copieDuVerrou(morte), raisonEnCours(travail, "supprime")));
        QVERIFY2(attente.elapsed() < 10000, qPrintable(QString::number(attente.elapsed())));
        QVERIFY(seconde->waitForFinished(10000));
        const auto prenante = arretee ? std::move(auTravail) : autreCopie(classeur, m_sansFlock, true);
        if (arretee)
            QVERIFY(ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray()));
        QCOMPARE(reponse(*prenante), QStringLiteral("tenu"));
        QCOMPARE(lignesDe(lireFichier(VerrouClasseur::cheminVerrou(classeur))).value(0),
                 QByteArray::number(prenante->processId()));
        prenante->closeWriteChannel();
        QVERIFY(prenante->waitForFinished(10000));
    }

    // A copy killed and not yet reaped by its parent (a zombie) holds nothing: its files are
    // closed, its lock gone. The lock file it left, which names its process, is a dead copy's.
    void copieZombie() {
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        int entree[2];
        int sortie[2];
        QVERIFY(::pipe(entree) == 0 && ::pipe(sortie) == 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, entree[0], 0);
        posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
        for (const int fd : {entree[0], entree[1], sortie[0], sortie[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        QByteArray programme(TENIR_CLASSEUR);
        QByteArray chemin = QFile::encodeName(classeur);
        char* arguments[] = {programme.data(), chemin.data(), nullptr};
        pid_t copie = 0;
        const int lance = ::posix_spawn(&copie, programme.constData(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(entree[0]);
        ::close(sortie[1]);
        QCOMPARE(lance, 0);
        char lu[5] = {};
        QCOMPARE(::read(sortie[0], lu, sizeof lu), ssize_t(sizeof lu));
        QCOMPARE(QByteArray(lu, sizeof lu), QByteArray("tenu\n"));
        QVERIFY(::kill(copie, SIGKILL) == 0);
        const auto zombie = [copie] {
            const QByteArray etat = lireFichier(QStringLiteral("/proc/%1/stat").arg(copie));
            return etat.mid(etat.lastIndexOf(')') + 2, 1) == "Z";
        };
        QTRY_VERIFY_WITH_TIMEOUT(zombie(), 10000);
        VerrouClasseur ici;
        const bool pris = ici.prendre(classeur);
        ::waitpid(copie, nullptr, 0);
        ::close(entree[1]);
        ::close(sortie[0]);
        QVERIFY(pris);
        QCOMPARE(lignesDe(lireFichier(VerrouClasseur::cheminVerrou(classeur))).value(0),
                 QByteArray::number(QCoreApplication::applicationPid()));
    }

    // Without flock, a copy whose program file was renamed after it started is still that copy,
    // by the name it was started under: the others are refused by its name, never let in.
    void sansFlockProgrammeRenomme() {
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        const QString programme = dossier.filePath(QStringLiteral("voren"));
        QVERIFY(QFile::copy(QStringLiteral(TENIR_CLASSEUR), programme));
        const auto tenante = autreCopie(classeur, m_sansFlock, false, programme);
        QCOMPARE(reponse(*tenante), QStringLiteral("tenu"));
        QVERIFY(QFile::rename(programme, dossier.filePath(QStringLiteral("voren-ancien"))));
        const auto seconde = autreCopie(classeur, m_sansFlock);
        QCOMPARE(reponse(*seconde), QStringLiteral("occupé\tordinateur %1, processus voren n° %2\t")
                                        .arg(QSysInfo::machineHostName())
                                        .arg(tenante->processId()));
        QVERIFY(seconde->waitForFinished(10000));
        tenante->closeWriteChannel();
        QVERIFY(tenante->waitForFinished(10000));
    }

    // Two spellings of one workbook's name that its folder's file system opens as one file (a USB
    // key's driver that ignores case or takes short names, stood in for by a name that opens the
    // file and that the folder does not list): one lock, named after the name listed.
    void deuxOrthographes() {
        const QString liste = m_dossier.filePath(QStringLiteral("journee.ren"));
        const QString autre = m_dossier.filePath(QStringLiteral("JOURNEE.REN"));
        QVERIFY(ecrireFichier(liste, "classeur"));
        QVERIFY(::link(QFile::encodeName(liste).constData(), QFile::encodeName(autre).constData()) == 0);
        VerrouClasseur ici;
        QVERIFY(ici.prendre(liste));
        const auto copie =
            autreCopie(autre, {{QStringLiteral("VOREN_NOM_CACHE"), QStringLiteral("JOURNEE.REN")}});
        QCOMPARE(reponse(*copie), QStringLiteral("occupé\t%1\t").arg(cetteCopie()));
        QVERIFY(copie->waitForFinished(10000));
    }

    // One holder by any path, before and after the file a save writes exists: a first copy takes the
    // workbook by a path through links (a linked folder, then a link with ".." to a file not there
    // yet; a short link to a name of 254 bytes, whose lock's name must be cut to fit), another copy
    // by the file's own path and a third by the first copy's path are refused in its name, before
    // and after its save makes the file; once it lets go, one copy by the file's path holds it.
    void unDetenteurParTousLesChemins_data() {
        QTest::addColumn<QStringList>("disposition");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("linked folder, link with .. to a file not there yet")
            << QStringList{"x/real/", "x/archives/", "a/ld -> ../x/real", "x/real/l.ren -> ../archives/j.ren"}
            << "a/ld/l.ren"
            << "x/archives/j.ren";
        const QString long254 = QString(250, QLatin1Char('n')) + QStringLiteral(".ren");
        QTest::newRow("short link to a 254-byte name")
            << QStringList{long254 + QStringLiteral("=classeur"), QStringLiteral("l.ren -> ") + long254}
            << "l.ren" << long254;
    }
    void unDetenteurParTousLesChemins() {
        QFETCH(QStringList, disposition);
        QFETCH(QString, premier);
        QFETCH(QString, fichier);
        QTemporaryDir racine;
        const QDir dossier(racine.path());
        QVERIFY(DispositionFichiers().disposer(dossier, disposition));
        premier = dossier.filePath(premier);
        fichier = dossier.filePath(fichier);
        const auto premiere = autreCopie(premier, {});
        QCOMPARE(reponse(*premiere), QStringLiteral("tenu"));
        const QString refus = QStringLiteral("occupé\t%1\t").arg(copieNommee(*premiere));
        const auto refusees = [&] {
            for (const QString& chemin : {fichier, premier}) {
                const auto autre = autreCopie(chemin, {});
                QCOMPARE(reponse(*autre), refus);
                QVERIFY(autre->waitForFinished(10000));
            }
        };
        refusees();
        // Its save.
        QVERIFY(enregistrerFichierAtomique(premier, "classeur enregistré"));
        QCOMPARE(lireFichier(fichier), QByteArray("classeur enregistré"));
        refusees();
        premiere->write("prendre\n");
        QCOMPARE(reponse(*premiere), QStringLiteral("tenu"));
        const QString verrou = VerrouClasseur::cheminVerrou(fichier);
        QCOMPARE(VerrouClasseur::cheminVerrou(premier), verrou);
        QCOMPARE(QFileInfo(verrou).absolutePath(), QFileInfo(fichier).canonicalPath());
        QVERIFY(QFileInfo(verrou).isFile());

        premiere->closeWriteChannel();
        QVERIFY(premiere->waitForFinished(10000));
        const auto suivante = autreCopie(fichier, {});
        QCOMPARE(reponse(*suivante), QStringLiteral("tenu"));
        QString detenteur;
        QVERIFY(!VerrouClasseur().prendre(premier, &detenteur));
        QCOMPARE(detenteur, copieNommee(*suivante));
        suivante->closeWriteChannel();
        QVERIFY(suivante->waitForFinished(10000));
    }

    // A lock's name fits the file system whatever the workbook's name: ".<name>.verrou" while that
    // fits, else cut, with a digest of the whole name, so that two long names that differ only at
    // their end get two locks, each held by its own copy.
    void nomDuVerrou_data() {
        QTest::addColumn<QString>("debut");
        QTest::addColumn<bool>("entier");
        QTest::newRow("247 bytes") << QString(242, QLatin1Char('n')) << true;
        QTest::newRow("248 bytes") << QString(243, QLatin1Char('n')) << false;
        QTest::newRow("255 bytes") << QString(250, QLatin1Char('n')) << false;
        // The cut falls inside an "é".
        QTest::newRow("255 bytes, accents") << QString(125, QChar(u'é')) << false;
    }
    void nomDuVerrou() {
        QFETCH(QString, debut);
        QFETCH(bool, entier);
        QTemporaryDir dossier;
        const QString un = dossier.filePath(debut + QStringLiteral("1.ren"));
        const QString deux = dossier.filePath(debut + QStringLiteral("2.ren"));
        for (const QString& classeur : {un, deux}) {
            const QString nom = QFileInfo(VerrouClasseur::cheminVerrou(classeur)).fileName();
            QVERIFY(QFile::encodeName(nom).size() <= 255);
            QVERIFY(VerrouClasseur::estFichierVerrou(nom));
            QCOMPARE(nom == QStringLiteral(".%1.verrou").arg(QFileInfo(classeur).fileName()), entier);
        }
        VerrouClasseur premier;
        VerrouClasseur second;
        QVERIFY(premier.prendre(un));
        QVERIFY(second.prendre(deux));
        QVERIFY(QFileInfo(VerrouClasseur::cheminVerrou(un)).isFile());
        QVERIFY(QFileInfo(VerrouClasseur::cheminVerrou(deux)).isFile());
        QVERIFY(!VerrouClasseur().libre(un));
        QVERIFY(!VerrouClasseur().libre(deux));
    }

    // Two copies that open a workbook at the same time, on a dead copy's lock: the one that meets
    // the other's look (its lock of the file for a moment, held up here by the stand-in scheduler)
    // waits for it instead of refusing in the name of the dead copy. Whichever gets the workbook,
    // the other is refused, naming it.
    void regardsSimultanes() {
        QVERIFY(laisserVerrou(classeur(), verrouDeCopieMorte()));
        QTemporaryDir signaux;
        const auto autre = autreCopie(
            classeur(), {{QStringLiteral("VOREN_PAUSE_VERROU"), QStringLiteral("regard:") + signaux.path()}});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signaux.filePath(QStringLiteral("en-pause"))), 10000);
        std::thread reprise([&signaux] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray());
        });
        VerrouClasseur ici;
        QString detenteur;
        const bool pris = ici.prendre(classeur(), &detenteur);
        reprise.join();
        const QString reponseAutre = reponse(*autre);
        if (pris)
            QCOMPARE(reponseAutre, QStringLiteral("occupé\t%1\t").arg(cetteCopie()));
        else
            QCOMPARE(std::pair(reponseAutre, detenteur),
                     std::pair(QStringLiteral("tenu"), copieNommee(*autre)));
        autre->closeWriteChannel();
        QVERIFY(autre->waitForFinished(10000));
    }

    // A copy that opened a workbook without a lock (none could be written: a full medium, stood in
    // for) takes it before it writes: when another copy has taken it meanwhile, it is refused by
    // that copy's name (the save then writes nothing); else it takes it, and refuses the others.
    void sansVerrouPuisEcriture_data() {
        QTest::addColumn<bool>("autreDAbord");
        QTest::newRow("une autre copie l'a pris") << true;
        QTest::newRow("place libérée") << false;
    }
    void sansVerrouPuisEcriture() {
        QFETCH(bool, autreDAbord);
        QTemporaryDir signaux;
        const QString plein = signaux.filePath(QStringLiteral("plein"));
        QVERIFY(ecrireFichier(plein, QByteArray()));
        const auto copie = autreCopie(classeur(), {{QStringLiteral("VOREN_PLEIN"), plein}});
        QCOMPARE(reponse(*copie), QStringLiteral("tenu"));
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        QVERIFY(!QFileInfo::exists(verrou));
        QVERIFY(QFile::remove(plein));
        VerrouClasseur ici;
        if (autreDAbord)
            QVERIFY(ici.prendre(classeur()));
        copie->write("prendre\n");
        if (autreDAbord) {
            QCOMPARE(reponse(*copie), QStringLiteral("occupé\t%1\t").arg(cetteCopie()));
            QVERIFY(ici.tient(classeur()));
        } else {
            QCOMPARE(reponse(*copie), QStringLiteral("tenu"));
            QString detenteur;
            QVERIFY(!ici.prendre(classeur(), &detenteur));
            QCOMPARE(detenteur, copieNommee(*copie));
        }
        copie->closeWriteChannel();
        QVERIFY(copie->waitForFinished(10000));
    }

    // A full medium (a small memory file system filled up, mounted in a namespace of the child's
    // own) with a lock left there: the workbook opens, with a lock where one can be written and
    // without one otherwise, and nothing is left beside it; without flock an empty lock is asked
    // about as anywhere.
    void supportPlein_data() {
        QTest::addColumn<bool>("sansFlock");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("question");
        for (const bool sansFlock : {false, true}) {
            const char* mode = sansFlock ? "sans flock" : "flock";
            QTest::addRow("%s, aucun verrou", mode) << sansFlock << QByteArray() << false;
            QTest::addRow("%s, vide", mode) << sansFlock << QByteArray("") << sansFlock;
            QTest::addRow("%s, copie morte", mode) << sansFlock << verrouDeCopieMorte() << false;
        }
    }
    void supportPlein() {
        QFETCH(bool, sansFlock);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, question);
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("no unshare here: a full medium cannot be made without root's mounts");
        QTemporaryDir cle;
        QTemporaryDir preparation;
        const QString verrou = preparation.filePath(QStringLiteral("verrou"));
        if (!contenu.isNull())
            QVERIFY(ecrireFichier(verrou, contenu));
        QProcess copie;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("VOREN_PRECHARGE"), QStringLiteral(VOREN_PAUSE_VERROU));
        if (sansFlock)
            environnement.insert(QStringLiteral("VOREN_SANS_FLOCK"), QStringLiteral("1"));
        copie.setProcessEnvironment(environnement);
        // Mounted, the workbook and the lock put there, filled up; the copy run; then what is left.
        copie.start(unshare, {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                              QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 3\n"
                                             "printf classeur > \"$0/classeur.ren\"\n"
                                             "[ ! -e \"$1\" ] || cp \"$1\" \"$0/.classeur.ren.verrou\"\n"
                                             "dd if=/dev/zero of=\"$0/plein\" bs=1024 2>/dev/null\n"
                                             "LD_PRELOAD=\"$VOREN_PRECHARGE\" \"$2\" \"$0/classeur.ren\"\n"
                                             "ls -A \"$0\""),
                              cle.path(), verrou, QStringLiteral(TENIR_CLASSEUR)});
        if (!copie.waitForReadyRead(20000)) {
            QVERIFY(copie.waitForFinished(10000));
            const QByteArray erreurs = copie.readAllStandardError();
            if (copie.exitCode() == 3 || erreurs.startsWith("unshare:"))
                QSKIP("this sandbox cannot mount a memory file system in a namespace of its own");
            QFAIL(erreurs.constData());
        }
        const QString premiere = reponse(copie);
        QVERIFY2(question ? premiere.startsWith(QStringLiteral("question\t"))
                          : premiere == QStringLiteral("tenu"),
                 qPrintable(premiere));
        copie.closeWriteChannel();
        QVERIFY(copie.waitForFinished(20000));
        QStringList laisses =
            QString::fromUtf8(copie.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        laisses.sort();
        QStringList attendus{QStringLiteral("classeur.ren"), QStringLiteral("plein")};
        if (question)
            attendus.prepend(QStringLiteral(".classeur.ren.verrou"));
        QCOMPARE(laisses, attendus);
    }

    // Another user's lock, seen by a copy of a user with no rights over it (a user namespace of
    // the child's own, whose root has no rights over it): one that cannot be read is held while a live copy
    // keeps it locked (named as the system lists that lock), else asked about with the reason, and Oui takes
    // it over; a dead copy's in a shared folder with the sticky bit, which cannot be removed, is asked about,
    // and Oui opens the workbook without a lock, that lock left as it is.
    void verrouDAutreUtilisateur_data() {
        QTest::addColumn<bool>("partage");
        QTest::addColumn<bool>("tenu");
        QTest::addColumn<QString>("raison");
        QTest::newRow("illisible") << false << false
                                   << QStringLiteral("son fichier de verrou ne peut pas être lu");
        QTest::newRow("illisible, tenu") << false << true << QString();
        QTest::newRow("dossier partagé")
            << true << false
            << QStringLiteral(
                   "l'exemplaire qui l'avait ouvert est fermé, mais son fichier de verrou ne peut "
                   "pas être supprimé ; le classeur sera ouvert sans verrou, et un autre exemplaire "
                   "pourra l'ouvrir aussi");
    }
    void verrouDAutreUtilisateur() {
        QFETCH(bool, partage);
        QFETCH(bool, tenu);
        QFETCH(QString, raison);
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty() || ::geteuid() != 0)
            QSKIP("a file of another user needs root here, and a user without rights over it unshare");
        QTemporaryDir racine;
        const QString dossier = racine.filePath(QStringLiteral("partage"));
        QVERIFY(QDir().mkdir(dossier));
        const QString classeur = dossier + QStringLiteral("/classeur.ren");
        QVERIFY(ecrireFichier(classeur, "classeur"));
        const QByteArray verrou = QFile::encodeName(VerrouClasseur::cheminVerrou(classeur));
        constexpr uid_t k_autre = 65534;
        std::unique_ptr<QProcess> tenante;
        const QByteArray morte = tenu ? QByteArray() : verrouDeCopieMorte();
        if (tenu) {
            tenante = autreCopie(classeur, {});
            QCOMPARE(reponse(*tenante), QStringLiteral("tenu"));
        } else {
            QVERIFY(laisserVerrou(classeur, morte));
        }
        QVERIFY(::chown(verrou.constData(), k_autre, k_autre) == 0);
        QVERIFY(::chmod(verrou.constData(), partage ? 0644 : 0600) == 0);
        if (partage) {
            QVERIFY(::chown(QFile::encodeName(dossier).constData(), k_autre, k_autre) == 0);
            QVERIFY(::chmod(QFile::encodeName(dossier).constData(), 01777) == 0);
        }
        const auto sansDroits = [&](const QStringList& arguments) {
            auto copie = std::make_unique<QProcess>();
            copie->start(unshare,
                         QStringList{QStringLiteral("--map-root-user"), QStringLiteral(TENIR_CLASSEUR)} +
                             arguments);
            return copie;
        };
        const auto copie = sansDroits({classeur});
        const QString premiere = reponse(*copie);
        QVERIFY(copie->waitForFinished(10000));
        if (tenu) {
            QCOMPARE(premiere, QStringLiteral("occupé\t%1\t").arg(copieNommee(*tenante)));
            tenante->closeWriteChannel();
            QVERIFY(tenante->waitForFinished(10000));
            return;
        }
        const QString detenteur =
            partage
                ? QStringLiteral("ordinateur %1, processus %2 n° %3")
                      .arg(QSysInfo::machineHostName(), QFileInfo(QStringLiteral(TENIR_CLASSEUR)).fileName(),
                           QString::fromUtf8(morte.split('\n').value(0)))
                : QStringLiteral("ordinateur inconnu, processus inconnu, depuis le 12/12/2026 à 18h30");
        QCOMPARE(premiere, QStringLiteral("question\t%1\t%2").arg(detenteur, raison));
        const auto reprise = sansDroits({QStringLiteral("--reprendre"), classeur});
        QCOMPARE(reponse(*reprise), QStringLiteral("tenu"));
        // Taken over, it names that copy; left, it is as it was.
        QCOMPARE(lireFichier(QString::fromUtf8(verrou)).split('\n').value(0) ==
                     QByteArray::number(reprise->processId()),
                 !partage);
        reprise->closeWriteChannel();
        QVERIFY(reprise->waitForFinished(10000));
        QCOMPARE(QFileInfo::exists(QString::fromUtf8(verrou)), partage);
        if (partage)
            QVERIFY(::chmod(QFile::encodeName(dossier).constData(), 0755) == 0 &&
                    ::chown(QFile::encodeName(dossier).constData(), 0, 0) == 0);
    }

    // A workbook on a medium that cannot be written (a USB key mounted read-only, a write-protected
    // card), opened by a copy that sees it so: whatever lock is left there, the workbook opens at
    // once without one, and that lock and the folder are left as they are. A copy that holds the
    // workbook (through a path that can be written) is still refused.
    void supportEnLectureSeule_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("aucun verrou") << QByteArray() << true;
        QTest::newRow("vide") << QByteArray("") << true;
        QTest::newRow("coupé") << QByteArray("4242\nvoren\nporta") << true;
        QTest::newRow("copie morte") << verrouDeCopieMorte() << true;
        QTest::newRow("autre ordinateur") << verrouAutreOrdinateur() << true;
        QTest::newRow("tenu") << QByteArray() << false;
    }
    void supportEnLectureSeule() {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, ouvert);
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        QTemporaryDir cle;
        const QString classeur = cle.filePath(QStringLiteral("classeur.ren"));
        QVERIFY(ecrireFichier(classeur, "classeur"));
        // The folder mounted read-only in a mount namespace of the child's own.
        const auto enLectureSeule = [&](const QStringList& commande) {
            auto copie = std::make_unique<QProcess>();
            copie->start(unshare,
                         QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                     QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                                     QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$@\""),
                                     cle.path()} +
                             commande);
            return copie;
        };
        if (unshare.isEmpty())
            QSKIP("no unshare here: a read-only medium cannot be made without root's mounts");
        {
            const auto essai =
                enLectureSeule({QStringLiteral("sh"), QStringLiteral("-c"),
                                QStringLiteral("! touch \"$0/essai\" 2>/dev/null"), cle.path()});
            if (!essai->waitForFinished(10000) || essai->exitStatus() != QProcess::NormalExit ||
                essai->exitCode() != 0)
                QSKIP("this sandbox cannot mount a folder read-only in a namespace of its own "
                      "(unshare --user --map-root-user --mount, mount --bind -o ro)");
        }
        VerrouClasseur vivante;
        if (!ouvert)
            QVERIFY(vivante.prendre(classeur));
        else if (!contenu.isNull())
            QVERIFY(laisserVerrou(classeur, contenu));
        const auto dossier = [&cle] {
            QMap<QString, QByteArray> fichiers;
            for (const QString& nom : QDir(cle.path()).entryList(QDir::Files | QDir::Hidden))
                fichiers.insert(nom, lireFichier(cle.filePath(nom)));
            return fichiers;
        };
        const QMap<QString, QByteArray> avant = dossier();

        const auto copie = enLectureSeule({QStringLiteral(TENIR_CLASSEUR), classeur});
        if (ouvert) {
            QVERIFY(copie->waitForReadyRead(10000));
            QCOMPARE(copie->readLine(), QByteArray("tenu\n"));
            copie->closeWriteChannel();
        }
        QVERIFY(copie->waitForFinished(10000));
        QCOMPARE(copie->exitCode(), ouvert ? 0 : 1);
        QCOMPARE(dossier(), avant);
        QCOMPARE(vivante.tient(classeur), !ouvert);
    }

    // Something that is no lock of the program's in the lock's place (a folder, a link) is neither
    // taken nor removed: the workbook is refused, and no copy is said to hold it.
    void verrouPasUnFichier_data() {
        QTest::addColumn<bool>("dossier");
        QTest::newRow("dossier") << true;
        QTest::newRow("lien") << false;
    }
    void verrouPasUnFichier() {
        QFETCH(bool, dossier);
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        const QString cible = m_dossier.filePath(QStringLiteral("cible"));
        QVERIFY(ecrireFichier(cible, QByteArray()));
        QVERIFY(dossier ? QDir().mkdir(verrou) : QFile::link(cible, verrou));
        VerrouClasseur ici;
        QVERIFY(VerrouClasseur::verrouPasUnFichier(classeur()));
        QVERIFY(!ici.prendre(classeur()));
        QVERIFY(!ici.libre(classeur()));
        QVERIFY(!aDemander(classeur()));
        QVERIFY(!ici.reprendre(classeur()));
        QVERIFY(QFileInfo(verrou).isSymLink() || QFileInfo(verrou).isDir());
        QVERIFY(dossier ? QDir().rmdir(verrou) : QFile::remove(verrou));
        QVERIFY(!VerrouClasseur::verrouPasUnFichier(classeur()));
        QVERIFY(ici.prendre(classeur()));
    }

    // A lock left by a copy that has ended is taken over; one whose copy still runs is never,
    // however old it is.
    void verrouLaisse() {
        QProcess termine;
        termine.start(QStringLiteral("true"));
        QVERIFY(termine.waitForStarted());
        const qint64 pid = termine.processId();
        QVERIFY(termine.waitForFinished());
        QFile laisse(VerrouClasseur::cheminVerrou(classeur()));
        QVERIFY(laisse.open(QIODevice::WriteOnly));
        laisse.write(QStringLiteral("%1\nvoren\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8());
        laisse.close();
        VerrouClasseur reprise;
        QVERIFY(reprise.prendre(classeur()));
        reprise.liberer();

        VerrouClasseur vivante;
        QVERIFY(vivante.prendre(classeur()));
        QFile ancien(VerrouClasseur::cheminVerrou(classeur()));
        QVERIFY(ancien.open(QIODevice::ReadWrite));
        QVERIFY(
            ancien.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        ancien.close();
        VerrouClasseur seconde;
        QVERIFY(!seconde.prendre(classeur()));
        QVERIFY(!aDemander(classeur()));
        QVERIFY(!seconde.reprendre(classeur()));
        QVERIFY(vivante.tient(classeur()));
    }

    // A lock written by a copy on another computer, as Qt writes it (process number, program,
    // computer name and identifier, boot identifier): never taken by itself, named with its date,
    // taken over on request. Computers are told apart by their identifier when the lock has one,
    // as Qt does: a computer of the same name is another one.
    void autreOrdinateur_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QByteArray>("identifiant");
        QTest::newRow("autre nom") << QStringLiteral("portable-salle")
                                   << QByteArray("0123456789abcdef0123456789abcdef");
        QTest::newRow("même nom") << QSysInfo::machineHostName()
                                  << QByteArray("0123456789abcdef0123456789abcdef");
        QTest::newRow("sans identifiant") << QStringLiteral("portable-salle") << QByteArray();
    }
    void autreOrdinateur() {
        QFETCH(QString, machine);
        QFETCH(QByteArray, identifiant);
        if (machine == QSysInfo::machineHostName() && QSysInfo::machineUniqueId().isEmpty())
            QSKIP("this computer has no identifier: Qt tells computers apart by their names only");
        QVERIFY(identifiant != QSysInfo::machineUniqueId());
        const QDateTime depuis(QDate(2026, 12, 12), QTime(18, 30));
        QFile laisse(VerrouClasseur::cheminVerrou(classeur()));
        QVERIFY(laisse.open(QIODevice::WriteOnly));
        laisse.write(
            "4242\nvoren\n" + machine.toUtf8() + "\n" + identifiant + "\n" +
            (identifiant.isEmpty() ? QByteArray() : QByteArray("6c0ad2b5-2f4b-4a8e-9d43-0e6f1d6a2b11\n")));
        QVERIFY(laisse.flush());
        QVERIFY(laisse.setFileTime(depuis, QFileDevice::FileModificationTime));
        laisse.close();

        VerrouClasseur ici;
        QString detenteur;
        QVERIFY(!ici.prendre(classeur(), &detenteur));
        QCOMPARE(detenteur,
                 QStringLiteral("ordinateur %1, processus voren n° 4242, depuis le 12/12/2026 à 18h30")
                     .arg(machine));
        QVERIFY(aDemander(classeur()));
        QVERIFY(ici.reprendre(classeur()));
        QVERIFY(ici.tient(classeur()));
        QVERIFY(!aDemander(classeur()));
        QVERIFY(!VerrouClasseur().libre(classeur(), &detenteur));
        QCOMPARE(detenteur, cetteCopie());
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The child of fichiersVoisinsGardes: saves "enregistrement coupé" at the path given.
    if (argc == 3 && qstrcmp(argv[1], "--enregistrer") == 0)
        return enregistrerFichierAtomique(QString::fromLocal8Bit(argv[2]), "enregistrement coupé") ? 0 : 1;
    TestVerrouClasseur test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_verrouclasseur.moc"
