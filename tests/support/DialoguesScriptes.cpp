#include "support/DialoguesScriptes.h"

#include <QTest>

namespace {

QString lisible(QString texte) {
    texte.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    texte.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return texte;
}

} // namespace

std::optional<Reponse> reponseAuGeste(Boutons boutons, Geste geste) {
    const bool oui = boutons != Boutons::Ok && boutons != Boutons::OkAnnuler;
    const bool non = boutons == Boutons::OuiNon || boutons == Boutons::OuiNonAnnuler ||
                     boutons == Boutons::OuiNonDefautNon;
    const bool annuler =
        boutons == Boutons::OuiNonAnnuler || boutons == Boutons::OkAnnuler || boutons == Boutons::OuiAnnuler;
    switch (geste) {
    case Geste::Oui:
        return oui ? std::optional(Reponse::Oui) : std::nullopt;
    case Geste::Non:
        return non ? std::optional(Reponse::Non) : std::nullopt;
    case Geste::Annuler:
        return annuler ? std::optional(Reponse::Annuler) : std::nullopt;
    case Geste::Echap:
    case Geste::Fermeture:
        // The box's Cancel where it has one, else its No, else its only button.
        return annuler ? Reponse::Annuler : non ? Reponse::Non : Reponse::Ok;
    case Geste::Entree:
        // Its first button, but where No is the default.
        if (boutons == Boutons::OuiNonDefautNon)
            return Reponse::Non;
        return oui ? Reponse::Oui : Reponse::Ok;
    }
    return std::nullopt;
}

DialoguesScriptes::DialoguesScriptes() {
    m_precedent = installerDialogues(this);
}

DialoguesScriptes::~DialoguesScriptes() {
    installerDialogues(m_precedent);
    if (!termine())
        QTest::qFail(qPrintable(rapport()), __FILE__, __LINE__);
}

QString DialoguesScriptes::rapport() const {
    QStringList lignes = m_erreurs;
    for (const Attendu& a : m_attendus)
        lignes << QStringLiteral("prompt announced but never shown: \"%1\"").arg(lisible(a.texte));
    return lignes.join(QLatin1Char('\n'));
}

void DialoguesScriptes::attendreMessage(const QString& texte, Reponse reponse) {
    Attendu a = Attendu::de(Genre::Message, texte);
    a.reponse = reponse;
    m_attendus.push_back(a);
}

void DialoguesScriptes::attendreMessage(const QString& texte, Reponse reponse,
                                        std::function<void()> pendant) {
    Attendu a = Attendu::de(Genre::Message, texte);
    a.reponse = reponse;
    a.pendant = std::move(pendant);
    m_attendus.push_back(a);
}

void DialoguesScriptes::attendreMessage(const QString& texte, Geste geste) {
    Attendu a = Attendu::de(Genre::Message, texte);
    a.geste = geste;
    m_attendus.push_back(a);
}

void DialoguesScriptes::attendreSaisie(std::optional<QString> reponse, const QString& invite) {
    Attendu a = Attendu::de(Genre::Saisie, invite);
    a.saisie = std::move(reponse);
    m_attendus.push_back(a);
}

void DialoguesScriptes::attendreOuvrirFichier(const QString& chemin) {
    m_attendus.push_back(Attendu::de(Genre::OuvrirFichier, chemin));
}

void DialoguesScriptes::attendreEnregistrerFichier(const QString& chemin) {
    m_attendus.push_back(Attendu::de(Genre::EnregistrerFichier, chemin));
}

void DialoguesScriptes::attendreDossier(const QString& chemin) {
    m_attendus.push_back(Attendu::de(Genre::Dossier, chemin));
}

void DialoguesScriptes::attendrePolice(std::optional<QFont> police) {
    Attendu a = Attendu::de(Genre::Police, QStringLiteral("font dialog"));
    a.police = std::move(police);
    m_attendus.push_back(a);
}

void DialoguesScriptes::attendreCouleur(std::optional<QColor> couleur) {
    Attendu a = Attendu::de(Genre::Couleur, QStringLiteral("colour dialog"));
    a.couleur = std::move(couleur);
    m_attendus.push_back(a);
}

void DialoguesScriptes::attendreImprimante(bool accepte) {
    Attendu a = Attendu::de(Genre::Imprimante, QStringLiteral("printer dialog"));
    a.accepte = accepte;
    m_attendus.push_back(a);
}

void DialoguesScriptes::attendreModal(std::function<int(QDialog*)> gestionnaire) {
    Attendu a = Attendu::de(Genre::Modal, QStringLiteral("modal window"));
    a.modal = std::move(gestionnaire);
    m_attendus.push_back(a);
}

