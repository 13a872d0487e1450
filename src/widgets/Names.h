#pragma once
#include <QString>

class QFontMetrics;
class QLabel;

// Players' names in places of fixed width. A name that does not fit is
// shortened at its end with "…", and never inside a character: a surrogate
// pair, or a letter with the marks that belong to it, stays whole or goes.
namespace widgets {

// `name` as it fits `room` pixels: whole, or its longest beginning that fits
// with "…" after it; "…" alone where not even one character fits.
QString ElideName(const QString& name, const QFontMetrics& metrics, int room);

// Shows `text` in the label as plain text, the game's "\r" line breaks as
// line breaks. It holds a player's name from `nameStart`, `nameLength` units
// long; where the name's line is wider than the label, the name is shortened
// (the rest of the text stays as it is) and the whole text goes into the
// label's tooltip and accessible name. Nothing of the text itself changes.
void SetNameCaption(QLabel* label, const QString& text, qsizetype nameStart, qsizetype nameLength);

// A text with a player's name in it, and where the name stands.
struct TNamedText {
  QString text;
  qsizetype nameStart = 0;
  qsizetype nameLength = 0;
};

// `pattern` (a translated text whose other placeholders are already filled)
// with `name` in place of its lowest-numbered placeholder left, "%2" in
// "Player 1 - %2". The name goes in as it is: a "%1" in it stays text, and a
// translation may put the name anywhere.
TNamedText PlaceName(const QString& pattern, const QString& name);

inline void SetNameCaption(QLabel* label, const TNamedText& named) {
  SetNameCaption(label, named.text, named.nameStart, named.nameLength);
}

}  // namespace widgets
