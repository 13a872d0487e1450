// The yardstick for the game's start-up, memory and idle figures: the least a
// Qt Widgets program built by the same build can do, one empty dialog of the
// new-game dialog's size, shown modally as the game shows its first window.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Quintaro Reference"));
  dialog.setFixedSize(749, 536);
  return dialog.exec();
}
