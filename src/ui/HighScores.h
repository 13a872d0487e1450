#pragma once
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
namespace platform { class TPanel; }

// The top ten: a viewer from the trophy button, or the end of a player's game.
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

  platform::TPanel* pnlPlayerScore = nullptr;
  platform::TPanel* Panel1 = nullptr;
  QPushButton* btnNewGame = nullptr;
  QPushButton* btnClose = nullptr;
};

extern TfrmHighScores* frmHighScores;
