// The window's two calls into the persistent store.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "store/Bootstrap.h"
#include "store/Failures.h"
#include "store/HighScoreTable.h"
#include "ui/Main.h"
#include "ui/StoreReports.h"

void TfrmMain::EnsureRegistryDefaults() { ShowStoreReports(EnsureStoreDefaults()); }

// Another copy of the game may hold the store when this game ends. Its
// score is waited for with the windows still painting and their timers
// running; the player's clicks and keys wait too, so that nothing of the next
// game can start before this one is saved.
int TfrmMain::InsertHighScore(const QString& EntryName, int Total) {
  auto waiting = std::make_shared<bool>(false);
  SetStoreWait(
      [waiting](int Ms) {
        if (!*waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
        *waiting = true;
        QEventLoop loop;
        QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
      },
      // Before the outcome's message, if any: that box is not a wait.
      [waiting] {
        if (*waiting) QApplication::restoreOverrideCursor();
        *waiting = false;
      });
  TStoreReports reports;
  const int place = InsertHighScoreEntry(EntryName, Total, reports);
  SetStoreWait(nullptr);
  ShowStoreReports(reports);
  return place;
}
