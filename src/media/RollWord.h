#pragma once
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// The word on the red roll picture. The picture files carry the game's
// English word; in another language the game draws the translated word on a
// wordless copy of each look, built into the program.
namespace media {

// The face of the roll button in a picture `side` pixels square, as pushed
// in or not.
QRectF RollButtonFace(double side, bool pressed);

// Where the word stands on that face: its lower part, under the two dice.
QRectF RollWordBox(double side, bool pressed);

// Paints the word, fitted into its box, with its shadow.
void PaintRollWord(QPainter& painter, double side, bool pressed, const QString& word);

// The look of the roll picture (pressed or not) with `word` on it, fitted to
// `box` as the picture files are; a null image where the wordless picture
// cannot be read.
QImage RollPictureWithWord(const QString& word, bool pressed, const QSize& box);

// The built-in wordless pictures.
inline const QString kBlankRollPicture = QStringLiteral(":/pictures/roll-blank.png");
inline const QString kBlankRollPressedPicture = QStringLiteral(":/pictures/roll-blank-pressed.png");

}  // namespace media
