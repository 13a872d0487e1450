#pragma once
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The layouts' boxes were measured in the faces they name. A face that stands
// in for a missing one may run wider, and a text that overfills its box would
// be cut. Such a text is fitted instead: condensed first, down to 80 % of its
// width, then made smaller one pixel at a time, keeping its weight, until it
// fits. A text that fits is left in its own font.
namespace widgets {

// The font in which `text` takes at most `width` pixels on each of its lines.
QFont FitFontToWidth(const QFont& font, const QString& text, int width);

// The width a label sized to its text may grow to: up to the next control.
// FitTexts fits the label's text to it and sizes the label to its text again.
void SetTextRoom(QLabel* label, int width);
// A one-line heading, placed once, whose box may reach up over its top to
// the marks over capitals (Ö, Ü) that stand above the face's own line.
void GiveRoomAbove(QLabel* label);

// The character height the layout gave a fitted text, before any fitting.
int DesignedPixelSize(const QWidget* widget);

// Fits the fixed texts of a window, once it is built: the labels (word-wrapped
// ones to their boxes' heights as well), push buttons, radio buttons and group
// box titles.
void FitTexts(QWidget* window);

}  // namespace widgets
