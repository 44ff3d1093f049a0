#include "SignatureDeTest.h"
#include "data/Classeur.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "support/DialoguesScriptes.h"

#include <QLabel>
#include <QTest>

namespace {

const QString questionEffacer = QStringLiteral("Voulez-vous effacer la signature existante ?");

QColor couleur(const SurfaceSignature* surface, int x, int y) {
    return QColor(surface->image().pixel(x, y));
}

} // namespace

class TestTFsignature : public QObject {
    Q_OBJECT

    std::unique_ptr<FeuilleEtPad> m_feuille;

    SurfaceSignature* ouvrir(int tag) {
        m_feuille->pad->Tag = tag;
        return ouvrirPad(m_feuille->pad.get());
    }

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { m_feuille = std::make_unique<FeuilleEtPad>(); }
    void cleanup() { m_feuille.reset(); }

    // Red until the pointer moves over it, then white; the ink is the 6-pixel polyline through the
    // press point and the positions reported while the button is held, stored cropped as the sheet's
    // captain A signature, and the workbook file written.
    void drawAndStore() {
        SurfaceSignature* surface = ouvrir(2);
        QCOMPARE(m_feuille->pad->windowTitle(), QString("  Signature du Capitaine A"));
        QVERIFY(m_feuille->pad->windowState() & Qt::WindowMaximized);
        QCOMPARE(couleur(surface, 100, 100), QColor(Qt::red));
        souris(surface, QEvent::MouseMove, {100, 100}, Qt::NoButton);
        QCOMPARE(couleur(surface, 100, 100), QColor(Qt::white));
        QVERIFY(!cadreEncre(surface->image()));

        tracer(surface, {{40, 40}, {140, 40}, {140, 90}});
        QCOMPARE(couleur(surface, 90, 40), QColor(Qt::black));
        QCOMPARE(couleur(surface, 140, 65), QColor(Qt::black));
        QCOMPARE(couleur(surface, 90, 65), QColor(Qt::white)); // no line from the last point back
        const QRect cadre = *cadreEncre(surface->image());
        QVERIFY(QRect(35, 35, 111, 61).contains(cadre) && cadre.contains(QRect(39, 39, 103, 53)));

        DialoguesScriptes script;
        m_feuille->pad->BTNfermer->click();
        QCOMPARE(m_feuille->pad->Tag, 0);
        QVERIFY(!m_feuille->pad->isVisible() && !m_feuille->pad->surface());
        QCOMPARE(QImage::fromData(lireSignature(m_feuille->id * 100 + 2), "BMP").size(), cadre.size());
        QVERIFY(QFile::exists(cheminClasseur));
    }

    // Signing again replaces the picture under the same key; a pad left blank over a signature
    // asks before taking it away, and No keeps it.
    void resignAndBlankClose() {
        tracer(ouvrir(30001 + m_feuille->id * 100), {{10, 10}, {50, 10}});
        m_feuille->pad->BTNfermer->click();
        const int id = m_feuille->id * 100 + 30001;
        QVERIFY(lireSignature(id).startsWith("\xff\xd8"));
        tracer(ouvrir(id), {{10, 10}, {10, 80}});
        m_feuille->pad->BTNfermer->click();
        QCOMPARE(data().CDSsignatures->nombreLignes(), 1);
        QCOMPARE(QImage::fromData(lireSignature(id), "JPG").size(), QSize(8, 78));

        DialoguesScriptes script;
        script.attendreMessage(questionEffacer, Reponse::Non);
        ouvrir(id);
        m_feuille->pad->BTNfermer->click();
        QCOMPARE(m_feuille->pad->Tag, 0);
        QVERIFY(signatureExiste(id));

        script.attendreMessage(questionEffacer, Reponse::Oui);
        souris(ouvrir(id), QEvent::MouseMove, {5, 5}, Qt::NoButton); // white, still no ink
        QTest::keyClick(m_feuille->pad.get(), Qt::Key_Escape); // Escape ends the pad like its close button
        QCOMPARE(m_feuille->pad->Tag, -1);
        QVERIFY(!signatureExiste(id));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        ouvrir(id); // nothing to take away: no question
        m_feuille->pad->BTNfermer->click();
        QCOMPARE(m_feuille->pad->Tag, -1);
    }

    void captions_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("legende");
        QTest::newRow("referee") << 1 << "  Signature du Juge Arbitre";
        QTest::newRow("captain X") << 3 << "  Signature du Capitaine X";
        QTest::newRow("under a reserve") << 20003 << "  Signature réclamation ou réserve";
    }
    void captions() {
        QFETCH(int, tag);
        QFETCH(QString, legende);
        ouvrir(tag);
        QCOMPARE(m_feuille->pad->windowTitle(), legende);
        QCOMPARE(m_feuille->pad->PN->text(), QString("Utilisez la totalité de la surface de saisie"));
        m_feuille->pad->BTNfermer->click();
    }
};

QTEST_MAIN(TestTFsignature)
#include "tst_tfsignature.moc"
