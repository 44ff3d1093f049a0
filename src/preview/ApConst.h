#pragma once

#include <QString>

// Date and time patterns of the "{DATE}" and "{TIME}" tokens of captions and texts.
inline const QString CaptionDateFormat = QStringLiteral("dd/mm/yyyy");
inline const QString CaptionTimeFormat = QStringLiteral("hh/mm");
