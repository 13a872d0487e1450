/*
 * Turns an index file's text into a map of groups, each a map of keys to values, which Value and
 * List then search without reading the file again.
 */
#include "sound/ThemeIndex.h"

#include "platform/Files.h"

namespace sound {

std::optional<TThemeIndex> TThemeIndex::Read(const QString& path) {
  const std::optional<QByteArray> text = platform::ReadRegularFile(path, kMaxThemeIndexBytes);
  if (!text) return std::nullopt;
  return Parse(*text);
}

TThemeIndex TThemeIndex::Parse(const QByteArray& text) {
  TThemeIndex index;
  QString group;
  for (const QByteArray& raw : text.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      group = line.mid(1, line.size() - 2);
      continue;
    }
    // Only the first equals sign divides: "a=b=c" gives key "a" and value "b=c", while "=x" has no
    // key and is dropped.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // Lines before the first group belong to none the game asks about.
    if (equals <= 0 || group.isEmpty()) continue;
    // The first value of a key counts, as in a desktop entry read by others.
    index.FGroups[group].try_emplace(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
  }
  return index;
}

QString TThemeIndex::Value(const QString& group, const QString& key, const QString& fallback) const {
  const auto found = FGroups.find(group);
  if (found == FGroups.end()) return fallback;
  const auto value = found->second.find(key);
  // A key with nothing after its equals sign yields that empty text, not the fallback.
  return value == found->second.end() ? fallback : value->second;
}

QStringList TThemeIndex::List(const QString& group, const QString& key) const {
  // A missing key gives one empty item here, which removeAll then drops; "a, ,b" ends as "a" and
  // "b".
  QStringList items = Value(group, key).split(QLatin1Char(','));
  for (QString& item : items) item = item.trimmed();
  items.removeAll(QString());
  return items;
}

}  // namespace sound
