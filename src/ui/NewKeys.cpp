// The new-game dialog's mode from the keyboard. Alt+S plays solo and Alt+F
// with a friend from anywhere in the dialog, the name fields included, and
// an arrow key on either mode button turns to the mode not chosen, from the
// first and the last button alike (with two there is nowhere else to go).
// The mode, the remembered second name and the keys are the name fields'
// description, which readers read with the field the dialog opens on (not
// every reader reads a dialog's own); nothing on screen changes.
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/New.h"
#include "widgets/Accessible.h"

bool TfrmNew::ModeKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::AltModifier && (event.key() == Qt::Key_S || event.key() == Qt::Key_F)) {
    ChooseMode(event.key() == Qt::Key_F);
    return true;
  }
  const bool onMode = rdoPlayer1->hasFocus() || rdoPlayer2->hasFocus();
  if (modifiers == Qt::NoModifier && onMode && (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)) {
    // The mode not chosen takes the focus and the check, as Qt's own arrow
    // keys do between buttons; the mode's handler then places the focus.
    QRadioButton* other = rdoPlayer1->isChecked() ? rdoPlayer2 : rdoPlayer1;
    other->setFocus(Qt::TabFocusReason);
    other->setChecked(true);
    return true;
  }
  return false;
}

void TfrmNew::ChooseMode(bool withFriend) {
  QRadioButton* mode = withFriend ? rdoPlayer2 : rdoPlayer1;
  const QWidget* before = focusWidget();
  if (mode->isChecked()) PlaceModeFocus();
  else mode->setChecked(true);  // runs rdoPlayer1Click, which places the focus
  // A field that takes the focus is read out, and names the mode; where the
  // focus stays, the mode is said.
  if (focusWidget() == before) widgets::Announce(this, edtPlayer1->accessibleDescription());
}

void TfrmNew::DescribeMode() {
  QString mode;
  if (rdoPlayer1->isChecked())
    //: screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; the keys are Alt+S and Alt+F in every
    //: language
    mode = tr("Play Solo is chosen; Alt+F plays with a friend.");
  else if (edtPlayer2->text().isEmpty())
    //: screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; the keys are Alt+S and Alt+F in every
    //: language
    mode = tr("With Friend is chosen; Alt+S plays solo.");
  else
    //: screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; %1 is the second player's name; the
    //: keys are Alt+S and Alt+F in every language
    mode = tr("With Friend is chosen, Player 2: %1; Alt+S plays solo.").arg(edtPlayer2->text());
  for (QLineEdit* field : {edtPlayer1, edtPlayer2}) widgets::SetAccessibleText(field, field->accessibleName(), mode);
}
