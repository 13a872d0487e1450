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

// Maps the layouts' faces onto installed ones, once. `language` is the
// translation in use ("zh_TW", "ja"; empty for the game's English): see
// FollowLanguageInFaces.
void RegisterFonts(const QString& language = QString());

// The face that draws the Han characters (and kana, hangul) as the
// translation's readers write them: the same character has Simplified
// Chinese, Traditional Chinese, Japanese and Korean forms, and fontconfig,
// left alone, takes the desktop's locale, not the game's language, to choose
// among them. Empty where the language needs none or none is installed.
QString HanFace(const QString& language);

// Puts HanFace(language) first among the faces that stand in for every
// face the game draws with, for the characters those lack. Before the first
// text is drawn: Qt keeps the faces it has resolved.
void FollowLanguageInFaces(const QString& language);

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
