#pragma once
#include <QCoreApplication>
#include <QString>

#include "rules/Categories.h"

// The rules name the categories in English; the sheet and the questions show
// them in the player's language. The sources are the rules' own texts, which
// GameTexts.cpp lists for the translation tools.
inline QString GameText(const char* context, std::string_view source) {
  return QCoreApplication::translate(context, std::string(source).c_str());
}

// A category's label as the sheet shows it and the questions quote it.
inline QString CategoryLabel(int category) {
  return GameText("Categories", kCategoryLabels[static_cast<std::size_t>(category)]);
}

inline QString UpperDescription(int category) {
  return GameText("Categories", kUpperDescriptions[static_cast<std::size_t>(category)]);
}
