#pragma once
#include <QDialog>

namespace widgets {
class TPanel;
class TClickLabel;
}  // namespace widgets

// The maker's address, shown in the About window and opened from its texts.
extern const char* const kMakerAddress;

class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* owner);

  void FormClick();
  void Label1Click();

  widgets::TPanel* Panel1 = nullptr;
  widgets::TClickLabel* Label2 = nullptr;
  widgets::TClickLabel* Label3 = nullptr;
  widgets::TClickLabel* Label4 = nullptr;
  widgets::TClickLabel* Label5 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool FSurfacePressed = false;
};

extern TfrmAbout* frmAbout;
