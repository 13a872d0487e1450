// Every message about the store: what happened, in the game's own words,
// then, after an empty line, the file and what the player can do.
#include <QFileInfo>

#include "StoreTest.h"
#include "registry/Location.h"

using registry::TRegFailure;

namespace {

class StoreMessages : public StoreTest {};

// The reports are built by hand, so no store has to be damaged or locked to reach its message. The
// comparison is exact, so a change of wording, spacing or line ending in StoreMessage has to be
// made here too.
TEST_F(StoreMessages, EachSaysWhatHappenedThenTheFileAndTheStep) {
  const QString store = registry::RegistryFilePath();
  const QString folder = QFileInfo(store).path();
  // Only the path is needed, for the Foreign report: its step must name this file and not the
  // store.
  const QString wal = store + QStringLiteral("-wal");
  const QString cur = QStringLiteral("Error Creating Registry Value:\rQuintaro - Current User");
  // Both paths go into one arg call, which fills %1 and %2 in a single pass; chained calls would
  // take a "%2" inside the store's path for a placeholder. Three different failures expect this
  // same step, because it follows from the Damaged cause.
  const QString damaged = QStringLiteral(
                              "The game's store %1 is damaged or belongs to another program; it was left as it is. "
                              "Move the folder %2 aside to start afresh.")
                              .arg(store, folder);
  // Expected for NoKey and for the three reports whose detail is an error text. Those three carry
  // no path, so StoreMessage has to find the store's path by itself.
  const QString again =
      QStringLiteral("The game's store is %1. If this keeps happening, move the folder %2 aside to start afresh.")
          .arg(store, folder);
  // The failure settles the first part and, where a cause is given, the cause settles the step:
  // CurPlayerNotCreated comes with four causes and four steps. ReadOnly has no cause here, yet
  // expects a step of its own.
  const struct {
    TStoreReport report;
    QString happened, step;
  } cases[] = {
      {{TStoreFailure::CurPlayerNotCreated, store, TRegFailure::Damaged}, cur, damaged},
      {{TStoreFailure::CurPlayerNotCreated, wal, TRegFailure::Foreign},
       cur,
       QStringLiteral("The file %1 beside the game's store was not written by the game, so both were left as they "
                      "are. Move the folder %2 aside to start afresh.")
           .arg(wal, folder)},
      {{TStoreFailure::CurPlayerNotCreated, store, TRegFailure::Busy},
       cur,
       QStringLiteral("Another copy of the game is holding its store %1. Close that copy, then try again.").arg(store)},
      {{TStoreFailure::CurPlayerNotCreated, store, TRegFailure::Unavailable},
       cur,
       QStringLiteral("There is no place for the game's store %1. Make sure that your home folder exists and can be "
                      "written to.")
           .arg(store)},
      {{TStoreFailure::HighScoresNotCreated, store, TRegFailure::Damaged},
       QStringLiteral("Error Creating Registry Value:\rQuintaro - High Scores"),
       damaged},
      {{TStoreFailure::NamesNotSaved, store, TRegFailure::Damaged},
       QStringLiteral("Error Saving Registry Value:\rQuintaro - Current User"),
       damaged},
      {{TStoreFailure::HighScoresNotOpened, store, TRegFailure::NoKey},
       QStringLiteral("Error Opening Registry Value:\rQuintaro - HighScores"),
       again},
      {{TStoreFailure::SetupFailed, QStringLiteral("disk I/O error")},
       QStringLiteral("Could not set up the game's registry settings:\r\ndisk I/O error"),
       again},
      {{TStoreFailure::NamesWriteFailed, QStringLiteral("disk I/O error")},
       QStringLiteral("Could not save the player names:\r\ndisk I/O error"),
       again},
      {{TStoreFailure::HighScoreWriteFailed, QStringLiteral("disk I/O error")},
       QStringLiteral("Could not save the high score:\r\ndisk I/O error"),
       again},
      {{TStoreFailure::ReadOnly, store},
       QStringLiteral("Scores and player names cannot be saved: the game's store cannot be written.\r") + store,
       QStringLiteral("Make the folder %1 and the files in it writable to keep scores and names, or move the folder "
                      "aside to start afresh.")
           .arg(folder)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.happened.toStdString());
    // The empty line is two carriage returns, while an error text inside the first part follows
    // "\r\n".
    EXPECT_EQ(StoreMessage(c.report), c.happened + QStringLiteral("\r\r") + c.step);
  }
}

}  // namespace
