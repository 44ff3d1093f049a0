// bench_recto's witness (TemoinPage) against pages painted wrong on purpose, by each of the two
// paintings the benchmark times: the recorded page painted by its own objects and the same page as
// plain QPainter primitives. Each painting's own page passes; a page left white, one all black, one
// whose lines are a pale grey (230) and one whose texts all read "XXXX" are refused; so are lines or
// texts painted pale by a painting that the witness itself takes its objects from, as the benchmark's
// witness takes them from the painting it checks.

#include "PageRecto.h"

#include <QApplication>
#include <QTest>

using namespace recto;

namespace {

enum class Peinture { Enregistree, Directe };
enum class Faute { Aucune, Blanche, Noire, TraitsGris, TextesX, TextesGris };

const QColor k_gris230(230, 230, 230);

// The recorded page with the fault: the lines' and rectangles' pens grey, the texts replaced or their
// fonts grey.
void fausserObjets(TApPage& page, Faute faute) {
    for (int i = 0; i < page.Objects().Count(); ++i) {
        TApBaseObject* objet = page.Objects().Items(i);
        const bool texte = objet->ObjectType() == otText || objet->ObjectType() == otTextBox;
        if (faute == Faute::TraitsGris &&
            (objet->ObjectType() == otLine || objet->ObjectType() == otRectangle)) {
            auto* forme = static_cast<TApSimpleSolidShape*>(objet);
            TApPen gris;
            gris.Assign(*forme->Pen());
            gris.Color = couleurWindows(k_gris230);
            forme->setPen(gris);
        } else if (faute == Faute::TextesX && texte) {
            auto* t = static_cast<TApBaseTextObject*>(objet);
            if (!t->Text().trimmed().isEmpty())
                t->setText(QStringLiteral("XXXX"));
        } else if (faute == Faute::TextesGris && texte) {
            auto* t = static_cast<TApBaseTextObject*>(objet);
            TApFont gris;
            gris.Assign(*t->Font());
            gris.Color = couleurWindows(k_gris230);
            t->setFont(gris);
        }
    }
}

void fausserPrimitives(std::vector<Primitive>& primitives, Faute faute) {
    for (Primitive& primitive : primitives) {
        if (auto* trait = std::get_if<Trait>(&primitive); trait && faute == Faute::TraitsGris)
            trait->stylo.setColor(k_gris230);
        else if (auto* texte = std::get_if<Texte>(&primitive);
                 texte && faute == Faute::TextesX && !texte->texte.trimmed().isEmpty())
            texte->texte = QStringLiteral("XXXX");
        else if (texte && faute == Faute::TextesGris)
            texte->couleur = k_gris230;
    }
}

} // namespace

class TestTemoinRecto : public QObject {
    Q_OBJECT

private:
    TApPageList m_document;
    TApPage* m_page = nullptr;

private Q_SLOTS:
    void initTestCase() {
        remplirFeuilleJouee();
        m_page = enregistrerRecto(m_document);
        QVERIFY(m_page);
    }

    void page_data() {
        QTest::addColumn<Peinture>("peinture");
        QTest::addColumn<Faute>("faute");
        // Whether the witness takes its objects from the faulty painting too.
        QTest::addColumn<bool>("temoinFausse");
        QTest::addColumn<QString>("raison");
        for (const auto& [peinture, nom] :
             {std::pair{Peinture::Enregistree, "enregistrée"}, std::pair{Peinture::Directe, "directe"}}) {
            QTest::addRow("%s, juste", nom) << peinture << Faute::Aucune << false << QString();
            QTest::addRow("%s, restée blanche", nom)
                << peinture << Faute::Blanche << false << "texts and figures not as painted alone";
            QTest::addRow("%s, toute noire", nom)
                << peinture << Faute::Noire << false << "inked where the page is blank";
            QTest::addRow("%s, traits gris 230", nom)
                << peinture << Faute::TraitsGris << false << "not seen in their pen's colour";
            QTest::addRow("%s, textes XXXX", nom)
                << peinture << Faute::TextesX << false << "texts and figures not as painted alone";
            QTest::addRow("%s, traits gris 230, témoin compris", nom)
                << peinture << Faute::TraitsGris << true << "not seen in their pen's colour";
            QTest::addRow("%s, textes gris 230, témoin compris", nom)
                << peinture << Faute::TextesGris << true << "not seen in their font's colour";
        }
    }
    void page() {
        QFETCH(Peinture, peinture);
        QFETCH(Faute, faute);
        QFETCH(bool, temoinFausse);
        QFETCH(QString, raison);
        // What the witness paints each object alone from: the right painting, or the faulty one.
        TApPageList document;
        TApPage* pageTemoin = m_page;
        Primitives primitives = primitivesDeLaPage(*m_page);
        if (temoinFausse) {
            pageTemoin = enregistrerRecto(document);
            QVERIFY(pageTemoin);
            fausserObjets(*pageTemoin, faute);
            fausserPrimitives(primitives.liste, faute);
        }
        TApPageList& documentTemoin = temoinFausse ? document : m_document;
        // The record it holds the image to is always the right one.
        const TemoinPage temoin =
            peinture == Peinture::Enregistree
                ? TemoinPage(*m_page, taillePage(), QTransform(),
                             [&](QPainter& p, int objet) {
                                 peindreObjetSeul(documentTemoin, *pageTemoin, p, objet);
                             })
                : TemoinPage(*m_page, taillePage(), QTransform(),
                             [&](QPainter& p, int objet) { peindrePrimitivesSeules(primitives, p, objet); });
        QImage image(taillePage(), QImage::Format_RGB32);
        image.fill(faute == Faute::Noire ? Qt::black : Qt::white);
        if (faute != Faute::Noire && faute != Faute::Blanche) {
            QPainter peintre(&image);
            if (peinture == Peinture::Enregistree) {
                // Recorded afresh, so that the witness's page keeps its own objects.
                TApPageList peinte;
                TApPage* page = enregistrerRecto(peinte);
                QVERIFY(page);
                fausserObjets(*page, faute);
                page->Draw(peintre, ppp, ppp, 0);
            } else {
                std::vector<Primitive> liste = primitivesDeLaPage(*m_page).liste;
                fausserPrimitives(liste, faute);
                for (const Primitive& primitive : liste)
                    peindrePrimitive(peintre, primitive);
            }
        }
        const QString verdict = temoin.pageFausse(image);
        if (raison.isEmpty())
            QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
        else
            QVERIFY2(verdict.contains(raison), qPrintable(verdict));
    }
};

QTEST_MAIN(TestTemoinRecto)
#include "tst_temoinrecto.moc"
