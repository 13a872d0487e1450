#pragma once
#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "sound/Sound.h"
#include "support/ScriptedDialogs.h"

class QDialog;
class TfrmMain;

// Frees the main window and clears the global reference to it.
struct MainWindowDeleter {
  void operator()(TfrmMain* window) const;
};
using MainWindowPtr = std::unique_ptr<TfrmMain, MainWindowDeleter>;

// Every test gets a fresh profile folder (the store lives under it), scripted
// message boxes, recorded sounds, a fixed random seed and the built assets.
class QuintaroTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The profile folder that stands in for the user's configuration directory.
  QString ProfileDir() const { return FProfile->path(); }

  // Acts inside each modal window in turn, in place of a player. A window
  // that no handler expects fails the test and is closed.
  void OnModal(std::function<void(QDialog*)> handler);
  int PendingModalHandlers() const;

  // The main window as its creation handler leaves it, short of preparing the
  // store and opening the first game; frmMain points at it while it lives.
  MainWindowPtr MakeMainWindow();

  ScriptedDialogs dialogs;
  sound::TSoundRecorder sounds;

 private:
  std::unique_ptr<QTemporaryDir> FProfile;
};

// A test with a prepared main window in `w`, freed before the fixture's own
// checks run.
class MainWindowTest : public QuintaroTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  MainWindowPtr w;
};

// The folder of the built game, with its Images/ and Sounds/.
QString GameDir();

// Writes one row of the top ten straight into the store, as an earlier game
// would have left it; the row's key must already be there.
void PutHighScoreRow(int row, const QString& name, int score, const QString& date = QStringLiteral("05 Mar 2024"));
