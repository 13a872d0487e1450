#include <QApplication>
#include <cstdio>
#include <optional>

#include "media/GameFiles.h"
#include "media/Pictures.h"
#include "platform/Application.h"
#include "platform/Locale.h"
#include "sound/Sound.h"
#include "ui/CommandLine.h"
#include "ui/Main.h"
#include "ui/Placement.h"
#include "ui/Program.h"
#include "ui/Translations.h"

int main(int argc, char** argv) {
  platform::QuietenUtf8LocaleSwitch();
  // Before the application object, which needs a display: --help and
  // --version must work in a terminal without one.
  if (const std::optional<int> status = HandleCommandLine(argc, argv)) return *status;
  if (!DisplayAtHand(argc, argv)) {
    std::fputs(kNoDisplayLine, stderr);
    return 1;
  }
  std::optional<TDisplayOpenGuard> opening(std::in_place);
  QApplication app(argc, argv);
  opening.reset();
  // Before any text is made: every window and box takes its words from here.
  const TInstalledTranslations translations = InstallTranslations();
  SetUpApplication(translations.language);
  // Decoded on another thread while the main window is built. Started only
  // now: alongside the font database's first filling it would slow that down
  // more than it saves (measured).
  media::PrefetchPictures(media::StartupPictures(platform::ExeDir()));

  // The global reference is set first: the new-game dialog that FormCreate
  // opens writes the players' names into the main window through it.
  frmMain = new TfrmMain(nullptr, TfrmMain::TLooksTiming::AfterFirstPaint);
  frmMain->setAttribute(Qt::WA_DeleteOnClose);
  frmMain->FormCreate();
  // The window is fixed in size and opens in the middle of the screen.
  CentreOnScreen(frmMain);
  frmMain->show();
  const int result = QApplication::exec();
  sound::ShutdownSound();
  return result;
}
