#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/Sound.h"
#include "ui/Program.h"

int main(int argc, char** argv) {
  // Test discovery runs the program without the tests' environment.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  SetUpApplication();
  const int result = RUN_ALL_TESTS();
  platform::ShutdownSound();
  return result;
}
