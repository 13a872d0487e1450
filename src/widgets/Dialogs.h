#pragma once
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

// The four kinds of message box the game shows. Game code asks through these
// functions only, so tests can answer in place of a player.
namespace widgets {

enum class TBoxKind {
  Confirmation,  // Yes and No, the platform's "Confirm" caption
  Custom,        // one OK, placed at a given top-left corner, application title
  Message,       // one OK, default position, application title
  Question       // Yes and No with a question icon and the caller's caption
};

enum class TBoxAnswer { Ok, Yes, No };

struct TBoxRequest {
  TBoxKind kind = TBoxKind::Message;
  QString text;  // as the game wrote it, "\r" line breaks included
  QString caption;
  std::optional<QPoint> position;
  // What a screen reader hears in place of the text, where it must hear
  // more than the box shows; empty: the text itself.
  QString spoken = QString();
};

class TDialogResponder {
 public:
  virtual ~TDialogResponder() = default;
  virtual TBoxAnswer Respond(const TBoxRequest& request) = 0;
};

// What a title bar needs beside its caption where Qt draws the window's
// decoration itself (on Wayland); 0 where a window manager draws it.
int TitleBarAllowance();
// The narrowest box whose title bar shows the whole caption, given that
// allowance; 0 (no bound) for an allowance of 0.
int CaptionFitWidth(const QString& caption, int allowance);

// The box that a request shows when no responder answers, not yet shown. Its
// window is transient for the parent's; once shown it is at least
// CaptionFitWidth wide.
std::unique_ptr<QMessageBox> MakeMessageBox(const TBoxRequest& request, QWidget* parent,
                                            int titleBarAllowance = TitleBarAllowance());

// nullptr restores the real boxes.
void SetDialogResponder(TDialogResponder* responder);

bool ConfirmYesNo(const QString& text);  // true on Yes
void CustomMessageAt(const QString& text, const QPoint& topLeft, const QString& spoken = QString());
void ShowMessage(const QString& text);
bool QuestionYesNo(const QString& text, const QString& caption);  // true on Yes

// The game breaks lines with a lone "\r"; widgets want "\n".
QString DisplayText(const QString& text);

}  // namespace widgets
