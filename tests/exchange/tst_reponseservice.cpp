#include "DocumentsHostiles.h"
#include "exchange/ReponseService.h"
#include "exchange/ReponsesBases.h"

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
};

QTEST_GUILESS_MAIN(TestReponseService)
#include "tst_reponseservice.moc"
