#pragma once
#include <QImage>
#include <QString>
#include <QPainter>

// The die faces and the roll picture.
namespace dice {

// An ivory die with rounded corners and black pips, drawn into `body`
// (its outer edge), lit from the top left.
void PaintDie(QPainter& painter, const QRectF& body, int face);

// Face 1 to 6 on the panel's face colour, `size` pixels square.
QImage DieFace(int face, int size);

// The roll button: two tumbling dice over the word "ROLL"; pressed, it
// sits lower, darker and without its shadow, as if pushed into the panel.
// Without a word: the wordless picture the game draws a translated word on.
QImage RollPicture(bool pressed, int size, const QString& word = QStringLiteral("ROLL"));

}  // namespace dice
