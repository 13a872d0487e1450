#include "ui/Quintaro.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

#include "media/GameFiles.h"
#include "media/Pictures.h"
#include "platform/Application.h"
#include "sound/Sound.h"
#include "ui/Placement.h"
#include "widgets/Accessible.h"
#include "widgets/Colors.h"
#include "widgets/Controls.h"
#include "widgets/WindowFrame.h"

TfrmQuintaro* frmQuintaro = nullptr;

TfrmQuintaro::TfrmQuintaro(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setFixedSize(649, 272);
  widgets::SetColor(this, QPalette::Window, widgets::clBtnFace());

  Image1 = new widgets::TImage(this);
  Image1->setGeometry(0, 0, 649, 272);
  Image1->SetPicture(media::ReadPixmap(QStringLiteral(":/pictures/celebration.jpg"), devicePixelRatioF()));
  // The window has no title to read out; the picture says it all.
  //: screen reader name of the celebration window shown on five of a kind
  widgets::SetAccessibleName(this, tr("Five of a kind"));
  widgets::SetAccessibleRole(Image1, QAccessible::Graphic);
  //: screen reader name of the celebration picture; Quintaro is the game's name
  widgets::SetAccessibleName(Image1, tr("Quintaro! Five of a kind"));

  // Both count from the window's creation, not from its showing.
  Timer1 = new QTimer(this);
  Timer1->setInterval(4000);
  // A coarse timer may fire up to 5% early; four seconds are the least.
  Timer1->setTimerType(Qt::PreciseTimer);
  widgets::RefuseWindowStates(this, false);
  Timer2 = new QTimer(this);
  Timer2->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, &TfrmQuintaro::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &TfrmQuintaro::Timer2Timer);
  Timer1->start();
  Timer2->start();
}

void TfrmQuintaro::Timer2Timer() {
  Timer2->stop();
  // Played blocking and without SND_NODEFAULT: a missing fanfare still sounds,
  // and Timer1, due meanwhile, closes the window as soon as it has ended.
  if (SoundOn)
    sound::PlaySoundW(platform::ExeDir() + media::kSoundsFolder + QStringLiteral("Quintaro.wav"), sound::SND_FILENAME);
}

void TfrmQuintaro::Timer1Timer() {
  Timer1->stop();
  FClosing = true;
  close();
}

void TfrmQuintaro::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // Borderless, yet a window manager would let its keys minimise it.
  widgets::OfferWindowActions(this, {});
  CentreOnScreen(this);
}

void TfrmQuintaro::closeEvent(QCloseEvent* event) {
  if (FClosing) QDialog::closeEvent(event);
  else event->ignore();
}

void TfrmQuintaro::keyPressEvent(QKeyEvent* event) { event->accept(); }
