#pragma once
#include <QRect>
#include <QString>

class QWidget;

// A right-to-left language reads a window from its right: the layouts'
// positions, given from the left, are mirrored within each parent, so the
// first die stands at the right and a label's text begins where its box
// does. Pictures are not flipped, and numbers keep their digits' order.
namespace widgets {

// Mirrors every control of a window built from the left, once, when the
// window reads from right to left; and keeps them mirrored when the window's
// width changes later (the narrow high-scores window keeps its panels and
// cuts off the column of buttons, as the wide one does on the other side).
// Call it once the window's controls stand where the layout puts them.
void MirrorLayout(QWidget* window);

// Whether the controls of `widget`'s window have been mirrored.
bool IsMirrored(const QWidget* widget);

// A text of the player's or of the desktop's (a name, a date) shown in a
// right-to-left window, set apart so that it reads in its own direction:
// "03 Jan 2027" stays in that order. Elsewhere the text as it is.
QString InItsOwnDirection(const QWidget* shownIn, const QString& text);

}  // namespace widgets
