// The new-game dialog's " Player " box as the form library draws it: the
// caption standing on the frame's top line, the box in the button face.
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QImage>

#include "support/Fixture.h"
#include "ui/Main.h"
#include "ui/New.h"

namespace {

class PlayerGroupBox : public MainWindowTest {};

bool IsFace(QRgb pixel) { return QColor(pixel) == QColor(240, 240, 240); }

TEST_F(PlayerGroupBox, CaptionSitsOnTheFrameLineAndTheBoxIsTheButtonFace) {
  TfrmNew dialog(w.get());
  dialog.show();
  const QImage shot = dialog.grab().toImage();
  const QRect box = dialog.GroupBox1->geometry();
  ASSERT_EQ(box, QRect(80, 312, 441, 201));

  // The top line, right of the caption: half the caption's line below the
  // box's top, where the form library draws it (319 for Tahoma 13 px).
  const int x = box.left() + 300;
  int line = -1;
  for (int y = box.top(); y < box.top() + 30 && line < 0; ++y)
    if (!IsFace(shot.pixel(x, y))) line = y;
  EXPECT_NEAR(line, 319, 1) << "the frame's top line";

  // The caption's letters reach above the line and below it.
  bool inkAbove = false, inkBelow = false;
  for (int cx = box.left() + 8; cx < box.left() + 60; ++cx)
    for (int y = box.top(); y < box.top() + 18; ++y) {
      if (qGray(shot.pixel(cx, y)) >= 100) continue;
      if (y < line) inkAbove = true;
      if (y > line) inkBelow = true;
    }
  EXPECT_TRUE(inkAbove && inkBelow) << "the caption stands across the frame line";

  // Inside, away from the controls, the box is the button face, as is the
  // dialog around it.
  for (const QPoint& p : {QPoint(box.left() + 10, box.top() + 100), QPoint(box.left() + 200, box.bottom() - 10),
                          QPoint(box.left() - 10, box.top() + 100)})
    EXPECT_EQ(QColor(shot.pixel(p)).name(), QStringLiteral("#f0f0f0")) << p.x() << "," << p.y();
}

}  // namespace
