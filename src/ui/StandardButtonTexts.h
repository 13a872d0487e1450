#pragma once

#include <QtGlobal>

// The standard buttons the game's boxes show (Yes, No, OK), in the context
// and with the texts Qt translates them from. Qt's own translation, installed
// after the game's, is asked first and keeps its words where it has them;
// these answer for the languages Qt ships none for, so a box there does not
// fall back to English. The letter marked with & is the key that answers.
namespace standard_buttons {

inline constexpr const char* kTexts[] = {
    //: a question's button, as on every desktop box of the language; the letter after & answers it
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    //: a question's button, as on every desktop box of the language; the letter after & answers it
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    //: a message's only button, as on every desktop box of the language
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
};

}  // namespace standard_buttons
