// The top ten's rows as a player reads them, with names in any script: each
// name stands on the same baseline as its score and date, and no name field
// cuts the letters it shows. The test program runs these once more with
// Noto, DejaVu and Liberation alone (tests/CMakeLists.txt).
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QLabel>

#include "support/Fixture.h"
#include "ui/HighScores.h"
#include "ui/Main.h"

namespace {

class HighScoreRowsAlign : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    w->EnsureRegistryDefaults();
  }
};

// The lowest row of the box in which the text is dark, in window coordinates.
int InkBottom(const QImage& shot, const QRect& box) {
  for (int y = std::min(box.bottom(), shot.height() - 1); y >= box.top(); --y)
    for (int x = box.left(); x <= std::min(box.right(), shot.width() - 1); ++x)
      if (qGray(shot.pixel(x, y)) < 100) return y;
  return -1;
}

bool InkOnRow(const QImage& shot, const QRect& box, int y) {
  for (int x = box.left(); x <= box.right(); ++x)
    if (qGray(shot.pixel(x, y)) < 100) return true;
  return false;
}

TEST_F(HighScoreRowsAlign, NamesInAnyScriptStandOnTheirRowsBaselineUncut) {
  // Each name begins with Latin letters, which show where its line stands.
  const QString names[] = {
      QStringLiteral("Ann"),
      QString::fromUtf8("Ann \u05D0\u05E0\u05D4"),  // Hebrew
      QString::fromUtf8("Ann \u0639\u0644\u064A"),  // Arabic
      QString::fromUtf8("Ann \u5C71\u7530"),        // CJK
      QString::fromUtf8("Ann \U0001F600"),          // an emoji
      QString::fromUtf8("Ann \uFDFA"),              // a tall ligature
  };
  const int rows = int(std::size(names));
  for (int row = 1; row <= rows; ++row) ASSERT_NO_FATAL_FAILURE(PutHighScoreRow(row, names[row - 1], 400 - row));
  TfrmHighScores scores(w.get());
  scores.show();
  const QImage shot = scores.grab().toImage();
  if (const char* dir = std::getenv("QUINTARO_RENDER_DIR")) {
    QDir().mkpath(QString::fromLocal8Bit(dir));
    shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("high-score-scripts.png")));
  }

  for (int row = 1; row <= rows; ++row) {
    SCOPED_TRACE(names[row - 1].toStdString());
    QLabel* name = scores.FindRowLabel(kRowLabelPrefixes[0], row);
    QLabel* score = scores.FindRowLabel(kRowLabelPrefixes[1], row);
    QLabel* date = scores.FindRowLabel(kRowLabelPrefixes[2], row);
    ASSERT_TRUE(name && score && date && name->isVisible());
    const auto inWindow = [&](QLabel* label) { return QRect(label->mapTo(&scores, QPoint(0, 0)), label->size()); };
    // Digits and "05 Mar 2024" have no descenders: their ink ends on the baseline.
    const int baseline = InkBottom(shot, inWindow(score));
    ASSERT_GE(baseline, 0);
    EXPECT_EQ(InkBottom(shot, inWindow(date)), baseline) << "the date";
    // "Ann", the name's first 25 pixels, ends on the same line.
    const QRect latin = inWindow(name).adjusted(0, 0, -(name->width() - 25), 0);
    EXPECT_EQ(InkBottom(shot, latin), baseline) << "the name's line";
    // Nothing is cut at the field's edges: no letter runs into its top or bottom row.
    const QRect field = inWindow(name);
    EXPECT_FALSE(InkOnRow(shot, field, field.top())) << "letters cut at the top";
    EXPECT_FALSE(InkOnRow(shot, field, field.bottom())) << "letters cut at the bottom";
  }
}

}  // namespace
