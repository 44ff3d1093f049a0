// bench_recto's witness (TemoinRecto) against pages painted wrong on purpose, by each of the two
// paintings the benchmark times: the recorded page painted by its own objects and the same page as
// plain QPainter primitives. Each painting's own page passes; a page left white, one all black, one
// whose lines are a pale grey (230) and one whose texts all read "XXXX" are refused.

#include "PageRecto.h"

#include <QApplication>
#include <QTest>

using namespace recto;

namespace {

enum class Peinture { Enregistree, Directe };
enum class Faute { Aucune, Blanche, Noire, TraitsGris, TextesX };

const QColor k_gris230(230, 230, 230);

// The recorded page with the fault: the lines' and rectangles' pens grey, or the texts replaced.
void fausserObjets(TApPage& page, Faute faute) {
    for (int i = 0; i < page.Objects().Count(); ++i) {
        TApBaseObject* objet = page.Objects().Items(i);
        if (faute == Faute::TraitsGris &&
            (objet->ObjectType() == otLine || objet->ObjectType() == otRectangle)) {
            auto* forme = static_cast<TApSimpleSolidShape*>(objet);
            TApPen gris;
            gris.Assign(*forme->Pen());
            gris.Color = TColor(k_gris230.red() | k_gris230.green() << 8 | k_gris230.blue() << 16);
            forme->setPen(gris);
        } else if (faute == Faute::TextesX &&
                   (objet->ObjectType() == otText || objet->ObjectType() == otTextBox)) {
            auto* texte = static_cast<TApBaseTextObject*>(objet);
            if (!texte->Text().trimmed().isEmpty())
                texte->setText(QStringLiteral("XXXX"));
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
        QTest::addColumn<QString>("raison");
        for (const auto& [peinture, nom] :
             {std::pair{Peinture::Enregistree, "enregistrée"}, std::pair{Peinture::Directe, "directe"}}) {
            QTest::addRow("%s, juste", nom) << peinture << Faute::Aucune << QString();
            QTest::addRow("%s, restée blanche", nom)
                << peinture << Faute::Blanche << "texts and figures not as painted alone";
            QTest::addRow("%s, toute noire", nom)
                << peinture << Faute::Noire << "inked where the page is blank";
            QTest::addRow("%s, traits gris 230", nom)
                << peinture << Faute::TraitsGris << "not seen in their pen's colour";
            QTest::addRow("%s, textes XXXX", nom)
                << peinture << Faute::TextesX << "texts and figures not as painted alone";
        }
    }
    void page() {
        QFETCH(Peinture, peinture);
        QFETCH(Faute, faute);
        QFETCH(QString, raison);
        const Primitives primitives = primitivesDeLaPage(*m_page);
        const TemoinRecto temoin =
            peinture == Peinture::Enregistree
                ? TemoinRecto(*m_page, [&](QPainter& p,
                                           int objet) { peindreObjetSeul(m_document, *m_page, p, objet); })
                : TemoinRecto(*m_page,
                              [&](QPainter& p, int objet) { peindrePrimitivesSeules(primitives, p, objet); });
        QImage image(taillePage(), QImage::Format_RGB32);
        image.fill(faute == Faute::Noire ? Qt::black : Qt::white);
        if (faute != Faute::Noire && faute != Faute::Blanche) {
            QPainter peintre(&image);
            if (peinture == Peinture::Enregistree) {
                // Recorded afresh, so that the witness's page keeps its own objects.
                TApPageList document;
                TApPage* page = enregistrerRecto(document);
                QVERIFY(page);
                fausserObjets(*page, faute);
                page->Draw(peintre, ppp, ppp, 0);
            } else {
                std::vector<Primitive> liste = primitives.liste;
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
