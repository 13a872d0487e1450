#pragma once
#include <QFont>
#include <QString>

// The layouts name Windows faces. They stay named in the code and are mapped
// once, at start, onto the closest faces that are installed.
namespace platform {

// The faces the layouts name.
inline const QString kTahoma = QStringLiteral("Tahoma");
inline const QString kArial = QStringLiteral("Arial");
inline const QString kArialBlack = QStringLiteral("Arial Black");
inline const QString kArialRounded = QStringLiteral("Arial Rounded MT Bold");
inline const QString kSegoeSemibold = QStringLiteral("Segoe UI Semibold");

void RegisterFonts();

// A font by the layout's terms: family, character height in pixels, bold.
QFont LayoutFont(const QString& family, int pixelHeight, bool bold = false);

}  // namespace platform
