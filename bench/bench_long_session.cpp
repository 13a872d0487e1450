// What a long evening of play costs. Fifteen whole solo games in one process,
// each begun in the new-game dialog and ended in the high-scores window, every
// turn entered before its last roll, so that each turn asks its question in a
// real message box, drawn and answered with its default button. The memory
// the program holds (resident, and the heap in use) is read after game 2,
// when every kind of window has been met once, and after game 15: a session
// should cost what its first games cost.
//
//   bench_long_session        prints both readings and their differences
//
// The offscreen platform draws every window into memory as a screen would;
// QUINTARO_LONG_SESSION_GAMES=N plays N games instead of 15.
#include <malloc.h>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/Random.h"
#include "rules/Categories.h"
#include "sound/Sound.h"
#include "support/MainProbe.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/Program.h"
#include "widgets/Modal.h"

namespace {

struct TMemory {
  double residentMiB = 0;
  double heapMiB = 0;
};

TMemory ReadMemory() {
  // Freed blocks go back to the system first, so that what is left is what is held.
  malloc_trim(0);
  TMemory memory;
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly))
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmRSS:")) memory.residentMiB = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  memory.heapMiB = double(mallinfo2().uordblks) / (1024.0 * 1024.0);
  return memory;
}

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Draws a window as the screen would, then lets its events run.
void Draw(QWidget* window) {
  window->repaint();
  QApplication::processEvents();
}

int gGamesLeft = 15;

// A player at the message boxes: each is looked at, then answered with its
// default button (Yes), except the last game's "play again?", which says No.
class TBoxAnswerer : public QObject {
 public:
  TBoxAnswerer() {
    FTimer.setInterval(2);
    connect(&FTimer, &QTimer::timeout, this, &TBoxAnswerer::Look);
    FTimer.start();
  }
  int answered = 0;

 private:
  void Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    Draw(box);
    QAbstractButton* button = box->defaultButton();
    if (gGamesLeft <= 1 && box->button(QMessageBox::No) && box->windowTitle() == QStringLiteral("Play again?"))
      button = box->button(QMessageBox::No);
    if (!button) button = box->buttons().value(0);
    if (button) {
      button->click();
      ++answered;
    }
  }
  QTimer FTimer;
};

void ActInModal(QDialog* window) {
  Draw(window);
  if (auto* dialog = qobject_cast<TfrmNew*>(window)) {
    if (dialog->edtPlayer1->text().isEmpty()) dialog->edtPlayer1->setText(QStringLiteral("Ann"));
    dialog->btnOKClick();
  } else if (auto* scores = qobject_cast<TfrmHighScores*>(window)) {
    if (gGamesLeft > 1) scores->btnNewGameClick();
    else scores->btnCloseClick();
  } else {
    window->reject();
  }
}

// One game: thirteen turns, each settling on a straight after its first roll
// and entered in the next open category, which asks whether to end the turn
// early (and, where the straight scores nothing, whether to enter 0).
void PlayGame(TfrmMain& w) {
  play::TGameFields& game = Scene(&w);
  for (int category = 0; category < kCategoryCount; ++category) {
    game.FDice = TDice{1, 2, 3, 4, 5};
    game.FRollsTaken = 1;
    game.FRolling = false;
    w.ClearHints();
    w.EvaluateRoll();
    Draw(&w);
    w.ScoreCellClick(static_cast<std::uint8_t>(category));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir profile;
  setenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit().constData(), 1);
  if (const char* games = std::getenv("QUINTARO_LONG_SESSION_GAMES")) gGamesLeft = std::max(3, std::atoi(games));
  const int games = gGamesLeft;

  QApplication app(argc, argv);
  SetUpApplication();
  sound::TSoundRecorder sounds;
  sound::SetSoundRecorder(&sounds);
  platform::SetExeDirOverride(QStringLiteral(QUINTARO_GAME_DIR));
  platform::RandSeed(20261221u);
  widgets::SetModalHook(ActInModal);
  TBoxAnswerer answerer;

  auto* w = new TfrmMain;
  frmMain = w;
  w->FormCreate();  // the store, and the first game's dialog
  w->show();
  Wait(20);

  TMemory afterTwo;
  for (int played = 1; played <= games; ++played) {
    PlayGame(*w);
    --gGamesLeft;
    if (played == 2) afterTwo = ReadMemory();
  }
  Wait(20);
  const TMemory afterAll = ReadMemory();

  std::printf("games played: %d, message boxes answered: %d\n", games, answerer.answered);
  std::printf("%-24s %10s %10s\n", "", "resident", "heap");
  std::printf("%-24s %7.2f MiB %6.2f MiB\n", "after game 2", afterTwo.residentMiB, afterTwo.heapMiB);
  std::printf("after game %-13d %7.2f MiB %6.2f MiB\n", games, afterAll.residentMiB, afterAll.heapMiB);
  std::printf("%-24s %+7.2f MiB %+6.2f MiB   (goal: within 1 MiB each)\n", "difference",
              afterAll.residentMiB - afterTwo.residentMiB, afterAll.heapMiB - afterTwo.heapMiB);

  widgets::SetModalHook({});
  frmMain = nullptr;
  delete w;
  sound::SetSoundRecorder(nullptr);
  return 0;
}
