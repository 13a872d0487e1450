// The sound effects and the sound on/off button. Effects are files beside
// the executable; a missing one is simply not heard.
#include <QFileInfo>
#include <QPushButton>

#include "media/GameFiles.h"
#include "media/Pictures.h"
#include "sound/Sound.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"

void TfrmMain::PlaySoundFile(const QString& Name, bool Async) {
  if (pMute) return;
  // A field, not a local: the path must outlive a sound that plays on.
  FSoundFile = FAppDir + media::kSoundsFolder + Name;
  unsigned flags = sound::SND_FILENAME | sound::SND_NODEFAULT;
  if (Async) flags |= sound::SND_ASYNC;
  sound::PlaySoundW(FSoundFile, flags);
}

void TfrmMain::DiceClickSound(bool IsHold) {
  PlaySoundFile(IsHold ? QStringLiteral("Hold.wav") : QStringLiteral("Release.wav"), true);
}

void TfrmMain::PlaySelectSound() { PlaySoundFile(QStringLiteral("Select.wav"), true); }

void TfrmMain::btnMuteClick() {
  pMute = !pMute;
  QString glyphFile;
  if (pMute) {
    sound::PlaySoundW(QString(), 0);  // cut off whatever still plays
    glyphFile = FAppDir + QStringLiteral("Images/Mute.bmp");
  } else {
    glyphFile = FAppDir + QStringLiteral("Images/Sound.bmp");
  }
  // Without the file, or with one that cannot be read, the button keeps the glyph it has.
  if (QFileInfo(glyphFile).isFile()) {
    const QIcon glyph = media::LoadGlyphIcon(glyphFile);
    if (!glyph.isNull()) FUi->btnMute->setIcon(glyph);
  }
  FUi->btnMute->setToolTip(tr("Sound On/Off"));
  RefreshAccessibleNames();
}
