#include <gtest/gtest.h>
#include <QIcon>
#include <QImage>

#include "ui/Program.h"

namespace {

// Every size the window manager may ask for is a drawing of its own, not a
// shrunk 128 px icon whose pips would run together.
TEST(ApplicationIcon, CarriesADrawingForEachSize) {
  const QIcon icon = ApplicationIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : {16, 24, 32, 48, 64, 128}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(sizes.contains(QSize(size, size)));
    const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(drawn.size(), QSize(size, size));
    // A red ground above the die, and the die's white face taking a good part of it.
    const QColor top = drawn.pixelColor(size / 2, size / 32 + 1);
    EXPECT_GT(top.red(), 120);
    EXPECT_LT(top.green(), 90);
    int white = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) white += drawn.pixelColor(x, y).lightness() > 220;
    EXPECT_GT(white, size * size / 6);
  }
}

}  // namespace
