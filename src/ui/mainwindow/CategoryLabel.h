#pragma once
#include <QString>

#include "rules/Categories.h"

// A category's label as the sheet shows it and the questions quote it.
inline QString CategoryLabel(int category) {
  const std::string_view label = kCategoryLabels[static_cast<std::size_t>(category)];
  return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}
