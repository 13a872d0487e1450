#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
namespace widgets {
class TPanel;
}

// Name, score and date, in the order of a row's three labels; row n's are
// lblHSName<n>, lblHSVal<n>, lblHSDate<n>.
inline const std::array<QString, 3> kRowLabelPrefixes{QStringLiteral("lblHSName"), QStringLiteral("lblHSVal"),
                                                      QStringLiteral("lblHSDate")};

// The top ten: a viewer from the trophy button, or the end of a player's game.
// Its size is the opener's to set until it is shown; from then on it is fixed.
class TfrmHighScores : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHighScores(QWidget* owner);

  // Without its column of buttons: the viewer, and the first player's window
  // in a game that goes on.
  static constexpr int kNarrowWidth = 425;

  // The width a caller asks for is the outer one, the window manager's frame
  // included. The client area is narrower by the frame once there is one.
  void SetOuterWidth(int width);

  bool GameInProgress = false;
  std::uint8_t NewTopScorePlace = 0;
  // The answer once it has closed: New Game was pressed (Close and the
  // close box leave it false).
  bool StartNewGame = false;

  QLabel* FindRowLabel(const QString& Prefix, int Row) const;
  void LoadHighScores();
  void FormCreate();
  void FormShow();
  void btnNewGameClick();
  void btnCloseClick();

  // The title panel's caption is its one direct child label.
  widgets::TPanel* pnlPlayerScore = nullptr;
  widgets::TPanel* Panel1 = nullptr;
  QLabel* Label1 = nullptr;  // the rank column
  QPushButton* btnNewGame = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitRowLabels();
  void NameRows();
  // The filled rows by their name labels, which take the keyboard's focus.
  QList<QLabel*> Rows() const;
  void FitOuterWidth();
  int FOuterWidth = 0;  // 0: the width is the client area's
};

extern TfrmHighScores* frmHighScores;
