#include <QLabel>
#include <QWidget>

#include "StoreTest.h"
#include "store/HighScoreLabels.h"
#include "store/Layout.h"

using namespace platform;

namespace {

// Thirty hidden row labels found by name, as the high-scores window has them.
class FakeWindow : public THighScoreLabels {
 public:
  explicit FakeWindow(const QStringList& missing = {}) {
    for (int row = 1; row <= kHighScoreRows; ++row)
      for (const QString& prefix : kRowLabelPrefixes) {
        const QString name = prefix + QString::number(row);
        if (missing.contains(name)) continue;
        auto* label = new QLabel(&FForm);
        label->setObjectName(name);
        label->hide();
      }
  }
  QLabel* FindRowLabel(const QString& Prefix, int Row) override {
    return FForm.findChild<QLabel*>(Prefix + QString::number(Row));
  }
  QLabel* Label(const char* prefix, int row) { return FindRowLabel(prefix, row); }

 private:
  QWidget FForm;
};

class LoadingHighScores : public StoreTest {};

TEST_F(LoadingHighScores, ShowsEachFilledRowAtItsOwnNumberExactlyAsStored) {
  Put(kHighScoresKey, {{"HS1Name", REG_SZ, Sz("<b>Ann</b>")},
                       {"HS1Value", REG_DWORD, Dword(300)},
                       {"HS1Date", REG_SZ, Sz("05 Mar 2024")},
                       {"HS2Name", REG_SZ, Sz("")},
                       {"HS2Value", REG_DWORD, Dword(500)},
                       {"HS2Date", REG_SZ, Sz("junk")},
                       {"HS3Name", REG_EXPAND_SZ, Sz("  %NAME%  ")},
                       {"HS3Value", REG_DWORD, Dword(-7)},
                       {"HS4Name", REG_SZ, Sz("Cy")},
                       {"HS4Value", REG_SZ, Sz("250")},
                       {"HS4Date", REG_SZ, Sz("no label for me")}});
  const KeyDump before = Dump(kHighScoresKey);
  FakeWindow window({"lblHSDate4"});
  LoadHighScores(window);

  struct Shown {
    int row;
    QString name, score, date;
  };
  for (const Shown& s : {Shown{1, "<b>Ann</b>", "300", "05 Mar 2024"}, Shown{3, "  %NAME%  ", "-7", ""},
                         Shown{4, "Cy", "0", ""}}) {
    SCOPED_TRACE("row " + std::to_string(s.row));
    const std::vector<std::pair<const char*, QString>> fields = {
        {"lblHSName", s.name}, {"lblHSVal", s.score}, {"lblHSDate", s.date}};
    for (const auto& [prefix, text] : fields) {
      QLabel* label = window.Label(prefix, s.row);
      if (!label) continue;
      EXPECT_EQ(label->text(), text) << prefix;
      EXPECT_FALSE(label->isHidden()) << prefix;
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << prefix << ": names are shown, never rendered";
    }
  }
  for (int row : {2, 5, 6, 7, 8, 9, 10})
    for (const QString& prefix : kRowLabelPrefixes) {
      EXPECT_TRUE(window.FindRowLabel(prefix, row)->isHidden()) << prefix.toStdString() << row;
      EXPECT_TRUE(window.FindRowLabel(prefix, row)->text().isEmpty()) << prefix.toStdString() << row;
    }
  EXPECT_EQ(Dump(kHighScoresKey), before) << "showing the table never writes";
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(LoadingHighScores, AMissingKeyIsReportedAndNoRowShown) {
  RecordBoxes();
  FakeWindow window;
  LoadHighScores(window);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error Opening Registry Value:\rQuintaro - HighScores");
  for (int row = 1; row <= kHighScoreRows; ++row)
    for (const QString& prefix : kRowLabelPrefixes) EXPECT_TRUE(window.FindRowLabel(prefix, row)->isHidden());
  EXPECT_FALSE(StoreFileExists()) << "showing the table never creates the store";
}

}  // namespace
