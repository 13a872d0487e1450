#include "ui/Program.h"

#include <QApplication>
#include <QIcon>

#include "platform/Application.h"
#include "platform/Fonts.h"

void SetUpApplication() {
  // One look on every desktop: the layout's colours and metrics assume it.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QGuiApplication::setDesktopFileName(QStringLiteral("com.example.korvel52.quintaro"));
  platform::RegisterFonts();
  platform::SetApplicationTitle(QStringLiteral("Quintaro"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quintaro.png")));
}
