#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Application.h"
#include "platform/Locale.h"
#include "sound/Sound.h"
#include "support/FontSet.h"
#include "ui/Program.h"
#include "ui/Translations.h"

namespace {

// Without a session bus, libdbus starts one of its own when Qt first asks
// (autolaunch); under the sanitizers that child can spin for good on the
// allocator's lock it inherited, and Qt waits for it. An address that can
// never answer makes the answer "no bus" at once. A bus that is there is used.
void NeverAutolaunchASessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address || std::strncmp(address, "autolaunch:", 11) == 0)
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
}

// A start that hangs is reported as one and ends the program, instead of
// waiting for the test runner's time limit.
constexpr unsigned kStartLimitSeconds = 60;
void StartHung(int) {
  static const char message[] = "test program: start-up did not finish within 60 s; killed\n";
  (void)!write(STDERR_FILENO, message, sizeof message - 1);
  _exit(124);
}

}  // namespace

int main(int argc, char** argv) {
  platform::QuietenUtf8LocaleSwitch();
  NeverAutolaunchASessionBus();
  std::signal(SIGALRM, &StartHung);
  alarm(kStartLimitSeconds);
  // Test discovery runs the program without the tests' environment.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("QUINTARO_AUDIO_DRIVER")) setenv("QUINTARO_AUDIO_DRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  // The game's own English whatever the desktop's language, or the language
  // a test run names, asked for as a desktop asks (LANGUAGE comes first
  // where Qt looks).
  const char* language = std::getenv("QUINTARO_TEST_LANGUAGE");
  setenv("LANGUAGE", language && *language ? language : "C", 1);
  QApplication app(argc, argv);
  if (const QString problem = EmptyFontSetProblem(); !problem.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(problem));
    return 1;
  }
  platform::SetExeDirOverride(QStringLiteral(QUINTARO_GAME_DIR));
  const TInstalledTranslations translations = InstallTranslations();
  platform::SetExeDirOverride(QString());
  SetUpApplication(translations.language);
  alarm(0);
  std::signal(SIGALRM, SIG_DFL);
  const int result = RUN_ALL_TESTS();
  sound::ShutdownSound();
  return result;
}
