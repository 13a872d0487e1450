#pragma once
// Numbers with a fraction, as the game's texts write them: with the decimal
// mark of the language they are shown in ("188,1" in German), and with the
// digits 0-9 in every language, Arabic too, since the game keeps its numbers
// ASCII and left to right everywhere.
#include <QString>

// The mark `language` ("de", "pt_BR"; empty for English) writes: its
// locale's where that locale's digits are ASCII, else ".".
QString DecimalMark(const QString& language);

// `value` to `decimals` places, with the mark of the language the game's
// texts are shown in (ShownLanguage()).
QString ShownDecimal(double value, int decimals);
