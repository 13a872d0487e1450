#pragma once
#include <QString>

// A test run on a font set of its own (FONTCONFIG_FILE naming one of
// tests/ui/fonts) measures nothing when that set holds no font: every text
// would be shrunk to fit a face that is not there. Empty when the set has a
// font or no set is named; else one line naming the package that fills it.
// Asks before the game registers fonts of its own.
QString EmptyFontSetProblem();
