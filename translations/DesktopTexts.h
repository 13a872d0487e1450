// The desktop entry's and the metainfo's texts, for lupdate only: nothing
// compiles this file. tools/translations/exchange.py writes their
// translations into data/ (its "desktop" command).
const char* const kDesktopTexts[] = {
    //: desktop menu entry's name: the game's name; keep it unless your script needs a transliteration (key Name)
    QT_TRANSLATE_NOOP("Desktop", "Quintaro"),
    //: desktop menu entry's generic name, a few words (key GenericName)
    QT_TRANSLATE_NOOP("Desktop", "Dice Game"),
    //: desktop menu entry's tooltip, one short sentence without a full stop (key Comment)
    QT_TRANSLATE_NOOP("Desktop", "Roll five dice and fill the score sheet, alone or with a friend"),
    //: desktop search words, separated by ';' and ending in ';' (no spaces around the ';') (key Keywords)
    QT_TRANSLATE_NOOP("Desktop", "dice;roll;score;sheet;high score;two players;"),
    //: software centre's one-line summary, no full stop, under about 40 characters (key summary)
    QT_TRANSLATE_NOOP("Desktop", "Roll five dice and fill the score sheet"),
    //: software centre's description, first paragraph (plain text) (key p1)
    QT_TRANSLATE_NOOP("Desktop", "Quintaro is a dice game for one player, or for two players sharing one screen. Each turn you roll five dice up to three times, hold the ones you like between rolls, and enter the result in one of thirteen categories of the score sheet."),
    //: software centre's description, second paragraph (plain text) (key p2)
    QT_TRANSLATE_NOOP("Desktop", "Score 63 or more in the upper section for a bonus of 35, chase the straights and the full house in the lower section, and roll five of a kind for the Quintaro itself. The ten best totals are kept in a high-score table."),
    //: software centre's screenshot caption (key caption)
    QT_TRANSLATE_NOOP("Desktop", "A solo game: two dice held, the open categories showing what they would score"),
};
