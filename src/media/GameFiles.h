#pragma once
#include <QSize>
#include <QString>
#include <vector>

#include "media/Pictures.h"

// The game's own files beside the executable, relative to its folder.
namespace media {

QString DieFaceFile(int face);  // faces 1..6
inline const QString kRollFile = QStringLiteral("Images/DiceRoll.jpg");
inline const QString kRollPressedFile = QStringLiteral("Images/DiceRoll2.jpg");
inline const QString kSoundsFolder = QStringLiteral("Sounds/");

// What the faces and the roll pictures are kept at: they are shown 76 px
// wide, and kept at twice that (sharp on a screen of up to double density,
// also one the window is moved to later), or more for a denser screen at
// hand; never larger than their files.
QSize DiePictureBox();

// The pictures the main window and the new-game dialog show or report on at
// start, as ReadPicture will ask for them, the game's own under appDir.
std::vector<TPictureRequest> StartupPictures(const QString& appDir);

}  // namespace media
