// The window's two calls into the persistent store.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "store/Bootstrap.h"
#include "store/Failures.h"
#include "store/HighScoreTable.h"
#include "ui/Main.h"

void TfrmMain::EnsureRegistryDefaults() { EnsureStoreDefaults(); }

// Another copy of the game may hold the store when this game ends. Its
// score is waited for with the windows still painting and their timers
// running; the player's clicks and keys wait too, so that nothing of the next
// game can start before this one is saved.
int TfrmMain::InsertHighScore(const QString& EntryName, int Total) {
  bool waited = false;
  SetStoreWait([&waited](int Ms) {
    if (!waited) QApplication::setOverrideCursor(Qt::WaitCursor);
    waited = true;
    QEventLoop loop;
    QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  });
  const int place = InsertHighScoreEntry(EntryName, Total);
  SetStoreWait(nullptr);
  if (waited) QApplication::restoreOverrideCursor();
  return place;
}
