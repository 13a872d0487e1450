#include "store/Reports.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("Store", text); }
}  // namespace

// The messages are shown in a message box; \r breaks a line. What follows a
// colon and a line break is the system's own report (a path, an error), not
// translated.
QString StoreMessage(const TStoreReport& Report) {
  switch (Report.Failure) {
    case TStoreFailure::CurPlayerNotCreated:
      return Tr(QT_TRANSLATE_NOOP("Store", "Error Creating Registry Value:\rQuintaro - Current User"));
    case TStoreFailure::HighScoresNotCreated:
      return Tr(QT_TRANSLATE_NOOP("Store", "Error Creating Registry Value:\rQuintaro - High Scores"));
    case TStoreFailure::SetupFailed:
      return Tr(QT_TRANSLATE_NOOP("Store", "Could not set up the game's registry settings:\r\n")) + Report.Detail;
    case TStoreFailure::NamesNotSaved:
      return Tr(QT_TRANSLATE_NOOP("Store", "Error Saving Registry Value:\rQuintaro - Current User"));
    case TStoreFailure::NamesWriteFailed:
      return Tr(QT_TRANSLATE_NOOP("Store", "Could not save the player names:\r\n")) + Report.Detail;
    case TStoreFailure::HighScoresNotOpened:
      return Tr(QT_TRANSLATE_NOOP("Store", "Error Opening Registry Value:\rQuintaro - HighScores"));
    case TStoreFailure::HighScoreWriteFailed:
      return Tr(QT_TRANSLATE_NOOP("Store", "Could not save the high score:\r\n")) + Report.Detail;
    case TStoreFailure::ReadOnly:
      return Tr(QT_TRANSLATE_NOOP("Store",
                                  "Scores and player names cannot be saved: the game's store cannot be written.\r")) +
             QDir::toNativeSeparators(Report.Detail);
  }
  return QString();
}
