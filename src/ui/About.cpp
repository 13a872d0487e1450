#include "ui/About.h"

#include <QMouseEvent>
#include <QShowEvent>

#include "Version.h"
#include "ui/Placement.h"
#include "widgets/Accessible.h"
#include "widgets/Colors.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/Mirror.h"
#include "widgets/Shell.h"
#include "widgets/TextFit.h"
#include "widgets/WindowFrame.h"

using widgets::kArial;
using widgets::kArialBlack;
using widgets::LayoutFont;
using widgets::TClickLabel;

// Short enough to stand on one line of its label; a reserved example domain.
const char* const kMakerAddress = "korvel52.example.com";

TfrmAbout* frmAbout = nullptr;

namespace {

// Every text of the window opens the maker's address when clicked.
TClickLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& box, const QFont& font, const QColor& color) {
  auto* label = widgets::MakeLabel<TClickLabel>(parent, text, box, font, color, Qt::AlignHCenter | Qt::AlignTop);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}
}  // namespace

TfrmAbout::TfrmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  //: window caption of the about box
  setWindowTitle(tr("Quintaro - About"));
  setFixedSize(319, 177);
  widgets::SetColor(this, QPalette::Window, widgets::clBtnFace());
  setFont(LayoutFont(widgets::kTahoma, 11));

  // The title panel's caption covers the whole panel, so a click anywhere on
  // the panel is a click on its caption.
  Panel1 = new widgets::TPanel(this, widgets::kFormGrey);
  Panel1->setGeometry(0, 0, 319, 57);
  Panel1->setCursor(Qt::PointingHandCursor);
  TClickLabel* title = MakeLabel(Panel1, QStringLiteral("Quintaro"), Panel1->rect(), LayoutFont(kArialBlack, 29, true),
                                 widgets::clWindowText());
  title->setAlignment(Qt::AlignCenter);

  //: line in the about box above the maker's name, Arial Black 13 px bold, 159 px wide (may wrap to two lines)
  Label2 = MakeLabel(this, tr("Proudly Presented By"), QRect(79, 71, 159, 18), LayoutFont(kArialBlack, 13, true),
                     widgets::clWindowText());
  Label2->setWordWrap(true);
  Label3 = MakeLabel(this, QStringLiteral("Korvel52"), QRect(124, 98, 67, 22),
                     LayoutFont(widgets::kArialRounded, 19, true), widgets::clNavy);
  // Sized to its text, and kept centred under the label above.
  Label3->adjustSize();
  Label3->move(124 + (67 - Label3->width()) / 2, 98);
  Label4 = MakeLabel(this, QString::fromLatin1(kMakerAddress), QRect(79, 126, 159, 18),
                     LayoutFont(kArialBlack, 13, true), widgets::clWindowText());
  Label4->setWordWrap(true);
  Label5 = MakeLabel(this,
                     //: about box's last line, Arial 12 px, 159 px wide; %1 is the version number (1.0.0)
                     tr("Version: %1").arg(QLatin1String(quintaro::kVersion)), QRect(79, 157, 159, 14),
                     LayoutFont(kArial, 12), widgets::clWindowText());
  Label5->setWordWrap(true);

  for (TClickLabel* label : {title, Label2, Label3, Label4, Label5}) {
    connect(label, &TClickLabel::clicked, this, &TfrmAbout::Label1Click);
    label->setAccessibleDescription(
        //: screen reader description of the about box's texts; %1 is the maker's web address
        tr("A click opens %1").arg(QString::fromLatin1(kMakerAddress)));
  }
  widgets::MirrorLayout(this);
  widgets::FitTexts(this);
  widgets::RefuseWindowStates(this, false);
}

void TfrmAbout::FormClick() { close(); }

void TfrmAbout::Label1Click() { widgets::ShellOpen(QString::fromLatin1(kMakerAddress)); }

void TfrmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  widgets::OfferWindowActions(this, {.close = true});  // its close box only
  CentreOnScreen(this);
  // No text here takes the focus, and a reader names a window by its
  // longer texts only: every line is said once the window is up.
  const QStringList lines{Panel1->findChild<TClickLabel*>()->text(), Label2->text() + QLatin1Char(' ') + Label3->text(),
                          Label4->text(), Label5->text()};
  widgets::Announce(this, lines.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

// A click on a text reaches the window too, as the labels pass mouse events
// on: only a press and release on the window's own surface is its click.
void TfrmAbout::mousePressEvent(QMouseEvent* event) {
  FSurfacePressed = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
  QDialog::mousePressEvent(event);
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent* event) {
  const bool pressed = FSurfacePressed;
  FSurfacePressed = false;
  const QPoint at = event->position().toPoint();
  if (pressed && event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at)) FormClick();
  else QDialog::mouseReleaseEvent(event);
}
