// bench_saisie's check of the referee's screen (EcranDeBench::ecranFaux): the sheet recorded afresh,
// each object painted alone as the preview paints it, against what the window shows. The screen as
// the preview paints it passes; a page that lost a text or a line, and a page left as it was before
// the sheet changed, are refused.

#include "Attente.h"
#include "EcranDeBench.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <optional>

namespace {

enum class Faute { Aucune, TexteOmis, TraitOmis, PageAncienne };

// The first object of the page of type that fait() takes; false when there is none.
bool fausserPremier(TApPage& page, TApObjectType type, const std::function<bool(TApBaseObject&)>& fait) {
    for (int i = 0; i < page.Objects().Count(); ++i)
        if (TApBaseObject* objet = page.Objects().Items(i); objet->ObjectType() == type && fait(*objet))
            return true;
    return false;
}

} // namespace

class TestTemoinEcran : public QObject {
    Q_OBJECT

private:
    std::optional<EcranDeBench> m_banc;

    // The page painted again and the painting waited for.
    bool repeindre() {
        m_banc->temoin.recommencer();
        m_banc->APV->PaperImage()->Repaint();
        return attendre([&] { return m_banc->temoin.couvre(m_banc->page()); }, 10000);
    }

private Q_SLOTS:
    void initTestCase() {
        m_banc.emplace(50);
        QCOMPARE(m_banc->montrer(), QString());
        QVERIFY(attendre(
            [&] {
                return m_banc->fenetre.windowHandle()->isExposed() && m_banc->temoin.couvre(m_banc->page());
            },
            10000));
    }
    void cleanupTestCase() { m_banc.reset(); }

    void ecran_data() {
        QTest::addColumn<Faute>("faute");
        QTest::addColumn<QString>("raison");
        QTest::newRow("juste") << Faute::Aucune << QString();
        QTest::newRow("un texte omis") << Faute::TexteOmis << "texts and figures not as painted alone";
        QTest::newRow("un trait omis") << Faute::TraitOmis << "not seen in their pen's colour";
        QTest::newRow("page d'avant le changement")
            << Faute::PageAncienne << "texts and figures not as painted alone";
    }
    void ecran() {
        QFETCH(Faute, faute);
        QFETCH(QString, raison);
        TApPage& page = *m_banc->APV->CurrentPage();
        if (faute == Faute::TexteOmis) {
            QVERIFY(fausserPremier(page, otTextBox, [](TApBaseObject& objet) {
                auto& texte = static_cast<TApBaseTextObject&>(objet);
                if (texte.Text().trimmed().isEmpty())
                    return false;
                texte.setText(QString());
                return true;
            }));
        } else if (faute == Faute::TraitOmis) {
            QVERIFY(fausserPremier(page, otLine, [](TApBaseObject& objet) {
                auto& trait = static_cast<TApLineObject&>(objet);
                TApPen aucun;
                aucun.Assign(*trait.Pen());
                aucun.Color = clNone;
                trait.setPen(aucun);
                return true;
            }));
        } else if (faute == Faute::PageAncienne) {
            // The sheet changes; the screen is not painted again.
            equipesFeuille[0].NOMCLUB = QStringLiteral("Club pongiste de Villeneuve");
        }
        if (faute == Faute::TexteOmis || faute == Faute::TraitOmis)
            QVERIFY(repeindre());
        const QString verdict = m_banc->ecranFaux();
        // The sheet shown again as it is.
        m_banc->services.afficherFeuilleActive();
        QVERIFY(repeindre());
        if (raison.isEmpty())
            QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
        else
            QVERIFY2(verdict.contains(raison), qPrintable(verdict));
    }
};

QTEST_MAIN(TestTemoinEcran)
#include "tst_temoinecran.moc"
