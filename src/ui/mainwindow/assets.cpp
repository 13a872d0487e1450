// The pictures beside the executable: loaded once when the main window is
// created, with one message for all that are missing or cannot be read.
#include <QFileInfo>
#include <QImage>
#include <utility>

#include "media/GameFiles.h"
#include "media/Pictures.h"
#include "media/RollWord.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"

bool TfrmMain::LoadAsset(QPixmap& Picture, const QString& RelPath) {
  const QString path = FAppDir + RelPath;
  bool loaded = false;
  if (QFileInfo(path).isFile()) {
    // A damaged file counts as a missing one.
    const QImage image = media::ReadPicture(path, media::DiePictureBox());
    if (!image.isNull()) {
      Picture = QPixmap::fromImage(image);
      loaded = !Picture.isNull();
    }
  }
  if (!loaded) FMissingAssets += QStringLiteral("\r\n") + RelPath;
  return loaded;
}

void TfrmMain::LoadBitmapAsset(QPixmap& Bitmap, const QString& RelPath) {
  QPixmap picture;
  if (LoadAsset(picture, RelPath)) Bitmap = picture;
}

// The roll picture's files say ROLL; another language's word is drawn on
// the game's wordless pictures instead, for each look whose file is there.
void TfrmMain::ShowRollWord() {
  //: the word on the red roll button, a picture 76 px square that starts a roll: one short word, in capitals where
  //: the script has them; it is fitted to about 55 x 18 px, so a word longer than about 6 letters is drawn smaller
  const QString word = tr("ROLL");
  if (word == QLatin1String("ROLL")) return;
  for (auto [picture, pressed] : {std::pair{&FRollPic, false}, std::pair{&FRollPicPressed, true}}) {
    if (picture->isNull()) continue;
    const QImage drawn = media::RollPictureWithWord(word, pressed, media::DiePictureBox());
    if (!drawn.isNull()) *picture = QPixmap::fromImage(drawn);
  }
}

void TfrmMain::LoadAssets() {
  FMissingAssets.clear();
  for (int i = 1; i <= 6; ++i) {
    FDieFaces[i] = QPixmap();
    LoadBitmapAsset(FDieFaces[i], media::DieFaceFile(i));
  }
  FRollPic = QPixmap();
  LoadAsset(FRollPic, media::kRollFile);
  FRollPicPressed = QPixmap();
  LoadAsset(FRollPicPressed, media::kRollPressedFile);
  ShowRollWord();
  FUi->imgDiceRoll->SetPicture(FRollPic);
  if (!FMissingAssets.isEmpty())
    //: message box at start; a list of file paths follows on its own lines
    widgets::ShowMessage(tr("Some game files are missing or could not be read:") + FMissingAssets);
}
