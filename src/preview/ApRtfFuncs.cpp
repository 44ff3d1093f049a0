#include "preview/ApRtfFuncs.h"

#include "platform/Windows1252.h"

void StreamRtfIn(TApRichEdit& richEdit, const QByteArray& stream) {
    richEdit.Rtf = stream;
}

void LoadRichEdit(TApRichEdit& richEdit, const QByteArray& stream) {
    StreamRtfIn(richEdit, stream);
}

void SetRichText(TApRichEdit& richEdit, const QString& text) {
    if (IsRxRichEdit(richEdit))
        richEdit.Rtf += Windows1252::encoder(text);
    else if (!text.isEmpty())
        StreamRtfIn(richEdit, Windows1252::encoder(text));
}

QByteArray StreamRtfOut(const TApRichEdit& control) {
    return control.Rtf;
}

QString GetRichText(const TApRichEdit& control) {
    return Windows1252::decoder(StreamRtfOut(control));
}

std::unique_ptr<TApRichEdit> CreateHiddenRichEdit() {
    auto richEdit = std::make_unique<TApRichEdit>();
    richEdit->WordWrap = false;
    richEdit->MaxLength = 1000000;
    return richEdit;
}

bool IsRxRichEdit(const TApRichEdit& control) {
    const QString nom = control.ClassName.toLower();
    return nom == QLatin1String("trxrichedit") || nom == QLatin1String("trxdbrichedit") ||
           nom == QLatin1String("tjvxrichedit") || nom == QLatin1String("tjvxdbrichedit");
}
