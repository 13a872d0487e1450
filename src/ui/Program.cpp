#include "ui/Program.h"

#include <QApplication>
#include <QIcon>

#include "Version.h"
#include "platform/Application.h"
#include "widgets/FirstPaint.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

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
