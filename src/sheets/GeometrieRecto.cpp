#include "sheets/GeometrieRecto.h"

#include "data/Enregistrements.h"

GeometrieRecto::GeometrieRecto(int codeFormat)
    : format(formatFeuille(codeFormat)), code(codeFormat), variante(feuilleCourante.PRESENTATION),
      G(format.margeGauche), D(format.gaucheColonneDroite), W(format.largeurCadre), L(format.largeurParties),
      R(format.decalageResultats), E(format.hautEntete), Q(format.hautEquipes), P(format.hautParties),
      S(format.hautSignatures), p(format.pasLignes), q(format.pasParties), n(format.nbJoueurs),
      g(format.nbParties) {}
