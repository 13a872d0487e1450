#include "ui/Program.h"

#include <sys/stat.h>

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Version.h"
#include "platform/Application.h"
#include "sound/Sound.h"
#include "widgets/FirstPaint.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace {
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string PlatformAsked(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return argv[i + 1];
  return Env("QT_QPA_PLATFORM");
}

// As the Wayland client library finds its server's socket.
bool WaylandSocketThere() {
  std::string name = Env("WAYLAND_DISPLAY");
  if (name.empty()) {
    if (Env("XDG_SESSION_TYPE") != "wayland") return false;
    name = "wayland-0";
  }
  if (name.front() != '/') {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    name = runtime + "/" + name;
  }
  struct stat st {};
  return stat(name.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

struct THeldMessage {
  QtMsgType Type;
  std::string Category;
  QString Text;
};
std::vector<THeldMessage> gHeld;
QtMessageHandler gOwnHandler = nullptr;

void PassOnHeld() {
  qInstallMessageHandler(gOwnHandler);
  for (const THeldMessage& held : gHeld) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.Category.c_str());
    qt_message_output(held.Type, context, held.Text);
  }
  gHeld.clear();
}

// As Qt's X11 and Wayland plugins say that the display they were given is not there.
bool DisplayDidNotAnswer() {
  for (const THeldMessage& held : gHeld)
    if (held.Text.contains(QLatin1String("could not connect to display")) ||
        held.Text.contains(QLatin1String("Failed to create wl_display")))
      return true;
  return false;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    gHeld.push_back({type, context.category ? context.category : "", text});
    return;
  }
  // Qt's words for a platform that could not start. Only where the reason
  // it gave first is a display that does not answer is that the player's to
  // hear as "no display"; any other (a platform Qt does not have, a plugin it
  // cannot load) is said in Qt's own words, without the abort. Any other
  // fatal error is Qt's own to report.
  if (text.contains(QLatin1String("platform plugin"))) {
    if (DisplayDidNotAnswer()) {
      std::fputs(kNoDisplayLine, stderr);
    } else {
      std::fputs("quintaro: the window system could not be started; Qt says:\n", stderr);
      for (const THeldMessage& held : gHeld) std::fprintf(stderr, "%s\n", held.Text.toLocal8Bit().constData());
      std::fprintf(stderr, "%s\n", text.trimmed().toLocal8Bit().constData());
    }
    std::_Exit(1);
  }
  PassOnHeld();
  qt_message_output(type, context, text);
}
}  // namespace

const char kNoDisplayLine[] =
    "quintaro: no display found; start it from a desktop session, or set DISPLAY to an X display\n";

TDisplayOpenGuard::TDisplayOpenGuard() { gOwnHandler = qInstallMessageHandler(&HoldStartMessage); }
TDisplayOpenGuard::~TDisplayOpenGuard() { PassOnHeld(); }

bool DisplayAtHand(int argc, char** argv) {
  const std::string platform = PlatformAsked(argc, argv);
  const bool x11 = platform.empty() || platform.find("xcb") != std::string::npos;
  const bool wayland = platform.empty() || platform.find("wayland") != std::string::npos;
  if (!x11 && !wayland) return true;
  return (x11 && !Env("DISPLAY").empty()) || (wayland && WaylandSocketThere());
}

void SetUpApplication(const QString& language) {
  // One look on every desktop: the layout's colours and metrics assume it.
  QApplication::setStyle(QStringLiteral("Fusion"));
  // After the style, which brings a palette of its own, and before the first
  // window, which would otherwise be polished in the desktop's colours.
  widgets::ApplyGamePalette();
  QGuiApplication::setDesktopFileName(QStringLiteral("com.example.korvel52.quintaro"));
  widgets::RegisterFonts(language);
  //: the game's name, caption of its message boxes
  platform::SetApplicationTitle(QCoreApplication::translate("TfrmMain", "Quintaro"));
  QCoreApplication::setApplicationVersion(QLatin1String(quintaro::kVersion));
  // Decoding the icon and handing it to the display server, for the first
  // window and the hidden main window it belongs to, would hold up the
  // first picture by milliseconds; every window shows it once it is set.
  widgets::AfterFirstPaint([] { QApplication::setWindowIcon(ApplicationIcon()); });
  // A blocking sound (the rattle, the fanfare) holds the game where it is,
  // but not the windows: they repaint and answer a screen reader meanwhile.
  // The player's input and the timers (the tumble's ticks, the celebration's
  // close) wait until the sound has ended, as the game's order needs.
  sound::SetWhileBlocked(
      [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers); });
}

QIcon ApplicationIcon() {
  QIcon icon(QStringLiteral(":/icons/quintaro.png"));
  for (int size : {16, 24, 32, 48, 64}) icon.addFile(QStringLiteral(":/icons/quintaro-%1.png").arg(size));
  return icon;
}
