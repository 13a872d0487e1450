#include "ui/DecimalMark.h"

#include <QLocale>

#include "ui/Translations.h"

QString DecimalMark(const QString& language) {
  const QString point = QStringLiteral(".");
  if (language.isEmpty()) return point;
  const QLocale locale(language);
  // A locale of other digits pairs them with a mark of its own ("٫"), which
  // beside ASCII digits would read as neither.
  if (locale.zeroDigit() != QLatin1String("0")) return point;
  const QString mark = locale.decimalPoint();
  return mark == QLatin1String(",") ? mark : point;
}

QString ShownDecimal(double value, int decimals) {
  return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), DecimalMark(ShownLanguage()));
}
