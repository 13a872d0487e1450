#pragma once
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "rules/Categories.h"
#include "widgets/Names.h"

class QKeyEvent;
struct TMainControls;  // ui/mainwindow/Controls.h
struct TMainAdvisor;   // ui/mainwindow/Advisor.h
class QContextMenuEvent;
class QMenu;
namespace strategy {
struct TChoice;
class TTable;
}
struct TComputerOpponent;  // ui/mainwindow/Computer.h
namespace play {
class TGame;
struct TEntryStep;
enum class TQuestion : std::uint8_t;
}  // namespace play

// What the window keeps besides the game and its controls: where the
// program lives, its pictures and colours, the sound switch.
struct TMainSession {
  QString FAppDir;
  std::array<QPixmap, 7> FDieFaces{};  // faces 1..6
  QPixmap FRollPic;
  QPixmap FRollPicPressed;
  QString FMissingAssets;
  QString FSoundFile;
  QColor FFontHintColor;
  QColor FFontSetColor;
  bool pMute = false;
};

// The game's one long-lived window. The game itself is a plain value
// (play/); the window paints it, runs its timers, asks its questions and
// plays its sounds. Its members are defined in ui/mainwindow/, one file per
// subsystem.
class TfrmMain : public QWidget, private TMainSession {
  Q_OBJECT
 public:
  // When the texts take their final fonts and sizes and the buttons their
  // glyphs. The program's own window waits for the first window on the
  // screen: until the new-game dialog has been drawn nobody can see the main
  // window behind it, and its fonts, text measures and glyphs are a good part
  // of what the start would otherwise spend before that picture.
  enum class TLooksTiming { Now, AfterFirstPaint };
  explicit TfrmMain(QWidget* parent = nullptr, TLooksTiming Looks = TLooksTiming::Now);
  ~TfrmMain() override;
  // Settles the looks first if they are still waiting, so that the window is
  // never seen without them.
  void setVisible(bool visible) override;

  // --- start-up (startup.cpp) ---
  void FormCreate();
  // The part of FormCreate that readies the window, its pictures and its
  // empty sheet, short of the store and the first game.
  void PrepareWindow(const QString& AppDir);

  // --- layout and focus (layout.cpp) ---
  void WireControlArrays();
  void LockScoreCells();
  void ParkFocus();
  void edtUTotalScoreClick();

  // --- score sheet (sheet.cpp) ---
  void ResetScoreSheet();
  void ClearHints();
  int UpperSum(int Player) const;
  int UpperBonus(int Player) const;
  int LowerSum(int Player) const;
  int GrandTotal(int Player) const;
  QString PlayerName(int Player) const;
  QString PlayerSummary(int Player) const;
  widgets::TNamedText NamedSummary(int Player) const;
  void RefreshScoreSheet();

  // --- the game drawn (show.cpp): after every step, from the value alone ---
  void ShowGame();

  // --- games and turns (turns.cpp) ---
  void NewGame();
  void StartTurn();
  bool AllPlayersFinished() const;
  void CommitScore(std::uint8_t Category, int Value);
  // The rest of an entry's step: the turn box, the turn's end, the dice passed.
  void EndEntryTurn(const play::TEntryStep& entry);
  void PlayerFinished();
  void btnNewClick();

  // --- choosing a category (category.cpp) ---
  void EvaluateRoll();
  bool ConfirmEarlyFinish();
  void ScoreCellClick(std::uint8_t Category);
  void FixedScoreCellClick(std::uint8_t Category);
  void edtQuintaroClick();
  void edtOneClick();
  void edtTwoClick();
  void edtThreeClick();
  void edtFourClick();
  void edtFiveClick();
  void edtSixClick();
  void edtThreeofKindClick();
  void edtFourofKindClick();
  void edtFullHouseClick();
  void edtSmallStraightClick();
  void edtLargeStraightClick();
  void edtChanceClick();

  // --- rolling and holding (rolling.cpp) ---
  bool AnyDieHeld() const;
  void StopDice();
  void ToggleHold(int Die);
  void imgDice1Click();
  void imgDice2Click();
  void imgDice3Click();
  void imgDice4Click();
  void imgDice5Click();
  void spdDice1Click(QObject* Sender);
  void btnClearHoldsClick();
  void imgDiceRollClick();

  // --- tumble (tumble.cpp) ---
  void TumbleTick(int Die);
  bool AllTumblesStopped() const;
  void tmrDiceTimer();
  void tmrDice2Timer();
  void tmrDice3Timer();
  void tmrDice4Timer();
  void tmrDice5Timer();

