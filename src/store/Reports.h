#pragma once
#include <QString>
#include <vector>

#include "registry/Registry.h"

// What went wrong in an operation of the store. The store shows nothing
// itself: each operation hands back its reports in the order the player is
// to see them, and the windows show each one's message once the operation
// has returned, so no box is ever up while the store is held.
enum class TStoreFailure {
  CurPlayerNotCreated,   // the bootstrap could not open or create the CurPlayer key
  HighScoresNotCreated,  // the bootstrap could not open or create the HighScores key
  SetupFailed,           // a registry error ended the bootstrap
  NamesNotSaved,         // the CurPlayer key did not open to save the names
  NamesWriteFailed,      // a registry error while saving the names
  HighScoresNotOpened,   // the HighScores key did not open to show or enter a score
  HighScoreWriteFailed,  // a registry error while writing the table back
  ReadOnly,              // the store can be read but not written; reported once a run
};

struct TStoreReport {
  TStoreFailure Failure;
  // The registry's own words for a registry error; the store's place for
  // ReadOnly and for a key that did not open (the file beside it that is in
  // the way, where that is why).
  QString Detail;
  // Why a key did not open, for what the player can do about it.
  registry::TRegFailure Cause = registry::TRegFailure::None;
  bool operator==(const TStoreReport&) const = default;
};

using TStoreReports = std::vector<TStoreReport>;

// The text the player is shown for the report, "\r" line breaks as the game
// writes them: what happened, then, after an empty line, the file it
// happened to and what the player can do.
QString StoreMessage(const TStoreReport& Report);
