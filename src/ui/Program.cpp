#include "ui/Program.h"

#include <sys/stat.h>

#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Version.h"
#include "platform/Application.h"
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
}  // namespace

bool DisplayAtHand(int argc, char** argv) {
  const std::string platform = PlatformAsked(argc, argv);
  const bool x11 = platform.empty() || platform.find("xcb") != std::string::npos;
  const bool wayland = platform.empty() || platform.find("wayland") != std::string::npos;
  if (!x11 && !wayland) return true;
  return (x11 && !Env("DISPLAY").empty()) || (wayland && WaylandSocketThere());
}

void SetUpApplication() {
  // One look on every desktop: the layout's colours and metrics assume it.
  QApplication::setStyle(QStringLiteral("Fusion"));
  // After the style, which brings a palette of its own, and before the first
  // window, which would otherwise be polished in the desktop's colours.
  widgets::ApplyGamePalette();
  QGuiApplication::setDesktopFileName(QStringLiteral("com.example.korvel52.quintaro"));
  widgets::RegisterFonts();
  platform::SetApplicationTitle(QStringLiteral("Quintaro"));
  QCoreApplication::setApplicationVersion(QLatin1String(quintaro::kVersion));
  // Decoding the icon and handing it to the display server, for the first
  // window and the hidden main window it belongs to, would hold up the
  // first picture by milliseconds; every window shows it once it is set.
  widgets::AfterFirstPaint([] { QApplication::setWindowIcon(ApplicationIcon()); });
}

QIcon ApplicationIcon() {
  QIcon icon(QStringLiteral(":/icons/quintaro.png"));
  for (int size : {16, 24, 32, 48, 64}) icon.addFile(QStringLiteral(":/icons/quintaro-%1.png").arg(size));
  return icon;
}
