#include "widgets/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "platform/Application.h"

namespace widgets {
namespace {
TDialogResponder* gResponder = nullptr;
QPointer<QWidget> gLastOwner;

// Qt's decorations centre the caption between the window's icon and its three
// buttons and cut it to the room left there. The widest of them (Qt 6.8's
// Adwaita look) takes 38 px a button and 11 px of border on either side, so a
// centred caption needs that much on both sides of it.
constexpr int kOwnDecorationAllowance = 2 * (3 * 38 + 11);

// Qt sizes a box to its text and allows a title bar only 50 px beside its
// caption; where Qt draws the title bar itself, the box is widened once Qt has
// sized it, before its window is mapped. Qt sizes a shown box again from its
// layout (on Wayland it does so once the window is up, which took a plain
// resize back), so the text's label takes the extra width as its minimum and
// every later sizing keeps it.
class TMessageBox : public QMessageBox {
 public:
  TMessageBox(QWidget* parent, int captionWidth) : QMessageBox(parent), FCaptionWidth(captionWidth) {}

 protected:
  // Qt answers a letter that its translation marks on a button (J for
  // "&Ja", Д for "&Да"); Y and N answer too in every language, as players
  // and the game's help know them, unless the translation gave that letter
  // to a button of its own.
  void keyPressEvent(QKeyEvent* event) override {
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    const int key = event->key();
    if (plain && (key == Qt::Key_Y || key == Qt::Key_N) && !Marked(key)) {
      if (QAbstractButton* answer = button(key == Qt::Key_Y ? QMessageBox::Yes : QMessageBox::No)) {
        answer->animateClick();
        return;
      }
    }
    QMessageBox::keyPressEvent(event);
  }
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const int missing = FCaptionWidth - width();
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (missing <= 0 || !label) return;
    label->setMinimumWidth(label->width() + missing);
    setFixedSize(FCaptionWidth, height());
  }

 private:
  bool Marked(int key) const {
    for (const QAbstractButton* each : buttons()) {
      const QKeySequence mnemonic = QKeySequence::mnemonic(each->text());
      if (!mnemonic.isEmpty() && mnemonic[0].key() == key) return true;
    }
    return false;
  }

  int FCaptionWidth;
};

// The window the player is at. Right after one box has closed, no window is
// active until the desktop hands the focus back, which on Wayland comes a
// round trip later: a box opened then (the turn box after a question) would
// belong to no window, and the compositor would put it anywhere.
QWidget* BoxOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (gLastOwner && gLastOwner->isVisible()) return gLastOwner;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowType() == Qt::Window) return top;
  return nullptr;
}

TBoxAnswer Run(const TBoxRequest& request) {
  if (gResponder) return gResponder->Respond(request);
  QWidget* owner = BoxOwner();
  if (owner) gLastOwner = owner;
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(request, owner);
  const int result = box->exec();
  if (box->standardButtons() == QMessageBox::Ok) return TBoxAnswer::Ok;
  return result == QMessageBox::Yes ? TBoxAnswer::Yes : TBoxAnswer::No;
}
}  // namespace

int TitleBarAllowance() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? kOwnDecorationAllowance : 0;
}

int CaptionFitWidth(const QString& caption, int allowance) {
  if (allowance <= 0) return 0;
  // Decorations draw their captions bold in the title font; measuring it so
  // is never too narrow.
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + allowance;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const TBoxRequest& request, QWidget* parent, int titleBarAllowance) {
  // Qt makes the owner's window the box's transient parent, which is what
  // lets a compositor place the box over it.
  auto box = std::make_unique<TMessageBox>(parent, CaptionFitWidth(request.caption, titleBarAllowance));
  box->setWindowTitle(request.caption);
  // Player names reach these texts: never let a name turn into markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(DisplayText(request.text));
  // Readers read a box as its caption and the names of the labels in it; the
  // screen keeps the text. (A description would be read a second time.)
  if (!request.spoken.isEmpty())
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setAccessibleName(request.spoken);
  const bool yesNo = request.kind == TBoxKind::Confirmation || request.kind == TBoxKind::Question;
  box->setIcon(yesNo ? QMessageBox::Question : QMessageBox::NoIcon);
  if (yesNo) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
  }
  if (request.position) {
    box->adjustSize();
    // Read from the right, the box hangs from its top-right corner.
    box->move(box->isRightToLeft() ? *request.position - QPoint(box->width(), 0) : *request.position);
  }
  return box;
}

void SetDialogResponder(TDialogResponder* responder) { gResponder = responder; }

bool ConfirmYesNo(const QString& text) {
  //: caption of the yes/no confirmation boxes
  return Run({TBoxKind::Confirmation, text, QCoreApplication::translate("Dialogs", "Confirm"), std::nullopt}) ==
         TBoxAnswer::Yes;
}

void CustomMessageAt(const QString& text, const QPoint& topLeft, const QString& spoken) {
  Run({TBoxKind::Custom, text, platform::ApplicationTitle(), topLeft, spoken});
}

void ShowMessage(const QString& text) { Run({TBoxKind::Message, text, platform::ApplicationTitle(), std::nullopt}); }

bool QuestionYesNo(const QString& text, const QString& caption) {
  return Run({TBoxKind::Question, text, caption, std::nullopt}) == TBoxAnswer::Yes;
}

QString DisplayText(const QString& text) {
  QString out = text;
  // Pairs go first: the other way round, one "\r\n" would become two line breaks.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

}  // namespace widgets
