#pragma once
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

// Small controls the windows are laid out with, where Qt has no exact twin.
namespace widgets {

// A picture stretched to its box. It paints the same whether enabled or not
// (a disabled die is still a die) and reports clicks only while enabled.
class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent = nullptr);
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return FPicture; }

 Q_SIGNALS:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap FPicture;
  bool FPressed = false;
};

// A panel without bevel that paints its own background.
class TPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent = nullptr, const QColor& color = QColor());
  void SetColor(const QColor& color);

  // The caption is drawn centred in the panel's font and text colour.
  void SetCaption(const QString& caption);
  QString Caption() const;
  // A caption that holds a player's name (SetNameCaption): shortened to the
  // panel's width where it must be, the whole caption then the panel's tooltip.
  void SetNameCaption(const QString& caption, qsizetype nameStart, qsizetype nameLength);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* CaptionLabel();
  QLabel* FCaption = nullptr;
};

// A group box drawn as the form library draws one: its caption on the frame's
// top line, a little in from the left, and the box filled with the button
// face. (The styles put the caption above the frame and shade the box.)
class TGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  TGroupBox(const QString& caption, QWidget* parent = nullptr);
  // Where the frame's top line runs, from the box's top: through the middle
  // of the caption's line.
  int FrameTop() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A filled rectangle with an outline: the hold bars, rules and boxes.
class TShape : public QWidget {
  Q_OBJECT
 public:
  TShape(QWidget* parent, const QColor& fill, const QColor& outline);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor FFill;
  QColor FOutline;
};

// A toggle button whose Down state is its checked state. Click() runs the
// click handlers without toggling, as the die pictures need.
class TSpeedButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TSpeedButton(QWidget* parent = nullptr);
  bool Down() const { return isChecked(); }
  void SetDown(bool down) { setChecked(down); }
  void Click();
};

// Sets one colour of a widget's own palette.
void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// Lays a label out by the layout's terms: text (plain), box, font, text colour
// (the inherited one when invalid) and alignment.
void SetupLabel(QLabel* label, const QString& text, const QRect& box, const QFont& font, const QColor& color,
                Qt::Alignment align);

template <class Label = QLabel>
Label* MakeLabel(QWidget* parent, const QString& text, const QRect& box, const QFont& font,
                 const QColor& color = QColor(), Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new Label(parent);
  SetupLabel(label, text, box, font, color, align);
  return label;
}

// Sets a caption as plain text, so that a player's name never turns into
// markup, with the game's "\r" line breaks shown as line breaks.
void SetCaption(QLabel* label, const QString& text);

// A label whose lines stand a given distance apart, whatever the line spacing
// of the face that draws them, centred as the label's alignment says.
class TLinedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TLinedLabel(QWidget* parent = nullptr);
  void SetLinePitch(int pitch);
  int LinePitch() const { return FLinePitch; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Draws these lines at the pitch, placed as the alignment says; `flags`
  // are added to each line's drawing.
  void PaintLines(const QStringList& lines, int flags);

 private:
  int FLinePitch = 0;  // 0: the font's own
};

// A label that reports clicks.
class TClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TClickLabel(QWidget* parent = nullptr);

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace widgets
