#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// What the library keeps of a rich-edit control: its class name and its rich text. Nothing of the
// program attaches rich text to a page, so the text is kept and handed back, never laid out.
class TApRichEdit {
public:
    QString ClassName = QStringLiteral("TRichEdit");
    QByteArray Rtf;
    bool PlainText = false;
    bool WordWrap = true;
    int MaxLength = 0;
    int Width = 0;
    int Height = 0;
};

void StreamRtfIn(TApRichEdit& richEdit, const QByteArray& stream);
void LoadRichEdit(TApRichEdit& richEdit, const QByteArray& stream);
void SetRichText(TApRichEdit& richEdit, const QString& text);
QByteArray StreamRtfOut(const TApRichEdit& control);
QString GetRichText(const TApRichEdit& control);
std::unique_ptr<TApRichEdit> CreateHiddenRichEdit();
bool IsRxRichEdit(const TApRichEdit& control);
