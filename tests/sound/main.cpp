// The sound tests' own entry: an application object of Qt Core alone, so
// that nothing of the window system is loaded or needed.
#include <gtest/gtest.h>
#include <QCoreApplication>

#include "platform/Locale.h"
#include "sound/Sound.h"

int main(int argc, char** argv) {
  platform::QuietenUtf8LocaleSwitch();
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  sound::ShutdownSound();
  return result;
}
