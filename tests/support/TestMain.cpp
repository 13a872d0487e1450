#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

int main(int argc, char** argv) {
  // Test discovery runs the program without the tests' environment.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  platform::RegisterFonts();
  platform::SetApplicationTitle(QStringLiteral("Quintaro"));
  const int result = RUN_ALL_TESTS();
  platform::ShutdownSound();
  return result;
}
