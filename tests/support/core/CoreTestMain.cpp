#include <gtest/gtest.h>
#include <QCoreApplication>

#include "platform/Locale.h"

// The store needs no window: its tests run with Qt's core application alone,
// which gives the event loop that a wait for a busy store spins.
int main(int argc, char** argv) {
  platform::QuietenUtf8LocaleSwitch();
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
