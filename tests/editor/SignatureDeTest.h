#pragma once

// Signatures drawn on the pad the way a mouse or a pen tablet's mouse events draw them, and the sheet
// a pad signs, for the tests of the pad and of the windows that open it.

#include "data/Classeur.h"
#include "data/FeuillesDeTest.h"
#include "editor/verso/SurfaceSignature.h"
#include "editor/verso/TFsignature.h"
#include "support/DossierTemporaire.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

// One pointer event on the surface.
inline void souris(QWidget* surface, QEvent::Type type, QPoint point, Qt::MouseButtons boutons) {
    const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent evenement(type, point, surface->mapToGlobal(point), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(surface, &evenement);
}

// The pointer moved over the surface, then the polyline through the points with the button held.
inline void tracer(QWidget* surface, const QList<QPoint>& points) {
    souris(surface, QEvent::MouseMove, points.first() + QPoint(30, 30), Qt::NoButton);
    souris(surface, QEvent::MouseButtonPress, points.first(), Qt::LeftButton);
    for (const QPoint& p : points.mid(1))
        souris(surface, QEvent::MouseMove, p, Qt::LeftButton);
    souris(surface, QEvent::MouseButtonRelease, points.last(), Qt::NoButton);
}

// The pad shown, its surface ready to draw on (nullptr when the window never appeared).
inline SurfaceSignature* ouvrirPad(TFsignature* pad) {
    pad->show();
    return QTest::qWaitForWindowExposed(pad) ? pad->surface() : nullptr;
}

// A scripted showing of the pad: the polyline drawn (nothing when empty), then the close button;
// answers the pad's Tag. Also checks the Tag the pad was opened with.
inline std::function<int(QDialog*)> signerAuPad(int tagAttendu, const QList<QPoint>& points) {
    return [tagAttendu, points](QDialog* fenetre) {
        auto* pad = qobject_cast<TFsignature*>(fenetre);
        if (!pad || pad->Tag != tagAttendu)
            return -2;
        SurfaceSignature* surface = ouvrirPad(pad);
        if (!surface)
            return -2;
        if (!points.isEmpty())
            tracer(surface, points);
        pad->BTNfermer->click();
        return pad->Tag;
    };
}

// A pad and the sheet it signs: the workbook emptied, `feuilles` test sheets made (the last one
// current), the workbook file named in a temporary program folder (written when a signature is
// stored); all undone when it goes.
struct FeuilleEtPad {
    explicit FeuilleEtPad(int feuilles = 1) {
        viderClasseur();
        for (int n = 0; n < feuilles; ++n)
            id = creerFeuilleDeTest(305);
        cheminClasseur = dossier.chemin("essai.ren");
        pad = std::make_unique<TFsignature>();
    }
    ~FeuilleEtPad() {
        pad.reset();
        cheminClasseur.clear();
    }
    FeuilleEtPad(const FeuilleEtPad&) = delete;
    FeuilleEtPad& operator=(const FeuilleEtPad&) = delete;

    DossierProgrammeTemporaire dossier;
    int id = 0;
    std::unique_ptr<TFsignature> pad;
};
