#pragma once
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
namespace platform { class TPanel; }

// The top ten: a viewer from the trophy button, or the end of a player's game.
// Its size is the opener's to set until it is shown; from then on it is fixed.
class TfrmHighScores : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHighScores(QWidget* owner);

  bool GameInProgress = false;
  std::uint8_t NewTopScorePlace = 0;

  QLabel* FindRowLabel(const QString& Prefix, int Row) const;
  void LoadHighScores();
  void FormCreate();
  void FormShow();
  void btnNewGameClick();
  void btnCloseClick();

  // The title panel's caption is its one direct child label.
  platform::TPanel* pnlPlayerScore = nullptr;
  platform::TPanel* Panel1 = nullptr;
  QLabel* Label1 = nullptr;  // the rank column
  QPushButton* btnNewGame = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FitRowLabels();
};

extern TfrmHighScores* frmHighScores;
