#pragma once
#include <QString>
#include <QStringList>

// The game's own files beside the executable, relative to its folder.
namespace media {

QString DieFaceFile(int face);  // faces 1..6
inline const QString kRollFile = QStringLiteral("Images/DiceRoll.jpg");
inline const QString kRollPressedFile = QStringLiteral("Images/DiceRoll2.jpg");
inline const QString kSoundsFolder = QStringLiteral("Sounds/");

// The pictures the main window and the new-game dialog show or report on at
// start, as ReadPicture expects them, the game's own under appDir.
QStringList StartupPictures(const QString& appDir);

}  // namespace media
