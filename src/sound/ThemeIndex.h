#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// A sound theme's index.theme, in the desktop entry layout freedesktop.org's
// themes use: [groups] of key=value lines, '#' comments, lists separated by
// commas.
namespace sound {

// Far more than any theme's index needs (a few hundred bytes); a larger file
// is no theme's index and is not read.
inline constexpr qint64 kMaxThemeIndexBytes = 64 * 1024;

class TThemeIndex {
 public:
  // The index at path, read through the bounded reader; nothing when it is
  // missing, not a regular file or too large.
  static std::optional<TThemeIndex> Read(const QString& path);
  static TThemeIndex Parse(const QByteArray& text);

  // The value of key in group, or fallback where it has none.
  QString Value(const QString& group, const QString& key, const QString& fallback = QString()) const;
  // The value as a list: its items between commas, trimmed, none empty.
  QStringList List(const QString& group, const QString& key) const;

 private:
  std::map<QString, std::map<QString, QString>> FGroups;
};

}  // namespace sound
