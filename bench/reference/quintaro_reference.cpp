// The yardstick for the game's start-up, memory and idle figures: the first
// window a player sees, the new-game dialog, as the least Qt Widgets program
// of the same build would show it. Its widgets, texts, fonts and style are
// the dialog's; it has no game behind it: no store, no pictures beside the
// executable, no main window, no sound.
//
// What it leaves out on purpose: the banner picture across the dialog's top
// (a picture decoder is start-up work the game chose, so the reference does
// not grant it) and the Tahoma twin the game registers from the wine fonts
// (the families are asked for by name, as fontconfig resolves them).
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

QFont Font(const QString& family, int pixelHeight, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& box, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(box);
  label->setFont(font);
  return label;
}

QRadioButton* ModeButton(QWidget* parent, const QString& text, const QRect& box) {
  auto* button = new QRadioButton(text, parent);
  button->setGeometry(box);
  button->setFont(Font(QStringLiteral("Tahoma"), 13, true));
  return button;
}

QLineEdit* NameEdit(QWidget* parent, const QRect& box) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(box);
  edit->setFont(Font(QStringLiteral("Arial"), 16, true));
  edit->setMaxLength(30);
  return edit;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  // As the yardstick for idle CPU it must wake for nothing: the game's main
  // window, which is what idles, has no blinking text cursor either.
  QApplication::setCursorFlashTime(0);
  const QString tahoma = QStringLiteral("Tahoma"), arial = QStringLiteral("Arial");

  QDialog dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setWindowTitle(QStringLiteral("Quintaro Reference"));
  dialog.setFixedSize(749, 536);
  dialog.setFont(Font(tahoma, 11));

  auto* version = Label(&dialog, QStringLiteral("Version: 1.0.2"), QRect(673, 515, 68, 13), Font(tahoma, 11));
  version->setAlignment(Qt::AlignRight | Qt::AlignTop);
  QPalette grey = version->palette();
  grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::WindowText));
  version->setPalette(grey);

  auto* group = new QGroupBox(QStringLiteral(" Player "), &dialog);
  group->setGeometry(80, 312, 441, 201);
  group->setFont(Font(tahoma, 13, true));
  auto* solo = ModeButton(group, QStringLiteral("Play Solo"), QRect(45, 40, 97, 17));
  solo->setChecked(true);
  Label(group, QStringLiteral("Player 1"), QRect(181, 40, 48, 16), Font(arial, 13));
  auto* name1 = NameEdit(group, QRect(173, 62, 241, 25));
  ModeButton(group, QStringLiteral("With Friend"), QRect(45, 119, 97, 17));
  Label(group, QStringLiteral("Player 2"), QRect(181, 118, 48, 16), Font(arial, 13));
  auto* name2 = NameEdit(group, QRect(173, 140, 241, 25));
  name2->setEnabled(false);

  auto* start = new QPushButton(QStringLiteral("Start"), &dialog);
  start->setGeometry(569, 335, 137, 33);
  start->setFont(Font(tahoma, 13, true));
  start->setDefault(true);
  // The game's dialog opens with a remembered name, so Start is enabled.
  name1->setText(QStringLiteral("Bench"));
  name1->setFocus();

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    dialog.move(screen->availableGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
  return dialog.exec();
}
