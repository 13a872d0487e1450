/*
 * Turns each question or message into a TBoxRequest and lets Run settle it, either through the
 * installed responder or through a real QMessageBox that blocks until it is closed. The public
 * functions choose kind, caption and position, then reduce the answer to a bool or ignore it.
 */
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "platform/Application.h"

namespace widgets {
namespace {
// Not owned: whoever installs a responder must keep it alive until it is replaced or set back to
// null.
TDialogResponder* gResponder = nullptr;

TBoxAnswer Run(const TBoxRequest& request) {
  if (gResponder) return gResponder->Respond(request);
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(request, QApplication::activeWindow());
  const int result = box->exec();
  // A box with only OK answers Ok however it was closed; with Yes and No, anything but Yes counts
  // as No.
  if (box->standardButtons() == QMessageBox::Ok) return TBoxAnswer::Ok;
  return result == QMessageBox::Yes ? TBoxAnswer::Yes : TBoxAnswer::No;
}
}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const TBoxRequest& request, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(request.caption);
  // Player names reach these texts: never let a name turn into markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(DisplayText(request.text));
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
    // An explicit move also keeps QDialog from centring the box when it is shown.
    box->move(*request.position);
  }
  return box;
}

void SetDialogResponder(TDialogResponder* responder) { gResponder = responder; }

bool ConfirmYesNo(const QString& text) {
  //: caption of the yes/no confirmation boxes
  return Run({TBoxKind::Confirmation, text, QCoreApplication::translate("Dialogs", "Confirm"), std::nullopt}) ==
         TBoxAnswer::Yes;
}

void CustomMessageAt(const QString& text, const QPoint& topLeft) {
  Run({TBoxKind::Custom, text, platform::ApplicationTitle(), topLeft});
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
