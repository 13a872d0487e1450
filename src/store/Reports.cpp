#include "store/Reports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "registry/Location.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("Store", text); }

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The registry's report of a failed write names the value it failed on, in
// English: the game's own English shows it as it is, a translation says in
// the player's language what it means instead.
QString WriteError(const QString& Detail) {
  static const char* const kOwnWords =
      //: shown under "Could not save the high score:" and the like, in place of the system's English report
      //: of what failed (which names an inner value); the game's English shows that report instead
      QT_TRANSLATE_NOOP("Store", "The game's store could not be read or written.");
  const QString translated = Tr(kOwnWords);
  return translated == QLatin1String(kOwnWords) ? Detail : translated;
}

// The messages are shown in a message box; \r breaks a line. What follows a
// colon and a line break is the system's own report (a path, an error).
QString WhatHappened(const TStoreReport& Report) {
  switch (Report.Failure) {
    case TStoreFailure::CurPlayerNotCreated:
      return Tr(QT_TRANSLATE_NOOP("Store", "Error Creating Registry Value:\rQuintaro - Current User"));
    case TStoreFailure::HighScoresNotCreated:
      return Tr(QT_TRANSLATE_NOOP("Store", "Error Creating Registry Value:\rQuintaro - High Scores"));
    case TStoreFailure::SetupFailed:
      return Tr(QT_TRANSLATE_NOOP("Store", "Could not set up the game's registry settings:\r\n")) +
             WriteError(Report.Detail);
    case TStoreFailure::NamesNotSaved:
      return Tr(QT_TRANSLATE_NOOP("Store", "Error Saving Registry Value:\rQuintaro - Current User"));
    case TStoreFailure::NamesWriteFailed:
      return Tr(QT_TRANSLATE_NOOP("Store", "Could not save the player names:\r\n")) + WriteError(Report.Detail);
    case TStoreFailure::HighScoresNotOpened:
      return Tr(QT_TRANSLATE_NOOP("Store", "Error Opening Registry Value:\rQuintaro - HighScores"));
    case TStoreFailure::HighScoreWriteFailed:
      return Tr(QT_TRANSLATE_NOOP("Store", "Could not save the high score:\r\n")) + WriteError(Report.Detail);
    case TStoreFailure::ReadOnly:
      return Tr(QT_TRANSLATE_NOOP("Store",
                                  "Scores and player names cannot be saved: the game's store cannot be written.\r")) +
             QDir::toNativeSeparators(Report.Detail);
  }
  return QString();
}

// The file, and what the player can do; the store's folder is the game's
// alone, so moving it aside loses nothing but the scores and names in it.
QString WhatToDo(const TStoreReport& Report) {
  using registry::TRegFailure;
  const QString store = registry::RegistryFilePath();
  const QString folder = Native(QFileInfo(store).path());
  if (Report.Failure == TStoreFailure::ReadOnly)
    return Tr(QT_TRANSLATE_NOOP("Store",
                                "Make the folder %1 and the files in it writable to keep scores and names, or move the "
                                "folder aside to start afresh."))
        .arg(folder);
  const bool opening = Report.Failure == TStoreFailure::CurPlayerNotCreated ||
                       Report.Failure == TStoreFailure::HighScoresNotCreated ||
                       Report.Failure == TStoreFailure::NamesNotSaved ||
                       Report.Failure == TStoreFailure::HighScoresNotOpened;
  const QString file = Native(opening && !Report.Detail.isEmpty() ? Report.Detail : store);
  switch (opening ? Report.Cause : TRegFailure::None) {
    case TRegFailure::Foreign:
      return Tr(QT_TRANSLATE_NOOP("Store",
                                  "The file %1 beside the game's store was not written by the game, so both were left "
                                  "as they are. Move the folder %2 aside to start afresh."))
          .arg(file, folder);
    case TRegFailure::Damaged:
      return Tr(QT_TRANSLATE_NOOP("Store",
                                  "The game's store %1 is damaged or belongs to another program; it was left as it "
                                  "is. Move the folder %2 aside to start afresh."))
          .arg(file, folder);
    case TRegFailure::Busy:
      return Tr(QT_TRANSLATE_NOOP("Store",
                                  "Another copy of the game is holding its store %1. Close that copy, then try again."))
          .arg(file);
    case TRegFailure::Unavailable:
      return Tr(QT_TRANSLATE_NOOP("Store",
                                  "There is no place for the game's store %1. Make sure that your home folder exists "
                                  "and can be written to."))
          .arg(file);
    case TRegFailure::None:
    case TRegFailure::NoKey:
    case TRegFailure::ReadOnly: break;
  }
  return Tr(QT_TRANSLATE_NOOP("Store",
                              "The game's store is %1. If this keeps happening, move the folder %2 aside to start "
                              "afresh."))
      .arg(file, folder);
}

}  // namespace

QString StoreMessage(const TStoreReport& Report) {
  const QString happened = WhatHappened(Report);
  return happened.isEmpty() ? happened : happened + QStringLiteral("\r\r") + WhatToDo(Report);
}
