#pragma once
#include <QFont>
#include <QString>

// The layouts name Windows faces. They stay named in the code and are mapped
// once, at start, onto the closest faces that are installed.
namespace widgets {

// The faces the layouts name.
inline const QString kTahoma = QStringLiteral("Tahoma");
inline const QString kArial = QStringLiteral("Arial");
inline const QString kArialBlack = QStringLiteral("Arial Black");
inline const QString kArialRounded = QStringLiteral("Arial Rounded MT Bold");
inline const QString kSegoeSemibold = QStringLiteral("Segoe UI Semibold");

void RegisterFonts();

// The distance from line to line that Tahoma itself gives at a character
// height. Its twin in the wine fonts, and the faces that stand in for it, set
// their lines closer or further apart; lines laid out for Tahoma use this.
int TahomaLineSpacing(int pixelHeight);
// How far below a line's top Tahoma sets its baseline (2049 of 2048 units).
int TahomaAscent(int pixelHeight);
// The line spacing for Arial (ascent and descent 2288 of 2048 units).
int ArialLineSpacing(int pixelHeight);

// A font by the layout's terms: family, character height in pixels, bold.
QFont LayoutFont(const QString& family, int pixelHeight, bool bold = false);
// The same for a screen of the given device pixel ratio.
QFont LayoutFont(const QString& family, int pixelHeight, bool bold, qreal devicePixelRatio);

}  // namespace widgets
