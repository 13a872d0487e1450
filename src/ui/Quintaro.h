#pragma once
#include <QDialog>

class QTimer;
namespace widgets {
class TImage;
}

// The celebration of a five of a kind: a picture and a fanfare, then gone.
// It closes by its timer alone: the player can neither click nor key it away.
class TfrmQuintaro : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmQuintaro(QWidget* owner);

  void Timer1Timer();
  void Timer2Timer();

  // Given by the opener: whether the fanfare is heard.
  bool SoundOn = true;

  widgets::TImage* Image1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool FClosing = false;
};

extern TfrmQuintaro* frmQuintaro;
