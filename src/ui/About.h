#pragma once
#include <QDialog>

namespace platform { class TPanel; class TClickLabel; }

// The maker's address, shown in the About window and opened from its texts.
extern const char* const kMakerAddress;

class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* owner);

  void FormClick();
  void Label1Click();

  platform::TPanel* Panel1 = nullptr;
  platform::TClickLabel* Label2 = nullptr;
  platform::TClickLabel* Label3 = nullptr;
  platform::TClickLabel* Label4 = nullptr;
  platform::TClickLabel* Label5 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool FSurfacePressed = false;
};

extern TfrmAbout* frmAbout;