const DialoguesScriptes::Attendu* DialoguesScriptes::suivant(Genre genre, const QString& description) {
    if (m_attendus.empty() || m_attendus.front().genre != genre) {
        m_erreurs << QStringLiteral("unexpected prompt: %1").arg(lisible(description));
        qWarning("%s", qPrintable(m_erreurs.last()));
        return nullptr;
    }
    m_courant = m_attendus.front();
    m_attendus.pop_front();
    return &m_courant;
}

Reponse DialoguesScriptes::message(TypeMessage, const QString& texte, Boutons boutons) {
    const Ouverture ouverte(*this);
    m_vus << texte;
    m_boutonsVus << boutons;
    const Attendu* a = suivant(Genre::Message, QStringLiteral("message \"%1\"").arg(texte));
    if (!a)
        return boutons == Boutons::Ok ? Reponse::Ok : Reponse::Annuler;
    if (a->texte != texte) {
        m_erreurs << QStringLiteral("message text differs:\n  expected \"%1\"\n  shown    \"%2\"")
                         .arg(lisible(a->texte), lisible(texte));
        qWarning("%s", qPrintable(m_erreurs.last()));
    }
    // Copied first: a prompt shown meanwhile takes the current expectation's place.
    Reponse reponse = a->reponse;
    if (a->geste) {
        const std::optional<Reponse> donnee = reponseAuGeste(boutons, *a->geste);
        if (!donnee)
            m_erreurs << QStringLiteral("message \"%1\" has no such button").arg(lisible(texte));
        reponse = donnee.value_or(Reponse::Annuler);
    }
    if (const auto pendant = a->pendant)
        pendant();
    return reponse;
}

std::optional<QString> DialoguesScriptes::saisie(const QString& titre, const QString& invite,
                                                 const QString& valeur, int longueurMax) {
    const Ouverture ouverte(*this);
    QString vue = titre + QLatin1Char('|') + invite + QLatin1Char('|') + valeur;
    if (longueurMax > 0)
        vue += QLatin1Char('|') + QString::number(longueurMax);
    m_saisiesVues << vue;
    const Attendu* a = suivant(Genre::Saisie, QStringLiteral("input box \"%1\"").arg(invite));
    if (!a)
        return std::nullopt;
    if (!a->texte.isEmpty() && a->texte != invite)
        m_erreurs << QStringLiteral("input prompt differs: expected \"%1\", shown \"%2\"")
                         .arg(lisible(a->texte), lisible(invite));
    if (longueurMax > 0 && a->saisie)
        return a->saisie->left(longueurMax);
    return a->saisie;
}

QString DialoguesScriptes::ouvrirFichier(const QString& titre, const QString& dossier,
                                         const QString& filtre) {
    const Ouverture ouverte(*this);
    m_proposes << dossier;
    m_filtres << filtre;
    const Attendu* a = suivant(Genre::OuvrirFichier, QStringLiteral("open dialog \"%1\"").arg(titre));
    return a ? a->texte : QString();
}

QString DialoguesScriptes::enregistrerFichier(const QString& titre, const QString& cheminPropose,
                                              const QString& filtre) {
    const Ouverture ouverte(*this);
    m_proposes << cheminPropose;
    m_filtres << filtre;
    const Attendu* a = suivant(Genre::EnregistrerFichier, QStringLiteral("save dialog \"%1\"").arg(titre));
    return a ? a->texte : QString();
}

QString DialoguesScriptes::choisirDossier(const QString& titre, const QString& dossier) {
    const Ouverture ouverte(*this);
    m_proposes << dossier;
    const Attendu* a = suivant(Genre::Dossier, QStringLiteral("folder dialog \"%1\"").arg(titre));
    return a ? a->texte : QString();
}

std::optional<QFont> DialoguesScriptes::choisirPolice(const QFont&) {
    const Ouverture ouverte(*this);
    const Attendu* a = suivant(Genre::Police, QStringLiteral("font dialog"));
    return a ? a->police : std::nullopt;
}

std::optional<QColor> DialoguesScriptes::choisirCouleur(const QColor&) {
    const Ouverture ouverte(*this);
    const Attendu* a = suivant(Genre::Couleur, QStringLiteral("colour dialog"));
    return a ? a->couleur : std::nullopt;
}

bool DialoguesScriptes::configurerImprimante(QPrinter*) {
    const Ouverture ouverte(*this);
    const Attendu* a = suivant(Genre::Imprimante, QStringLiteral("printer dialog"));
    return a && a->accepte;
}

int DialoguesScriptes::executerModal(QDialog* fenetre) {
    const Ouverture ouverte(*this);
    const Attendu* a = suivant(Genre::Modal, QStringLiteral("modal window"));
    if (!a)
        return 0; // rejected
    const auto gestionnaire = a->modal;
    return gestionnaire(fenetre);
}
