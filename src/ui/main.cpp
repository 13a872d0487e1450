#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "media/Pictures.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "ui/Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // One look on every desktop: the layout's colours and metrics assume it.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QGuiApplication::setDesktopFileName(QStringLiteral("com.example.korvel52.quintaro"));
  platform::RegisterFonts();
  // Decoded on another thread while the main window is built, which takes
  // longer than all the pictures together. Started only now: alongside the
  // font database's first filling it would slow that down as much as it saves.
  media::PrefetchPictures(media::StartupPictures(platform::ExeDir()));
  platform::SetApplicationTitle(QStringLiteral("Quintaro"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quintaro.png")));

  // The global reference is set first: the new-game dialog that FormCreate
  // opens writes the players' names into the main window through it.
  frmMain = new TfrmMain;
  frmMain->setAttribute(Qt::WA_DeleteOnClose);
  frmMain->FormCreate();
  // The window is fixed in size and opens in the middle of the screen.
  const QRect screen = frmMain->screen()->availableGeometry();
  frmMain->move(screen.center() - frmMain->rect().center());
  frmMain->show();
  const int result = QApplication::exec();
  platform::ShutdownSound();
  return result;
}
