/*
 * Copies the stored table into the window's labels in two steps: the rows are read while the key
 * is open, then each named row fills the labels it has.
 */
#include "store/HighScoreLabels.h"

#include <QLabel>

#include "platform/Dialogs.h"
#include "store/HighScoreTable.h"

void LoadHighScores(THighScoreLabels& Window) {
  THighScoreTable Table;
  {
    // This block ends the registry object's life before any label is touched.
    platform::TRegistry Registry(platform::KEY_READ);
    Registry.RootKey = platform::HKEY_CURRENT_USER;
    if (!Registry.OpenKeyReadOnly(kHighScoresKey)) {
      platform::ShowMessage(QStringLiteral("Error Opening Registry Value:\rQuintaro - HighScores"));
      return;
    }
    Table = ReadHighScoreTable(Registry);
  }
  for (int Row = 1; Row <= kHighScoreRows; ++Row) {
    const THighScoreRow& Entry = Table[Row];
    if (Entry.Name.isEmpty()) continue;
    const std::array<QString, 3> Texts{Entry.Name, QString::number(Entry.Score), Entry.Date};
    // Field pairs prefix and text by index: Field 1 of row 3 puts the score into the lblHSVal
    // label.
    for (std::size_t Field = 0; Field < Texts.size(); ++Field) {
      QLabel* Label = Window.FindRowLabel(kRowLabelPrefixes[Field], Row);
      if (!Label) continue;
      Label->setTextFormat(Qt::PlainText);
      Label->setText(Texts[Field]);
      Label->setVisible(true);
    }
  }
}
