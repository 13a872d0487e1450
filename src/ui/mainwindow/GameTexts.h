#pragma once

// The rules' and the turn's English texts as lupdate sees them, each list
// ending in a null (tests/ui/mainwindow/test_game_texts.cpp compares them
// with the rules' own).
extern const char* const kCategoryTexts[];
extern const char* const kUpperDescriptionTexts[];
extern const char* const kRollCaptionTexts[];