  // --- persistent store (store.cpp) ---
  void EnsureRegistryDefaults();
  int InsertHighScore(const QString& EntryName, int Total);

  // --- secondary windows (windows.cpp) ---
  void btnHighScoresClick();
  void btnAboutClick();

  // --- pictures and sounds (assets.cpp, sounds.cpp) ---
  bool LoadAsset(QPixmap& Picture, const QString& RelPath);
  void LoadBitmapAsset(QPixmap& Bitmap, const QString& RelPath);
  void LoadAssets();
  void ShowRollWord();
  void PlaySoundFile(const QString& Name, bool Async);
  void DiceClickSound(bool IsHold);
  void PlaySelectSound();
  void btnMuteClick();

  // --- the advisor (advice.cpp, advisor.cpp, review.cpp) ---
  // The H key and the context menu's "Advise": the best choice now.
  void AskAdvice();
  // The context menu's review: the choices so far against the best play.
  void ShowReview();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The tests' one way in: tests/support/MainProbe.h.
  friend struct TfrmMainProbe;

  void BuildCaptionRow();
  void BuildScoreSheet();
  void BuildDiceArea();
  void BuildBottomRow();
  void ConnectHandlers();
  // The buttons' glyphs, the score cells' fonts, then every text fitted to its box.
  void SettleLooks();
  void SetButtonGlyphs();
  bool FLooksPending = false;
  bool Ask(play::TQuestion Question, std::uint8_t Category);
  void TakeCategory(std::uint8_t Category);
  void ShowPlayers();
  void ShowDice();
  void ShowRollPressed();

  // --- screen readers and the keyboard (accessible.cpp, keys.cpp) ---
  void NameControls();
  void RefreshAccessibleNames();
  void RefreshDiceNames();
  void RefreshSheetNames();
  // Said as it happens, wherever the reader's focus is (announce.cpp).
  QString RollText() const;
  void AnnounceRoll();
  void AnnounceHold(int Die, bool Held);
  void AnnounceHoldsCleared();
  void AnnounceEntry(const play::TEntryStep& Entry);
  void AnnounceTurn();
  void AnnouncePlayerFinished();
  // A game for two between turns (standing.cpp).
  QString EntryOfPlayer(const play::TEntryStep& Entry, int Player) const;
  QString TurnOfPlayer(int Player, int TurnNumber) const;
  QString Standing() const;
  QString Outcome() const;
  QString FRollForBox;  // a five of a kind's faces, said first in the turn box
  void BuildKeys();
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool GameKey(const QKeyEvent& event);
  void ShowCategoryCursor();
  // Said on a key (recap.cpp): why the table refused it, the one open cell,
  // the table again, the turn and the totals.
  void AnnounceRefusal();
  void AnnounceOnlyCell(int Category);
  void AnnounceTable();
  void AnnounceTotals();
  void PlaceCategoryCursor();
  void MoveCategoryCursor(int Step);
  void ScoreAtCursor();
  bool FCursorShown = false;  // drawn once the player has used a category key

  // The advisor, from the first time it is asked.
  void MakeAdviceControls();
  bool AdviceAllowed() const;
  void GiveAdvice();
  void ShowAdvice();
  std::unique_ptr<QMenu> MakeAdviceMenu();
  void StartAdviceTable();
  void AdviceTableBuilt(std::shared_ptr<const strategy::TTable> Table);
  void RecordRoll();
  void RecordEntry(std::uint8_t Category);
  void RecordChoice(const strategy::TChoice& Chosen);
  void OfferReview();
  // --- the computer as the second player (computer.cpp) ---
  // `strength` is its strength's name, empty for a game without it.
  void ChooseOpponent(const QString& strength);
  bool IsComputer(int Player) const;
  bool ComputerPlays() const;  // the turn is the computer's
  void PlayComputerTurn();
  void ComputerStep();
  void StopComputer();
  void LetComputerEntryShow(const play::TEntryStep& Entry);
  void RefuseHumanControls();
  void AnnounceComputerHolds();
  void AnnounceComputerRoll();
  void AnnounceComputerEntry(const play::TEntryStep& Entry);
  // Shared only so that this header need not know its shape.
  std::shared_ptr<TComputerOpponent> FComputer;

  // Both held apart, so that the window's includers need know the shape of
  // neither: the controls are the main window's own files' business alone.
  std::unique_ptr<TMainControls> FUi;
  std::unique_ptr<play::TGame> FGame;
  std::unique_ptr<TMainAdvisor> FAdvisor;
};

// The program's main window, while it exists.
extern TfrmMain* frmMain;
