#include "store/Reports.h"

#include <QDir>

QString StoreMessage(const TStoreReport& Report) {
  switch (Report.Failure) {
    case TStoreFailure::CurPlayerNotCreated:
      return QStringLiteral("Error Creating Registry Value:\rQuintaro - Current User");
    case TStoreFailure::HighScoresNotCreated:
      return QStringLiteral("Error Creating Registry Value:\rQuintaro - High Scores");
    case TStoreFailure::SetupFailed:
      return QStringLiteral("Could not set up the game's registry settings:\r\n") + Report.Detail;
    case TStoreFailure::NamesNotSaved: return QStringLiteral("Error Saving Registry Value:\rQuintaro - Current User");
    case TStoreFailure::NamesWriteFailed: return QStringLiteral("Could not save the player names:\r\n") + Report.Detail;
    case TStoreFailure::HighScoresNotOpened:
      return QStringLiteral("Error Opening Registry Value:\rQuintaro - HighScores");
    case TStoreFailure::HighScoreWriteFailed:
      return QStringLiteral("Could not save the high score:\r\n") + Report.Detail;
    case TStoreFailure::ReadOnly:
      return QStringLiteral("Scores and player names cannot be saved: the game's store cannot be written.\r") +
             QDir::toNativeSeparators(Report.Detail);
  }
  return QString();
}
