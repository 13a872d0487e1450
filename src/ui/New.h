#pragma once
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace widgets {
class TImage;
}

// The dialog every game begins with: solo or with a friend, and the names.
// Start is its only way out: it has no close box, and Escape does nothing.
class TfrmNew : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNew(QWidget* owner);

  void FormCreate();
  void FormShow();
  void rdoPlayer1Click();
  void edtPlayer1Change();
  void btnOKClick();
  void LoadPlayerNames();
  void SavePlayerNames();

  // Given by the opener: whether Start is heard.
  bool SoundOn = true;
  // The answer once Start has closed the dialog: the names trimmed, the
  // second empty for a game alone.
  QString Player1;
  QString Player2;
  // The computer's strength by its name (strategy/Strength.h) when it is the
  // second player, else empty.
  QString Opponent;

  widgets::TImage* Image1 = nullptr;
  QLabel* Label3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* rdoPlayer1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* edtPlayer1 = nullptr;
  QRadioButton* rdoPlayer2 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* edtPlayer2 = nullptr;
  // The computer as the second player, and how well it plays (New.cpp's
  // computer part): below the friend's name, in the group box's free room.
  QRadioButton* rdoComputer = nullptr;
  QComboBox* cmbStrength = nullptr;
  QPushButton* btnOK = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where rdoPlayer1Click puts the focus for the mode chosen.
  void PlaceModeFocus();
  // The mode from the keyboard, wherever the focus is (NewKeys.cpp).
  bool ModeKey(const QKeyEvent& event);
  void ChooseMode(bool withFriend);
  void DescribeMode();
  void BuildComputerChoice();
  void ShowComputerChoice();
  void LoadOpponent();
  bool FOpponentStored = false;  // the last game was against the computer
};

extern TfrmNew* frmNew;
