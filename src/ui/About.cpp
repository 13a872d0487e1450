#include "ui/About.h"

#include <QMouseEvent>
#include <QShowEvent>

#include "Version.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/TextFit.h"
#include "platform/Shell.h"
#include "ui/Placement.h"

using platform::kArial;
using platform::kArialBlack;
using platform::LayoutFont;
using platform::TClickLabel;

// Short enough to stand on one line of its label; a reserved example domain.
const char* const kMakerAddress = "korvel52.example.com";

TfrmAbout* frmAbout = nullptr;

namespace {

// Every text of the window opens the maker's address when clicked.
TClickLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& box, const QFont& font,
                       const QColor& color) {
  auto* label = platform::MakeLabel<TClickLabel>(parent, text, box, font, color, Qt::AlignHCenter | Qt::AlignTop);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}
}  // namespace

TfrmAbout::TfrmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Quintaro - About"));
  setFixedSize(319, 177);
  platform::SetColor(this, QPalette::Window, platform::clBtnFace());
  setFont(LayoutFont(platform::kTahoma, 11));

  // The title panel's caption covers the whole panel, so a click anywhere on
  // the panel is a click on its caption.
  Panel1 = new platform::TPanel(this, platform::kFormGrey);
  Panel1->setGeometry(0, 0, 319, 57);
  Panel1->setCursor(Qt::PointingHandCursor);
  TClickLabel* title = MakeLabel(Panel1, QStringLiteral("Quintaro"), Panel1->rect(), LayoutFont(kArialBlack, 29, true),
                                 platform::clWindowText());
  title->setAlignment(Qt::AlignCenter);

  Label2 = MakeLabel(this, QStringLiteral("Proudly Presented By"), QRect(79, 71, 159, 18),
                     LayoutFont(kArialBlack, 13, true), platform::clWindowText());
  Label2->setWordWrap(true);
  Label3 = MakeLabel(this, QStringLiteral("Korvel52"), QRect(124, 98, 67, 22),
                     LayoutFont(platform::kArialRounded, 19, true), platform::clNavy);
  // Sized to its text, and kept centred under the label above.
  Label3->adjustSize();
  Label3->move(124 + (67 - Label3->width()) / 2, 98);
  Label4 = MakeLabel(this, QString::fromLatin1(kMakerAddress), QRect(79, 126, 159, 18),
                     LayoutFont(kArialBlack, 13, true), platform::clWindowText());
  Label4->setWordWrap(true);
  Label5 = MakeLabel(this, QStringLiteral("Version: ") + QLatin1String(quintaro::kVersion), QRect(79, 157, 159, 14), LayoutFont(kArial, 12),
                     platform::clWindowText());
  Label5->setWordWrap(true);

  for (TClickLabel* label : {title, Label2, Label3, Label4, Label5}) {
    connect(label, &TClickLabel::clicked, this, &TfrmAbout::Label1Click);
    label->setAccessibleDescription(QStringLiteral("A click opens ") + QString::fromLatin1(kMakerAddress));
  }
  platform::FitTexts(this);
}

void TfrmAbout::FormClick() { close(); }

void TfrmAbout::Label1Click() { platform::ShellOpen(QString::fromLatin1(kMakerAddress)); }

void TfrmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) CentreOnScreen(this);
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
