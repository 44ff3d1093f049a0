#include "DocumentsHostiles.h"
#include "exchange/ReponseService.h"
#include "exchange/ReponsesBases.h"
#include "support/PicMemoire.h"

#include <QStringEncoder>
#include <QTest>

namespace {

// "item:name=value,name=value|item:..." for one comparison per case.
QString enClair(const ReponseService& reponse) {
    QStringList elements;
    for (const ElementReponse& e : reponse.elements) {
        QStringList valeurs;
        for (const auto& [nom, texte] : e.valeurs)
            valeurs << nom + QLatin1Char('=') + texte;
        elements << e.nom + QLatin1Char(':') + valeurs.join(QLatin1Char(','));
    }
    return reponse.racine + QLatin1Char('/') + elements.join(QLatin1Char('|'));
}

// The text in that encoding, after its byte-order mark when marque.
QByteArray encode(const QString& texte, QStringEncoder::Encoding encodage, bool marque) {
    QStringEncoder encodeur(encodage,
                            marque ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encodeur.encode(texte);
}

// The text in UTF-16 (little-endian) after its byte-order mark.
QByteArray utf16(const QString& texte) {
    return encode(texte, QStringEncoder::Utf16LE, true);
}

} // namespace

class TestReponseService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void items_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("items in order")
            << QByteArray("<liste><a><id>1</id><nom>X</nom></a><a><id>2</id></a></liste>")
            << "liste/a:id=1,nom=X|a:id=2";
        QTest::newRow("root without items") << QByteArray("<?xml version=\"1.0\"?><liste/>") << "liste/";
        QTest::newRow("declared ISO-8859-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><l><c><nom>Comit\xe9</nom></c></l>")
            << QStringLiteral("l/c:nom=Comité");
        QTest::newRow("declared ISO-8859-1, sent as Windows-1252")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><l><c><nom>SAINT-\x8cUVRE "
                          "l\x92\xc9TOILE</nom></c></l>")
            << QStringLiteral("l/c:nom=SAINT-ŒUVRE l’ÉTOILE");
        QTest::newRow("entities and spaces kept")
            << QByteArray("<l><c><nom> A &amp; B </nom><vide/></c></l>") << "l/c:nom= A & B ,vide=";
        QTest::newRow("text of nested elements")
            << QByteArray("<l><c><nom>a<b>b</b>c</nom></c></l>") << "l/c:nom=abc";
        QTest::newRow("text beside items ignored")
            << QByteArray("<l>texte<c>x<id>3</id></c></l>") << "l/c:id=3";
        // Each encoding as it declares, ISO-8859-1 and Windows-1252 under all their names as
        // Windows-1252; without a declaration, UTF-8 when it is, else Windows-1252.
        QTest::newRow("declared latin1, sent as Windows-1252")
            << QByteArray("<?xml version=\"1.0\" encoding=\"latin1\"?><l><c><nom>\x8cUVRE</nom></c></l>")
            << QStringLiteral("l/c:nom=ŒUVRE");
        QTest::newRow("declared windows-1252")
            << QByteArray(
                   "<?xml version='1.0' encoding='windows-1252'?><l><c><nom>l\x92\xc9TOILE</nom></c></l>")
            << QStringLiteral("l/c:nom=l’ÉTOILE");
        QTest::newRow("declared UTF8")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF8\"?><l><c><nom>M\xc3\x89NARD</nom></c></l>")
            << QStringLiteral("l/c:nom=MÉNARD");
        QTest::newRow("declared ISO-8859-15")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><l><c><nom>\xbcUVRE "
                          "\xa4</nom></c></l>")
            << QStringLiteral("l/c:nom=ŒUVRE €");
        // UTF-16 and UTF-32 with no byte order named take the one the bytes show, with or
        // without a byte-order mark.
        const auto declare = [](const char* nom) {
            return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><l><c><nom>MÉNARD 😀</nom></c></l>")
                .arg(QLatin1String(nom));
        };
        const QString menard = QStringLiteral("l/c:nom=MÉNARD 😀");
        const struct {
            const char* nom;
            QStringEncoder::Encoding encodage;
            bool marque;
        } ordres[] = {
            {"UTF-16", QStringEncoder::Utf16LE, true},    {"UTF-16", QStringEncoder::Utf16BE, true},
            {"UTF-16", QStringEncoder::Utf16LE, false},   {"UTF-16", QStringEncoder::Utf16BE, false},
            {"utf16", QStringEncoder::Utf16BE, false},    {"UTF-16LE", QStringEncoder::Utf16LE, false},
            {"UTF-16BE", QStringEncoder::Utf16BE, false}, {"UTF-32", QStringEncoder::Utf32BE, false},
            {"UTF-32", QStringEncoder::Utf32LE, true}};
        for (const auto& o : ordres)
            QTest::addRow("declared %s, %s, %s", o.nom, QStringConverter::nameForEncoding(o.encodage),
                          o.marque ? "byte-order mark" : "no byte-order mark")
                << encode(declare(o.nom), o.encodage, o.marque) << menard;
        QTest::newRow("UTF-16 with its byte-order mark alone")
            << utf16(QStringLiteral("<l><c><nom>MÉNARD</nom></c></l>")) << QStringLiteral("l/c:nom=MÉNARD");
        QTest::newRow("undeclared UTF-8")
            << QByteArray("<l><c><nom>M\xc3\x89NARD</nom></c></l>") << QStringLiteral("l/c:nom=MÉNARD");
        QTest::newRow("undeclared Windows-1252")
            << QByteArray("<l><c><nom>M\xc9NARD</nom></c></l>") << QStringLiteral("l/c:nom=MÉNARD");
    }

    void items() {
        QFETCH(QByteArray, document);
        QFETCH(QString, attendu);
        QString raison;
        const std::optional<ReponseService> reponse = lireReponseService(document, &raison);
        QVERIFY2(reponse, qPrintable(raison));
        QCOMPARE(enClair(*reponse), attendu);
    }

    void missingValueReadsEmpty() {
        QString raison;
        const auto reponse = lireReponseService("<l><c><id>4</id><id>5</id></c></l>", &raison);
        QVERIFY(reponse);
        QCOMPARE(reponse->elements.at(0).valeur(QStringLiteral("id")), QStringLiteral("4"));
        QCOMPARE(reponse->elements.at(0).valeur(QStringLiteral("libelle")), QString());
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank") << QByteArray("  \n");
        QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>");
        QTest::newRow("html error page") << QByteArray("<html><body><p>Erreur<br></body></html>");
        QTest::newRow("truncated") << QByteArray("<liste><a><id>1</id></a><a><i");
        QTest::newRow("plain text") << QByteArray("erreur4");
        QTest::newRow("two roots") << QByteArray("<a/><b/>");
        QTest::newRow("undeclared entity") << QByteArray("<l><c><n>&eacute;</n></c></l>");
    }

    void refused() {
        QFETCH(QByteArray, document);
        QString raison;
        QVERIFY(!lireReponseService(document, &raison));
        QVERIFY(raison.startsWith(QStringLiteral("La réponse du serveur ")));
    }

    // An encoding that Qt does not know, or bytes that are not in the one declared: the names would
    // be stored mangled.
    void encodages_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("raison");
        const QString nonValable =
            QStringLiteral("La réponse du serveur n'est pas un document XML valable : %1.");
        QTest::newRow("unknown encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"X-VOREN-7\"?><l><c><nom>A</nom></c></l>")
            << nonValable.arg(QStringLiteral("l'encodage \"X-VOREN-7\" qu'elle déclare n'est pas connu"));
        QTest::newRow("declared US-ASCII, sent as Windows-1252")
            << QByteArray("<?xml version=\"1.0\" encoding=\"US-ASCII\"?><l><c><nom>M\xc9NARD</nom></c></l>")
            << nonValable.arg(QStringLiteral("le texte n'est pas valable en US-ASCII"));
        QTest::newRow("declared UTF8, sent as Windows-1252")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF8\"?><l><c><nom>M\xc9NARD</nom></c></l>")
            << nonValable.arg(QStringLiteral("le texte n'est pas valable en UTF8"));
        // A byte order declared is the one read, whatever the bytes show.
        QTest::newRow("declared UTF-16LE, sent big-endian")
            << encode(QStringLiteral(
                          "<?xml version=\"1.0\" encoding=\"UTF-16LE\"?><l><c><nom>MENARD</nom></c></l>"),
                      QStringEncoder::Utf16BE, false)
            << nonValable.arg(QStringLiteral("le texte n'est pas du XML bien formé (ligne 1, colonne 1)"));
        QTest::newRow("declared UTF-16, sent in 8 bits")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?><l><c><nom>MENARD</nom></c></l>")
            << nonValable.arg(QStringLiteral("le texte n'est pas du XML bien formé (ligne 1, colonne 1)"));
    }

    void encodages() {
        QFETCH(QByteArray, document);
        QFETCH(QString, raison);
        QString lue;
        QVERIFY(!lireReponseService(document, &lue));
        QCOMPARE(lue, raison);
    }

    // A large answer is read a piece at a time: what a piece's end cuts (a character of several
    // bytes, a pair of UTF-16 surrogates, the end of the root before a second one) reads as whole.
    void morceaux_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("attendu"); // empty when refused
        constexpr int morceau = 64 * 1024;
        const QByteArray debut = "<l><c><nom>";
        const QByteArray fin = "</nom></c></l>";
        const auto remplissage = [](qsizetype n) { return QByteArray(n, 'x'); };
        const QByteArray utf8 = debut + remplissage(morceau - 1 - debut.size()) + "\xc3\x89" + fin;
        QTest::newRow("UTF-8 character across two pieces")
            << utf8 << QStringLiteral("l/c:nom=") + QString(morceau - 1 - debut.size(), u'x') + u'É';
        // The byte-order mark and each character before the smiley take two bytes.
        const qsizetype avant = (morceau - 2) / 2 - 1 - debut.size();
        QTest::newRow("UTF-16 surrogate pair across two pieces")
            << utf16(QString::fromLatin1(debut + remplissage(avant)) + QStringLiteral("😀") +
                     QString::fromLatin1(fin))
            << QStringLiteral("l/c:nom=") + QString(avant, u'x') + QStringLiteral("😀");
        // A first half ending a piece is checked against what begins the next.
        QTest::newRow("UTF-16 lone surrogate ending a piece")
            << utf16(QString::fromLatin1(debut + remplissage(avant))) + "\x3d\xd8" +
                   encode(QString::fromLatin1("x" + fin), QStringEncoder::Utf16LE, false)
            << QString();
        const QByteArray racine = "<l>" + remplissage(morceau - 7) + "</l>";
        QTest::newRow("root ending a piece, then a second root") << racine + "<l/>" << QString();
        QTest::newRow("root ending a piece, then a comment") << racine + "\n<!-- fin -->\n"
                                                             << QStringLiteral("l/");
    }

    void morceaux() {
        QFETCH(QByteArray, document);
        QFETCH(QString, attendu);
        QString raison;
        const std::optional<ReponseService> reponse = lireReponseService(document, &raison);
        QCOMPARE(reponse ? enClair(*reponse) : QString(), attendu);
    }

    // Refused at once, with the bounded reader's reason, however much they would grow.
    void hostile_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("raison");
        for (const DocumentHostile& d : documentsHostiles())
            QTest::newRow(d.nom) << d.document << d.raison;
    }

    void hostile() {
        QFETCH(QByteArray, document);
        QFETCH(QString, raison);
        QString lue;
        QVERIFY(!lireReponseService(document, &lue));
        const QString debut =
            QStringLiteral("La réponse du serveur n'est pas un document XML valable : ") + raison;
        QVERIFY2(lue.startsWith(debut), qPrintable(lue));
    }

    // Each kind of answer up to its bounds, refused as too large just past them, whatever it holds.
    void tailles_data() {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("raison"); // empty when accepted
        const auto liste = [](const QByteArray& item, int nombre) {
            return "<liste>" + item.repeated(nombre) + "</liste>";
        };
        const QString elements = QStringLiteral(
            "La réponse du serveur est trop grande : le document contient trop d'éléments (plus de %1).");
        const QByteArray licencie = "<licence><idlicence>7</idlicence></licence>";
        QTest::newRow("service, 10000 items") << "service" << liste("<a/>", 10000) << QString();
        QTest::newRow("service, 10001 items")
            << "service" << liste("<a/>", 10001)
            << QStringLiteral("La réponse du serveur est trop grande : plus de 10000 entrées.");
        QTest::newRow("service, 100001 elements")
            << "service" << liste("<a>" + QByteArray("<v/>").repeated(99999) + "</a>", 1)
            << elements.arg(100000);
        QTest::newRow("clubs, 10001 clubs")
            << "clubs" << liste("<club/>", 10001)
            << QStringLiteral("La réponse du serveur est trop grande : plus de 10000 clubs.");
        QTest::newRow("clubs, 100001 elements")
            << "clubs" << liste("<a>" + QByteArray("<nom/>").repeated(99999) + "</a>", 1)
            << elements.arg(100000);
        QTest::newRow("licences, 100000 licensees") << "licences" << liste(licencie, 100000) << QString();
        QTest::newRow("licences, 100001 licensees")
            << "licences" << liste(licencie, 100001)
            << QStringLiteral("La réponse du serveur est trop grande : plus de 100000 licenciés.");
        QTest::newRow("licences, 2000001 elements")
            << "licences" << liste("<licence>" + QByteArray("<v/>").repeated(1999999) + "</licence>", 1)
            << elements.arg(2000000);
    }

    void tailles() {
        QFETCH(QString, genre);
        QFETCH(QByteArray, document);
        QFETCH(QString, raison);
        QString lue;
        if (genre == QLatin1String("licences")) {
            const ReponseLicences reponse = lireReponseLicences(document);
            QCOMPARE(reponse.etat == ReponseLicences::Etat::Licencies, raison.isEmpty());
            lue = reponse.raison;
        } else if (genre == QLatin1String("clubs")) {
            const ReponseClubs reponse = lireReponseClubs(document);
            QCOMPARE(reponse.etat == ReponseClubs::Etat::Clubs, raison.isEmpty());
            lue = reponse.raison;
        } else {
            QCOMPARE(bool(lireReponseService(document, &lue)), raison.isEmpty());
        }
        QCOMPARE(lue, raison);
    }

    // A licence answer is read a piece at a time and each licensee made as it is read: reading
    // 30,000 (12 MB) costs about twice the answer, the licensees given included, where the answer
    // decoded whole, copied by the XML reader and kept as items cost twelve times.
    void memoireLicences() {
#ifdef SOUS_ASAN
        QSKIP("the sanitizer's own memory would be counted");
#endif
        constexpr int nombre = 30000;
        QByteArray reponse = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<liste>";
        for (int n = 0; n < nombre; ++n)
            reponse += "<licence><idlicence>" + QByteArray::number(400000 + n) + "</idlicence><nom>DUPONT-" +
                       QByteArray::number(n) + "</nom><prenom>J\xe9r\xf4me</prenom><nolicence>" +
                       QByteArray::number(9500000 + n) +
                       "</nolicence><type>T</type><catsportive>S</catsportive><cat>V1</cat><sexe>M</sexe>"
                       "<numclub>08950012</numclub><nomclub>A.S. Saint-Pierre</nomclub>"
                       "<validation>01/09/2024</validation><point>1234</point><natio>F</natio><mutation>"
                       "</mutation><echelon>N</echelon><place>123</place><mensuel>1240.5</mensuel></licence>";
        reponse += "</liste>";
        PicMemoire pic;
        if (!pic.demarrer())
            QSKIP("the peak of the resident memory cannot be set back here");
        const ReponseLicences lue = lireReponseLicences(reponse);
        const qint64 cout = pic.croissance();
        QCOMPARE(lue.licencies.size(), nombre);
        QCOMPARE(lue.licencies.last().valeurs[2], QStringLiteral("Jérôme"));
        QVERIFY2(cout < 3 * reponse.size(),
                 qPrintable(QStringLiteral("%1 bytes for an answer of %2").arg(cout).arg(reponse.size())));
    }
};

QTEST_GUILESS_MAIN(TestReponseService)
#include "tst_reponseservice.moc"
