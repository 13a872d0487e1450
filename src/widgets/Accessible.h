#pragma once
#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

// What screen readers are told about a control where its Qt class would tell
// them something else: a picture that is a button, a display cell that is
// pressed to choose it, a window built on a plain widget, an unseen focus sink.
namespace widgets {

// Gives the control this role from now on. Call it before the control is
// first shown or named: Qt keeps the description it makes first. Buttons and
// check boxes so marked offer the press or toggle action, which clicks the
// control (its clicked() signal) once the action's call has returned, so a
// message box the click opens never holds up the screen reader.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// For a control given a role: the key that does what its action does.
void SetAccessibleKey(QWidget* widget, const QString& key);

// For a control given a role: checkable, and checked or not.
void SetAccessibleChecked(QWidget* widget, bool checked);

// For a control given a role: the keyboard's current item among its
// siblings. It reads as selected, and as focused while the window's focus
// rests on an unseen sink.
void SetAccessibleCurrent(QWidget* widget, bool current);
// Tells readers that the focus, resting on the sink, now stands for this
// current item, so that they read it out.
void AnnounceCurrent(QWidget* widget);

// A text on the screen beside the control it belongs to, whose own name says
// it already: readers skip it when they present the group it is in (they
// would read every such text of the group at each entry), and still find it
// when they review the screen. With `mutual`, the control is marked as
// labelled by it too, for a control that is never focused; a focused one
// would be read with its label before its name.
void SetAccessibleLabelFor(QWidget* label, QWidget* control, bool mutual = false);

// A control that holds the focus without being seen: no name, no role a
// reader announces, never showing.
void SetAccessibleUnseen(QWidget* widget);

// Whether readers say a change of the control's description by themselves:
// they do for the control their focus is on, once told the new text.
bool DescriptionChangeIsHeard(const QWidget* widget);

// Sets name and description, announcing only what changed.
void SetAccessibleText(QWidget* widget, const QString& name, const QString& description);
void SetAccessibleName(QWidget* widget, const QString& name);

// Says a message to a screen reader wherever its focus is, as a notification
// in the status bar of the window the player is in (readers say nothing of
// a name that changes away from their focus). The message waits until that
// window has settled, so that a box that closes or opens at once cannot cut
// it off; messages that wait together are said as one, in order. A message
// given as a function is worded when it is said. Nothing is shown, and
// without a reader listening nothing is done. `from` is the control the
// message is about: it is dropped with it.
void Announce(QWidget* from, const QString& message);
void Announce(QWidget* from, std::function<QString()> message);
// A message that waits for the next one and is said with it, for a moment
// that a window of its own follows at once (which would cut it off).
void AnnounceWithNext(QWidget* from, const QString& message);

}  // namespace widgets
