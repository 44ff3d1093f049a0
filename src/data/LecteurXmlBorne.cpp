#include "data/LecteurXmlBorne.h"

LecteurXmlBorne::LecteurXmlBorne(const QByteArray& octets, qint64 elementsMaximum, qint64 texteMaximum)
    : m_lecteur(octets), m_elementsMaximum(elementsMaximum), m_texteMaximum(texteMaximum) {}

LecteurXmlBorne::LecteurXmlBorne(const QString& texte, qint64 elementsMaximum, qint64 texteMaximum)
    : m_lecteur(texte), m_elementsMaximum(elementsMaximum), m_texteMaximum(texteMaximum) {}

QXmlStreamReader::TokenType LecteurXmlBorne::suivant() {
    if (m_lecteur.atEnd())
        return QXmlStreamReader::Invalid;
    // An element ended at the previous token closes only now, so that profondeur() still counts it
    // while its end is read.
    if (m_lecteur.tokenType() == QXmlStreamReader::EndElement)
        --m_profondeur;
    switch (m_lecteur.readNext()) {
    case QXmlStreamReader::DTD:
        // Reported once the whole declaration is read, before any of its entities is used.
        refuser(QStringLiteral("définition de type de document non admise"));
        break;
    case QXmlStreamReader::EntityReference:
        refuser(QStringLiteral("l'entité %1 n'est pas définie").arg(m_lecteur.name()));
        break;
    case QXmlStreamReader::StartElement:
        if (++m_profondeur > k_profondeurMaximale)
            refuser(QStringLiteral("les éléments sont imbriqués trop profondément"));
        else if (++m_elementsLus > m_elementsMaximum)
            refuserTropGrand(
                QStringLiteral("le document contient trop d'éléments (plus de %1)").arg(m_elementsMaximum));
        break;
    case QXmlStreamReader::Characters:
        m_texteLu += m_lecteur.text().size();
        if (m_texteLu > m_texteMaximum)
            refuserTropGrand(QStringLiteral("le document contient trop de texte"));
        break;
    default:
        break;
    }
    return m_lecteur.tokenType();
}

void LecteurXmlBorne::refuser(const QString& raison) {
    m_lecteur.raiseError(raison);
}

void LecteurXmlBorne::refuserTropGrand(const QString& raison) {
    m_tropGrand = true;
    refuser(raison);
}

QString LecteurXmlBorne::raison() const {
    switch (m_lecteur.error()) {
    case QXmlStreamReader::NoError:
        return QString();
    case QXmlStreamReader::CustomError:
        return m_lecteur.errorString();
    default:
        return QStringLiteral("le texte n'est pas du XML bien formé (ligne %1, colonne %2)")
            .arg(m_lecteur.lineNumber())
            .arg(m_lecteur.columnNumber());
    }
}
