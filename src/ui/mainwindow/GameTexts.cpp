// The rules and the turn keep no Qt, so their English texts are listed here
// for lupdate; CategoryLabel.h and the roll caption translate them where they
// are shown. tests/ui/mainwindow/test_game_texts.cpp checks that these lists
// and the rules' own agree.
#include <QtGlobal>

#include "ui/mainwindow/GameTexts.h"

const char* const kCategoryTexts[] = {
    //: upper-section category label on the score sheet, Arial 16 px bold in 61 px, about 7 characters; also quoted in
    //: "Enter 0 for your %1?"
    QT_TRANSLATE_NOOP("Categories", "Ones"), QT_TRANSLATE_NOOP("Categories", "Twos"),
    QT_TRANSLATE_NOOP("Categories", "Threes"), QT_TRANSLATE_NOOP("Categories", "Fours"),
    QT_TRANSLATE_NOOP("Categories", "Fives"), QT_TRANSLATE_NOOP("Categories", "Sixes"),
    //: lower-section category label on the score sheet, Arial 16 px bold in 148 px, about 15 characters; also quoted in
    //: "Enter 0 for your %1?"
    QT_TRANSLATE_NOOP("Categories", "Three of a Kind"), QT_TRANSLATE_NOOP("Categories", "Four of a Kind"),
    QT_TRANSLATE_NOOP("Categories", "Full House"), QT_TRANSLATE_NOOP("Categories", "Small Straight"),
    QT_TRANSLATE_NOOP("Categories", "Large Straight"),
    //: the game's name used as the five-of-a-kind category; keep it as it is
    QT_TRANSLATE_NOOP("Categories", "Quintaro"), QT_TRANSLATE_NOOP("Categories", "Chance"), nullptr};

const char* const kUpperDescriptionTexts[] = {
    //: small grey description beside an upper category on the sheet, Arial 11 px, two lines in 73 x 27 px (about 12
    //: characters a line); also read by a screen reader
    QT_TRANSLATE_NOOP("Categories", "Count and add only ones"),
    QT_TRANSLATE_NOOP("Categories", "Count and add only twos"),
    QT_TRANSLATE_NOOP("Categories", "Count and add only threes"),
    QT_TRANSLATE_NOOP("Categories", "Count and add only fours"),
    QT_TRANSLATE_NOOP("Categories", "Count and add only fives"),
    QT_TRANSLATE_NOOP("Categories", "Count and add only sixes"),
    nullptr};

const char* const kRollCaptionTexts[] = {
    //: caption above the dice, Tahoma 24 px bold in 177 px, about 11 characters
    QT_TRANSLATE_NOOP("Rolls", "Roll Dice"), QT_TRANSLATE_NOOP("Rolls", "Roll 1"), QT_TRANSLATE_NOOP("Rolls", "Roll 2"),
    QT_TRANSLATE_NOOP("Rolls", "Roll 3"),
    //: caption above the dice once the game has ended, Tahoma 24 px bold in 177 px, about 11 characters
    QT_TRANSLATE_NOOP("Rolls", "Game Over"), nullptr};
