// The main window's controls: where each one stands, how it looks, and
// which handler it calls.
#include <QFocusEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "media/Pictures.h"
#include "widgets/Caret.h"
#include "widgets/Colors.h"
#include "widgets/Controls.h"
#include "widgets/FirstPaint.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"
#include "play/Game.h"
#include "play/Tumble.h"
#include "ui/Main.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Edit.h"

using widgets::kArial;
using widgets::kFormGrey;
using widgets::kSegoeSemibold;
using widgets::kTahoma;
using widgets::LayoutFont;
using widgets::MakeLabel;
using widgets::TImage;
using widgets::TPanel;
using widgets::TShape;
using widgets::TSpeedButton;

namespace {
// A row name is sized to its text, which may run up to the description
// beside it or, without one, up to the cell. FitTexts does the sizing.
constexpr int kUpToDescription = 75 - 12 - 2;
constexpr int kUpToCell = 162 - 12 - 2;

QLabel* MakeRowName(QWidget* parent, const QString& text, int top, const QFont& font, int room = kUpToCell) {
  QLabel* label = MakeLabel(parent, text, QRect(12, top, 10, 10), font, widgets::clBlack);
  widgets::SetTextRoom(label, room);
  return label;
}

QLabel* MakeDescription(QWidget* parent, const QString& text, const QRect& box) {
  QLabel* label = MakeLabel(parent, text, box, LayoutFont(kArial, 11), widgets::clGray, Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignCenter);
  setInputMethodHints(Qt::ImhDigitsOnly);
  setToolTip(QString());
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  widgets::HideCaret(this);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

TfrmMain::TfrmMain(QWidget* parent, TLooksTiming Looks)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FGame(std::make_unique<play::TGame>()) {
  setWindowTitle(QStringLiteral("Quintaro"));
  setFixedSize(925, 470);
  setAutoFillBackground(true);
  widgets::SetColor(this, QPalette::Window, kFormGrey);
  setFont(LayoutFont(kTahoma, 11));

  BuildCaptionRow();
  BuildScoreSheet();
  BuildDiceArea();
  BuildBottomRow();

  // The focus sink lies below the client area: never seen, always focusable.
  Button1 = new QPushButton(QStringLiteral("Button1"), this);
  Button1->setGeometry(616, 500, 75, 25);
  Button1->setFocusPolicy(Qt::StrongFocus);

  for (QTimer** timer : {&tmrDice, &tmrDice2, &tmrDice3, &tmrDice4, &tmrDice5}) {
    *timer = new QTimer(this);
    (*timer)->setInterval(play::kTumbleInterval);
    // The tumble's slow-down is timed to the tick: coarse timers would blur it.
    (*timer)->setTimerType(Qt::PreciseTimer);
  }

  // The keyboard walks the buttons only; panels, cells and hold buttons stay out.
  setTabOrder(btnClearHolds, Button1);
  setTabOrder(Button1, btnNew);
  setTabOrder(btnNew, btnUndo);
  setTabOrder(btnUndo, btnHighScores);
  setTabOrder(btnHighScores, btnMute);
  setTabOrder(btnMute, btnAbout);

  BuildKeys();

  ConnectHandlers();
  if (Looks == TLooksTiming::Now) {
    SettleLooks();
  } else {
    FLooksPending = true;
    widgets::AfterFirstPaint([window = QPointer<TfrmMain>(this)] {
      if (window && window->FLooksPending) window->SettleLooks();
    });
  }
}

void TfrmMain::setVisible(bool visible) {
  if (visible && FLooksPending) SettleLooks();
  QWidget::setVisible(visible);
}

void TfrmMain::SettleLooks() {
  FLooksPending = false;
  SetButtonGlyphs();
  for (TEdit* edit : {edtOne, edtTwo, edtThree, edtFour, edtFive, edtSix, edtThreeofKind, edtFourofKind,
                      edtFullHouse, edtSmallStraight, edtLargeStraight, edtQuintaro, edtChance, edtUTotalScore,
                      edtUBonus, edtUpperTotal, edtLowerTotal})
    edit->setFont(LayoutFont(kSegoeSemibold, 16, true));
  edtUTotal->setFont(LayoutFont(kSegoeSemibold, 19, true));
  edtGrandTotal->setFont(LayoutFont(kArial, 19, true));
  widgets::FitTexts(this);
}

void TfrmMain::BuildCaptionRow() {
  const QFont big = LayoutFont(kTahoma, 24, true);
  Panel1 = new TPanel(this);
  Panel1->setGeometry(8, 8, 440, 41);
  lblPlayerName = MakeLabel(Panel1, QStringLiteral("Player -"), QRect(12, 2, 415, 37), big, widgets::clNavy, Qt::AlignCenter);

  pnlOtherPlayer = new TPanel(this);
  pnlOtherPlayer->setGeometry(454, 8, 133, 41);
  pnlOtherPlayer->hide();
  // Its two lines stand as far apart as Tahoma sets them, whichever face draws them.
  auto* otherPlayer = MakeLabel<widgets::TLinedLabel>(pnlOtherPlayer, QStringLiteral("Player 2"), QRect(3, 3, 127, 35),
                                                       LayoutFont(kTahoma, 13, true), widgets::clNavy, Qt::AlignCenter);
  otherPlayer->SetLinePitch(widgets::TahomaLineSpacing(13));
  lblOtherPlayer = otherPlayer;

  Panel5 = new TPanel(this);
  Panel5->setGeometry(593, 8, 185, 41);
  lblRoll = MakeLabel(Panel5, QStringLiteral("Roll 1"), QRect(4, 3, 177, 35), big, widgets::clNavy, Qt::AlignCenter);
}

void TfrmMain::BuildScoreSheet() {
  const QFont rowFont = LayoutFont(kArial, 16, true);
  const QFont heading = LayoutFont(kTahoma, 17, true);

  Panel2 = new TPanel(this);
  Panel2->setGeometry(8, 55, 217, 406);
  Panel3 = new TPanel(this);
  Panel3->setGeometry(231, 55, 217, 406);

  // Behind the grand-total row, so created before it.
  (new TShape(Panel3, kFormGrey, QColor(216, 216, 216)))->setGeometry(7, 362, 202, 36);
  (new TShape(Panel2, widgets::clGray, widgets::clGray))->setGeometry(33, 284, 145, 1);
  (new TShape(Panel3, widgets::clGray, widgets::clGray))->setGeometry(33, 285, 145, 1);

  Label1 = MakeLabel(Panel2, QStringLiteral("Upper Section"), QRect(47, 8, 122, 23), heading, widgets::clWindowText());
  Label2 = MakeLabel(Panel3, QStringLiteral("Lower Section"), QRect(48, 8, 122, 19), heading, widgets::clWindowText());

  auto cell = [](QWidget* parent, int top, int height = 27) {
    auto* edit = new TEdit(parent);
    edit->setGeometry(162, top, 41, height);
    return edit;
  };

  struct Row {
    int category;
    TEdit** edit;
    int nameTop;
    int cellTop;
  };
  const Row upper[] = {{0, &edtOne, 51, 48},   {1, &edtTwo, 84, 81},   {2, &edtThree, 117, 114},
                       {3, &edtFour, 150, 147}, {4, &edtFive, 183, 180}, {5, &edtSix, 216, 213}};
  for (const Row& row : upper) {
    MakeRowName(Panel2, CategoryLabel(row.category), row.nameTop, rowFont, kUpToDescription);
    MakeDescription(Panel2, QString::fromUtf8(kUpperDescriptions[row.category].data()), QRect(75, row.cellTop, 73, 27));
    *row.edit = cell(Panel2, row.cellTop);
  }
  MakeRowName(Panel2, QStringLiteral("Total"), 301, rowFont);
  edtUTotalScore = cell(Panel2, 298);
  MakeRowName(Panel2, QStringLiteral("Bonus"), 334, rowFont, kUpToDescription);
  MakeDescription(Panel2, QStringLiteral("If total score is 63 or higher"), QRect(75, 331, 73, 27));
  edtUBonus = cell(Panel2, 331);
  MakeRowName(Panel2, QStringLiteral("Upper Total"), 369, rowFont);
  MakeDescription(Panel2, QStringLiteral("of Upper Section"), QRect(75, 365, 73, 27))->hide();
  edtUTotal = cell(Panel2, 365, 31);

  const Row lower[] = {{6, &edtThreeofKind, 51, 48},    {7, &edtFourofKind, 84, 81},
                       {8, &edtFullHouse, 117, 114},    {9, &edtSmallStraight, 150, 147},
                       {10, &edtLargeStraight, 183, 180}, {11, &edtQuintaro, 216, 213},
                       {12, &edtChance, 249, 246}};
  for (const Row& row : lower) {
    MakeRowName(Panel3, CategoryLabel(row.category),
                row.nameTop, rowFont);
    *row.edit = cell(Panel3, row.cellTop);
  }
  MakeRowName(Panel3, QStringLiteral("Total"), 301, rowFont)->hide();
  edtUpperTotal = cell(Panel3, 298);
  edtUpperTotal->hide();
  MakeDescription(Panel3, QStringLiteral("Upper Section"), QRect(75, 304, 73, 18))->hide();
  MakeDescription(Panel3, QStringLiteral("Lower Section"), QRect(75, 336, 73, 18))->hide();
  MakeRowName(Panel3, QStringLiteral("Lower Total"), 334, rowFont);
  edtLowerTotal = cell(Panel3, 331);
  MakeRowName(Panel3, QStringLiteral("Grand Total "), 368, LayoutFont(kArial, 19, true));
  edtGrandTotal = cell(Panel3, 366, 28);

  for (TEdit* edit : {edtOne, edtTwo, edtThree, edtFour, edtFive, edtSix, edtThreeofKind, edtFourofKind,
                      edtFullHouse, edtSmallStraight, edtLargeStraight, edtQuintaro, edtChance}) {
    widgets::SetColor(edit, QPalette::Text, widgets::clTeal);
    edit->setCursor(Qt::PointingHandCursor);
  }
  for (TEdit* edit : {edtUTotalScore, edtUBonus, edtUTotal, edtUpperTotal, edtLowerTotal, edtGrandTotal}) {
    widgets::SetColor(edit, QPalette::Base, widgets::clBtnFace());
    widgets::SetColor(edit, QPalette::Text, widgets::clNavy);
    edit->setCursor(Qt::ArrowCursor);
  }
}

void TfrmMain::BuildDiceArea() {
  pnlDice = new TPanel(this);
  pnlDice->setGeometry(454, 55, 465, 364);

  const int imageLefts[] = {17, 105, 193, 281, 371};
  const int shapeLefts[] = {22, 110, 199, 287, 376};
  const int buttonLefts[] = {24, 111, 200, 288, 377};
  TImage** images[] = {&imgDice1, &imgDice2, &imgDice3, &imgDice4, &imgDice5};
  TShape** shapes[] = {&shpDice1, &shpDice2, &shpDice3, &shpDice4, &shpDice5};
  TSpeedButton** buttons[] = {&spdDice1, &spdDice2, &spdDice3, &spdDice4, &spdDice5};
  for (int i = 0; i < 5; ++i) {
    *images[i] = new TImage(pnlDice);
    (*images[i])->setGeometry(imageLefts[i], 48, 76, 76);
    (*images[i])->setCursor(Qt::PointingHandCursor);
    (*images[i])->hide();

    *shapes[i] = new TShape(pnlDice, widgets::clBlack, widgets::clBlack);
    (*shapes[i])->setGeometry(shapeLefts[i], 126, 66, 4);
    (*shapes[i])->hide();

    *buttons[i] = new TSpeedButton(pnlDice);
    (*buttons[i])->setText(QStringLiteral("Hold"));
    (*buttons[i])->setGeometry(buttonLefts[i], 137, 65, 27);
    (*buttons[i])->setCursor(Qt::PointingHandCursor);
    (*buttons[i])->setEnabled(false);
  }

  imgDiceRoll = new TImage(pnlDice);
  imgDiceRoll->setGeometry(195, 224, 76, 76);
  imgDiceRoll->setCursor(Qt::PointingHandCursor);

  btnClearHolds = new QPushButton(QStringLiteral("Clear All Holds"), pnlDice);
  btnClearHolds->setGeometry(24, 224, 129, 30);
  btnClearHolds->setCursor(Qt::PointingHandCursor);
  btnClearHolds->setEnabled(false);
}

void TfrmMain::BuildBottomRow() {
  auto button = [this](int left, int width, const QString& hint) {
    auto* b = new QPushButton(this);
    b->setGeometry(left, 429, width, 33);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(hint);
    return b;
  };
  btnNew = button(613, 147, QStringLiteral("Start New Game"));
  btnNew->setText(QStringLiteral("New Game"));
  btnNew->setFont(LayoutFont(kTahoma, 13, true));

  btnUndo = button(736, 41, QStringLiteral("Undo"));
  btnUndo->setEnabled(false);
  btnUndo->hide();
  btnNew->raise();  // the undo button lies partly under it

  btnHighScores = button(783, 41, QStringLiteral("View High Scores"));
  btnMute = button(830, 41, QStringLiteral("Sound On/Off"));
  btnAbout = button(876, 41, QStringLiteral("About"));
}

void TfrmMain::SetButtonGlyphs() {
  const std::pair<QPushButton*, const char*> glyphs[] = {
      {btnHighScores, ":/glyphs/trophy.png"}, {btnMute, ":/glyphs/speaker.png"}, {btnAbout, ":/glyphs/about.png"}};
  for (const auto& [button, glyph] : glyphs) {
    button->setIcon(media::ReadIcon(QLatin1String(glyph)));
    button->setIconSize(QSize(24, 24));
  }

  // The undo strip holds the normal and the grey look side by side.
  const QString undoFile = QStringLiteral(":/glyphs/undo.png");
  const QPixmap undoStrip = QPixmap::fromImage(media::ReadPicture(undoFile));
  if (undoStrip.isNull()) return;
  QIcon undo;
  undo.addPixmap(undoStrip.copy(0, 0, 24, 24), QIcon::Normal);
  undo.addPixmap(undoStrip.copy(24, 0, 24, 24), QIcon::Disabled);
  QPixmap sharp = QPixmap::fromImage(media::ReadPicture(media::DoubleDensityName(undoFile)));
  if (sharp.size() == QSize(96, 48)) {
    sharp.setDevicePixelRatio(2);
    undo.addPixmap(sharp.copy(0, 0, 48, 48), QIcon::Normal);
    undo.addPixmap(sharp.copy(48, 0, 48, 48), QIcon::Disabled);
  }
  btnUndo->setIcon(undo);
  btnUndo->setIconSize(QSize(24, 24));
}

void TfrmMain::ConnectHandlers() {
  struct CellHandler {
    TEdit* cell;
    void (TfrmMain::*handler)();
  };
  const CellHandler cells[] = {
      {edtOne, &TfrmMain::edtOneClick},
      {edtTwo, &TfrmMain::edtTwoClick},
      {edtThree, &TfrmMain::edtThreeClick},
      {edtFour, &TfrmMain::edtFourClick},
      {edtFive, &TfrmMain::edtFiveClick},
      {edtSix, &TfrmMain::edtSixClick},
      {edtThreeofKind, &TfrmMain::edtThreeofKindClick},
      {edtFourofKind, &TfrmMain::edtFourofKindClick},
      {edtFullHouse, &TfrmMain::edtFullHouseClick},
      {edtSmallStraight, &TfrmMain::edtSmallStraightClick},
      {edtLargeStraight, &TfrmMain::edtLargeStraightClick},
      {edtQuintaro, &TfrmMain::edtQuintaroClick},
      {edtChance, &TfrmMain::edtChanceClick},
      {edtUTotalScore, &TfrmMain::edtUTotalScoreClick},
      {edtUBonus, &TfrmMain::edtUTotalScoreClick},
      {edtUTotal, &TfrmMain::edtUTotalScoreClick},
      {edtUpperTotal, &TfrmMain::edtUTotalScoreClick},
      {edtLowerTotal, &TfrmMain::edtUTotalScoreClick},
      {edtGrandTotal, &TfrmMain::edtUTotalScoreClick},
  };
  for (const CellHandler& c : cells) connect(c.cell, &TEdit::clicked, this, c.handler);

  connect(imgDiceRoll, &TImage::clicked, this, &TfrmMain::imgDiceRollClick);
  connect(imgDice1, &TImage::clicked, this, &TfrmMain::imgDice1Click);
  connect(imgDice2, &TImage::clicked, this, &TfrmMain::imgDice2Click);
  connect(imgDice3, &TImage::clicked, this, &TfrmMain::imgDice3Click);
  connect(imgDice4, &TImage::clicked, this, &TfrmMain::imgDice4Click);
  connect(imgDice5, &TImage::clicked, this, &TfrmMain::imgDice5Click);
  for (TSpeedButton* hold : {spdDice1, spdDice2, spdDice3, spdDice4, spdDice5})
    connect(hold, &QPushButton::clicked, this, [this, hold] { spdDice1Click(hold); });
  connect(btnClearHolds, &QPushButton::clicked, this, &TfrmMain::btnClearHoldsClick);

  connect(tmrDice, &QTimer::timeout, this, &TfrmMain::tmrDiceTimer);
  connect(tmrDice2, &QTimer::timeout, this, &TfrmMain::tmrDice2Timer);
  connect(tmrDice3, &QTimer::timeout, this, &TfrmMain::tmrDice3Timer);
  connect(tmrDice4, &QTimer::timeout, this, &TfrmMain::tmrDice4Timer);
  connect(tmrDice5, &QTimer::timeout, this, &TfrmMain::tmrDice5Timer);

  connect(btnNew, &QPushButton::clicked, this, &TfrmMain::btnNewClick);
  connect(btnHighScores, &QPushButton::clicked, this, &TfrmMain::btnHighScoresClick);
  connect(btnMute, &QPushButton::clicked, this, &TfrmMain::btnMuteClick);
  connect(btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
}

void TfrmMain::WireControlArrays() {
  FCells = {edtOne,       edtTwo,           edtThree,         edtFour,     edtFive,
            edtSix,       edtThreeofKind,   edtFourofKind,    edtFullHouse, edtSmallStraight,
            edtLargeStraight, edtQuintaro,  edtChance};
  FDiceImages = {nullptr, imgDice1, imgDice2, imgDice3, imgDice4, imgDice5};
  FDiceTimers = {nullptr, tmrDice, tmrDice2, tmrDice3, tmrDice4, tmrDice5};
  FHoldButtons = {nullptr, spdDice1, spdDice2, spdDice3, spdDice4, spdDice5};
  FHoldShapes = {nullptr, shpDice1, shpDice2, shpDice3, shpDice4, shpDice5};
}

void TfrmMain::LockScoreCells() {
  auto lock = [](TEdit* edit) {
    edit->setReadOnly(true);
    // A click may still focus a cell (its handler parks the focus at once);
    // the keyboard never can.
    edit->setFocusPolicy(Qt::ClickFocus);
  };
  for (TEdit* edit : FCells) lock(edit);
  for (TEdit* edit : {edtUTotalScore, edtUBonus, edtUTotal, edtUpperTotal, edtLowerTotal, edtGrandTotal}) lock(edit);
}

void TfrmMain::ParkFocus() {
  // Button1 sits on the window itself, so its own state decides.
  if (Button1->isVisibleTo(this) && Button1->isEnabled()) Button1->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::edtUTotalScoreClick() { ParkFocus(); }
