#include "support/Fixture.h"

#include <QDialog>
#include <cstdlib>
#include <deque>

#include "platform/Application.h"
#include "platform/Random.h"
#include "registry/Registry.h"
#include "store/Layout.h"
#include "ui/Main.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"

namespace {
std::deque<std::function<void(QDialog*)>>& ModalHandlers() {
  static std::deque<std::function<void(QDialog*)>> handlers;
  return handlers;
}
}  // namespace

QString GameDir() { return QStringLiteral(QUINTARO_GAME_DIR); }

void PutHighScoreRow(int row, const QString& name, int score, const QString& date) {
  registry::TRegistry registry;
  // A failed assertion here returns from this function only, so nothing is written but the calling
  // test runs on.
  ASSERT_TRUE(registry.OpenKey(kHighScoresKey, false));
  registry.WriteString(HSName(row), name);
  registry.WriteInteger(HSValue(row), score);
  registry.WriteString(HSDate(row), date);
  registry.CloseKey();
}

void QuintaroTest::SetUp() {
  FProfile = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(FProfile->isValid());
  setenv("XDG_CONFIG_HOME", FProfile->path().toLocal8Bit().constData(), 1);
  widgets::SetDialogResponder(&dialogs);
  sound::SetSoundRecorder(&sounds);
  platform::SetExeDirOverride(GameDir());
  platform::RandSeed(20261220u);
  ModalHandlers().clear();
  widgets::SetModalHook([](QDialog* window) {
    auto& handlers = ModalHandlers();
    if (handlers.empty()) {
      ADD_FAILURE() << "unexpected modal window: " << window->metaObject()->className();
      window->reject();
      return;
    }
    // The handler leaves the queue before it runs, so a second modal window opened from inside it
    // gets the next handler and not the same one again.
    auto handler = std::move(handlers.front());
    handlers.pop_front();
    handler(window);
  });
}

void QuintaroTest::TearDown() {
  EXPECT_EQ(dialogs.Pending(), 0) << "expected message boxes never came";
  EXPECT_EQ(PendingModalHandlers(), 0) << "expected modal windows never came";
  ModalHandlers().clear();
  widgets::SetModalHook(nullptr);
  widgets::SetDialogResponder(nullptr);
  sound::SetSoundRecorder(nullptr);
  platform::SetExeDirOverride(QString());
  FProfile.reset();
}

void QuintaroTest::OnModal(std::function<void(QDialog*)> handler) { ModalHandlers().push_back(std::move(handler)); }

int QuintaroTest::PendingModalHandlers() const { return static_cast<int>(ModalHandlers().size()); }

void MainWindowDeleter::operator()(TfrmMain* window) const {
  // The global is cleared only if it still points at this window: when a second window has been
  // made since, freeing the first leaves the second one reachable.
  if (frmMain == window) frmMain = nullptr;
  delete window;
}

MainWindowPtr QuintaroTest::MakeMainWindow() {
  MainWindowPtr window(new TfrmMain);
  // Set before PrepareWindow, so that code reached from there can already find the window through
  // the global.
  frmMain = window.get();
  window->PrepareWindow(GameDir());
  return window;
}

void MainWindowTest::SetUp() {
  QuintaroTest::SetUp();
  w = MakeMainWindow();
}

void MainWindowTest::TearDown() {
  // The window goes first, while the hooks, the recorders and the profile folder are still in
  // place for whatever its destruction does.
  w.reset();
  QuintaroTest::TearDown();
}
