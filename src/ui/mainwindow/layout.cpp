// The main window's controls: where each one stands, how it looks, and
// which handler it calls.
#include <QFocusEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "media/Pictures.h"
#include "play/Game.h"
#include "play/Tumble.h"
#include "ui/Main.h"
#include "ui/mainwindow/Advisor.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Controls.h"
#include "ui/mainwindow/Edit.h"
#include "widgets/Caret.h"
#include "widgets/Colors.h"
#include "widgets/Controls.h"
#include "widgets/FirstPaint.h"
#include "widgets/Mirror.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"
#include "widgets/WindowFrame.h"
#include "widgets/WrappedLabel.h"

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
// What a description beside a row name can give up and still hold its
// words; the English names need none of it.
constexpr int kMostBorrowed = 14;

QLabel* MakeRowName(QWidget* parent, const QString& text, int top, const QFont& font, int room = kUpToCell) {
  QLabel* label = MakeLabel(parent, text, QRect(12, top, 10, 10), font, widgets::clBlack);
  widgets::SetTextRoom(label, room);
  return label;
}

QLabel* MakeDescription(QWidget* parent, const QString& text, const QRect& box) {
  auto* label =
      MakeLabel<widgets::TWrappedLabel>(parent, text, box, LayoutFont(kArial, 11), widgets::clGray, Qt::AlignCenter);
  label->SetLinePitch(widgets::ArialLineSpacing(11));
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
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      FUi(std::make_unique<TMainControls>()),
      FGame(std::make_unique<play::TGame>()),
      FAdvisor(std::make_unique<TMainAdvisor>()) {
  //: main window caption, the game's name
  setWindowTitle(tr("Quintaro"));
  setFixedSize(925, 470);
  widgets::RefuseWindowStates(this, true);  // minimised, yes; maximised, never
  setAutoFillBackground(true);
  widgets::SetColor(this, QPalette::Window, kFormGrey);
  setFont(LayoutFont(kTahoma, 11));

  BuildCaptionRow();
  BuildScoreSheet();
  BuildDiceArea();
  BuildBottomRow();

  // The focus sink lies below the client area: never seen, always focusable.
  FUi->Button1 = new QPushButton(QStringLiteral("Button1"), this);
  FUi->Button1->setGeometry(616, 500, 75, 25);
  FUi->Button1->setFocusPolicy(Qt::StrongFocus);

  for (QTimer** timer : {&FUi->tmrDice, &FUi->tmrDice2, &FUi->tmrDice3, &FUi->tmrDice4, &FUi->tmrDice5}) {
    *timer = new QTimer(this);
    (*timer)->setInterval(play::kTumbleInterval);
    // The tumble's slow-down is timed to the tick: coarse timers would blur it.
    (*timer)->setTimerType(Qt::PreciseTimer);
  }

  // The keyboard walks the buttons only; panels, cells and hold buttons stay out.
  setTabOrder(FUi->btnClearHolds, FUi->Button1);
  setTabOrder(FUi->Button1, FUi->btnNew);
  setTabOrder(FUi->btnNew, FUi->btnUndo);
  setTabOrder(FUi->btnUndo, FUi->btnHighScores);
  setTabOrder(FUi->btnHighScores, FUi->btnMute);
  setTabOrder(FUi->btnMute, FUi->btnAbout);

  BuildKeys();

  ConnectHandlers();
  widgets::MirrorLayout(this);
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
  for (TEdit* edit :
       {FUi->edtOne, FUi->edtTwo, FUi->edtThree, FUi->edtFour, FUi->edtFive, FUi->edtSix, FUi->edtThreeofKind,
        FUi->edtFourofKind, FUi->edtFullHouse, FUi->edtSmallStraight, FUi->edtLargeStraight, FUi->edtQuintaro,
        FUi->edtChance, FUi->edtUTotalScore, FUi->edtUBonus, FUi->edtUpperTotal, FUi->edtLowerTotal})
    edit->setFont(LayoutFont(kSegoeSemibold, 16, true));
  FUi->edtUTotal->setFont(LayoutFont(kSegoeSemibold, 19, true));
  FUi->edtGrandTotal->setFont(LayoutFont(kArial, 19, true));
  // The buttons under the dice say Hold or Release as the dice are held: they
  // are fitted to the wider of the two, which some languages need.
  const QString hold = tr("Hold");
  const QString release = tr("Release");
  const std::array<TSpeedButton*, kDiceCount> holdButtons{FUi->spdDice1, FUi->spdDice2, FUi->spdDice3,
                                                          FUi->spdDice4, FUi->spdDice5};
  const QFontMetrics metrics(holdButtons[0]->font());
  const QString wider = metrics.horizontalAdvance(release) > metrics.horizontalAdvance(hold) ? release : hold;
  std::array<QString, kDiceCount> shown;
  for (std::size_t i = 0; i < holdButtons.size(); ++i) {
    shown[i] = holdButtons[i]->text();
    holdButtons[i]->setText(wider);
  }
  widgets::FitTexts(this);
  for (std::size_t i = 0; i < holdButtons.size(); ++i) holdButtons[i]->setText(shown[i]);
}

void TfrmMain::BuildCaptionRow() {
  const QFont big = LayoutFont(kTahoma, 24, true);
  FUi->Panel1 = new TPanel(this);
  FUi->Panel1->setGeometry(8, 8, 440, 41);
  FUi->lblPlayerName =
      MakeLabel(FUi->Panel1,
                //: caption above the score sheet before the first game starts, Tahoma 24 px bold in 415 px
                tr("Player -"), QRect(12, 2, 415, 37), big, widgets::clNavy, Qt::AlignCenter);

  FUi->pnlOtherPlayer = new TPanel(this);
  FUi->pnlOtherPlayer->setGeometry(454, 8, 133, 41);
  FUi->pnlOtherPlayer->hide();
  // Its two lines stand as far apart as Tahoma sets them, whichever face draws them.
  auto* otherPlayer = MakeLabel<widgets::TLinedLabel>(
      FUi->pnlOtherPlayer,
      //: side panel of a game for two before its first turn, Tahoma 13 px bold in 127 px
      tr("Player 2"), QRect(3, 3, 127, 35), LayoutFont(kTahoma, 13, true), widgets::clNavy, Qt::AlignCenter);
  otherPlayer->SetLinePitch(widgets::TahomaLineSpacing(13));
  FUi->lblOtherPlayer = otherPlayer;

  FUi->Panel5 = new TPanel(this);
  FUi->Panel5->setGeometry(593, 8, 185, 41);
  FUi->lblRoll = MakeLabel(FUi->Panel5, QCoreApplication::translate("Rolls", "Roll 1"), QRect(4, 3, 177, 35), big,
                           widgets::clNavy, Qt::AlignCenter);
}

void TfrmMain::BuildScoreSheet() {
  const QFont rowFont = LayoutFont(kArial, 16, true);
  const QFont heading = LayoutFont(kTahoma, 17, true);

  FUi->Panel2 = new TPanel(this);
  FUi->Panel2->setGeometry(8, 55, 217, 406);
  FUi->Panel3 = new TPanel(this);
  FUi->Panel3->setGeometry(231, 55, 217, 406);

  // Behind the grand-total row, so created before it.
  (new TShape(FUi->Panel3, kFormGrey, QColor(216, 216, 216)))->setGeometry(7, 362, 202, 36);
  (new TShape(FUi->Panel2, widgets::clGray, widgets::clGray))->setGeometry(33, 284, 145, 1);
  (new TShape(FUi->Panel3, widgets::clGray, widgets::clGray))->setGeometry(33, 285, 145, 1);

  //: heading of the score sheet's left half, Tahoma 17 px bold, 122 px wide, about 13 characters
  FUi->Label1 = MakeLabel(FUi->Panel2, tr("Upper Section"), QRect(47, 8, 122, 23), heading, widgets::clWindowText());
  //: heading of the score sheet's right half, Tahoma 17 px bold, 122 px wide, about 13 characters
  FUi->Label2 = MakeLabel(FUi->Panel3, tr("Lower Section"), QRect(48, 8, 122, 19), heading, widgets::clWindowText());
  widgets::GiveRoomAbove(FUi->Label1);
  widgets::GiveRoomAbove(FUi->Label2);

  auto cell = [](QWidget* parent, int top, int height = 27) {
    auto* edit = new TEdit(parent);
    edit->setGeometry(162, top, 41, height);
    return edit;
  };

  struct TRow {
    int category;
    TEdit** edit;
    int nameTop;
    int cellTop;
  };
  const TRow upper[] = {{0, &FUi->edtOne, 51, 48},    {1, &FUi->edtTwo, 84, 81},    {2, &FUi->edtThree, 117, 114},
                        {3, &FUi->edtFour, 150, 147}, {4, &FUi->edtFive, 183, 180}, {5, &FUi->edtSix, 216, 213}};
  for (const TRow& row : upper) {
    // A name longer than its room in the player's language borrows a little
    // of the description's width beside it, rather than being squeezed.
    const QString name = CategoryLabel(row.category);
    const int borrowed = std::clamp(QFontMetrics(rowFont).horizontalAdvance(name) - kUpToDescription, 0, kMostBorrowed);
    MakeRowName(FUi->Panel2, name, row.nameTop, rowFont, kUpToDescription + borrowed);
    MakeDescription(FUi->Panel2, UpperDescription(row.category), QRect(75 + borrowed, row.cellTop, 73 - borrowed, 27));
    *row.edit = cell(FUi->Panel2, row.cellTop);
  }
  //: score sheet row name (upper section's sum), Arial 16 px bold, about 9 characters (75 px)
  MakeRowName(FUi->Panel2, tr("Total"), 301, rowFont);
  FUi->edtUTotalScore = cell(FUi->Panel2, 298);
  //: score sheet row name, Arial 16 px bold, about 8 characters (about 65 px)
  MakeRowName(FUi->Panel2, tr("Bonus"), 334, rowFont, kUpToDescription);
  //: small description beside "Bonus", 73 x 27 px, two short lines of about 12 characters each
  MakeDescription(FUi->Panel2, tr("If total score is 63 or higher"), QRect(75, 331, 73, 27));
  FUi->edtUBonus = cell(FUi->Panel2, 331);
  //: score sheet row name, Arial 16 px bold, about 12 characters (may wrap)
  MakeRowName(FUi->Panel2, tr("Upper Total"), 369, rowFont);
  //: hidden description, 73 x 27 px, two short lines
  MakeDescription(FUi->Panel2, tr("of Upper Section"), QRect(75, 365, 73, 27))->hide();
  FUi->edtUTotal = cell(FUi->Panel2, 365, 31);

  const TRow lower[] = {{6, &FUi->edtThreeofKind, 51, 48},      {7, &FUi->edtFourofKind, 84, 81},
                        {8, &FUi->edtFullHouse, 117, 114},      {9, &FUi->edtSmallStraight, 150, 147},
                        {10, &FUi->edtLargeStraight, 183, 180}, {11, &FUi->edtQuintaro, 216, 213},
                        {12, &FUi->edtChance, 249, 246}};
  for (const TRow& row : lower) {
    MakeRowName(FUi->Panel3, CategoryLabel(row.category), row.nameTop, rowFont);
    *row.edit = cell(FUi->Panel3, row.cellTop);
  }
  MakeRowName(FUi->Panel3, tr("Total"), 301, rowFont)->hide();
  FUi->edtUpperTotal = cell(FUi->Panel3, 298);
  FUi->edtUpperTotal->hide();
  MakeDescription(FUi->Panel3, tr("Upper Section"), QRect(75, 304, 73, 18))->hide();
  MakeDescription(FUi->Panel3, tr("Lower Section"), QRect(75, 336, 73, 18))->hide();
  //: score sheet row name, Arial 16 px bold, about 12 characters (may wrap)
  MakeRowName(FUi->Panel3, tr("Lower Total"), 334, rowFont);
  FUi->edtLowerTotal = cell(FUi->Panel3, 331);
  //: score sheet's last row, Arial 19 px bold, about 12 characters; the trailing space is the layout's, keep it
  MakeRowName(FUi->Panel3, tr("Grand Total "), 368, LayoutFont(kArial, 19, true));
  FUi->edtGrandTotal = cell(FUi->Panel3, 366, 28);

  for (TEdit* edit : {FUi->edtOne, FUi->edtTwo, FUi->edtThree, FUi->edtFour, FUi->edtFive, FUi->edtSix,
                      FUi->edtThreeofKind, FUi->edtFourofKind, FUi->edtFullHouse, FUi->edtSmallStraight,
                      FUi->edtLargeStraight, FUi->edtQuintaro, FUi->edtChance}) {
    widgets::SetColor(edit, QPalette::Text, widgets::clTeal);
    edit->setCursor(Qt::PointingHandCursor);
  }
  for (TEdit* edit : {FUi->edtUTotalScore, FUi->edtUBonus, FUi->edtUTotal, FUi->edtUpperTotal, FUi->edtLowerTotal,
                      FUi->edtGrandTotal}) {
    widgets::SetColor(edit, QPalette::Base, widgets::clBtnFace());
    widgets::SetColor(edit, QPalette::Text, widgets::clNavy);
    edit->setCursor(Qt::ArrowCursor);
  }
}

void TfrmMain::BuildDiceArea() {
  FUi->pnlDice = new TPanel(this);
  FUi->pnlDice->setGeometry(454, 55, 465, 364);

  const int imageLefts[] = {17, 105, 193, 281, 371};
  const int shapeLefts[] = {22, 110, 199, 287, 376};
  const int buttonLefts[] = {24, 111, 200, 288, 377};
  TImage** images[] = {&FUi->imgDice1, &FUi->imgDice2, &FUi->imgDice3, &FUi->imgDice4, &FUi->imgDice5};
  TShape** shapes[] = {&FUi->shpDice1, &FUi->shpDice2, &FUi->shpDice3, &FUi->shpDice4, &FUi->shpDice5};
  TSpeedButton** buttons[] = {&FUi->spdDice1, &FUi->spdDice2, &FUi->spdDice3, &FUi->spdDice4, &FUi->spdDice5};
  for (int i = 0; i < 5; ++i) {
    *images[i] = new TImage(FUi->pnlDice);
    (*images[i])->setGeometry(imageLefts[i], 48, 76, 76);
    (*images[i])->setCursor(Qt::PointingHandCursor);
    (*images[i])->hide();

    *shapes[i] = new TShape(FUi->pnlDice, widgets::clBlack, widgets::clBlack);
    (*shapes[i])->setGeometry(shapeLefts[i], 126, 66, 4);
    (*shapes[i])->hide();

    *buttons[i] = new TSpeedButton(FUi->pnlDice);
    //: button under a die, 59 px wide, about 8 characters
    (*buttons[i])->setText(tr("Hold"));
    (*buttons[i])->setGeometry(buttonLefts[i], 137, 65, 27);
    (*buttons[i])->setCursor(Qt::PointingHandCursor);
    (*buttons[i])->setEnabled(false);
  }

  FUi->imgDiceRoll = new TImage(FUi->pnlDice);
  FUi->imgDiceRoll->setGeometry(195, 224, 76, 76);
  FUi->imgDiceRoll->setCursor(Qt::PointingHandCursor);

  FUi->btnClearHolds = new QPushButton(
      //: button below the dice, 129 px wide, about 16 characters
      tr("Clear All Holds"), FUi->pnlDice);
  FUi->btnClearHolds->setGeometry(24, 224, 129, 30);
  FUi->btnClearHolds->setCursor(Qt::PointingHandCursor);
  FUi->btnClearHolds->setEnabled(false);
}

void TfrmMain::BuildBottomRow() {
  auto button = [this](int left, int width, const QString& hint) {
    auto* b = new QPushButton(this);
    b->setGeometry(left, 429, width, 33);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(hint);
    return b;
  };
  //: tooltip of the New Game button
  FUi->btnNew = button(613, 147, tr("Start New Game"));
  //: button at the bottom right, Tahoma 13 px bold, 147 px wide, about 16 characters
  FUi->btnNew->setText(tr("New Game"));
  FUi->btnNew->setFont(LayoutFont(kTahoma, 13, true));

  //: tooltip and screen-reader name of a picture button
  FUi->btnUndo = button(736, 41, tr("Undo"));
  FUi->btnUndo->setEnabled(false);
  FUi->btnUndo->hide();
  FUi->btnNew->raise();  // the undo button lies partly under it

  //: tooltip and screen-reader name of the trophy button
  FUi->btnHighScores = button(783, 41, tr("View High Scores"));
  //: tooltip and screen-reader name of the speaker button
  FUi->btnMute = button(830, 41, tr("Sound On/Off"));
  //: tooltip and screen-reader name of the about button
  FUi->btnAbout = button(876, 41, tr("About"));
}

void TfrmMain::SetButtonGlyphs() {
  const std::pair<QPushButton*, const char*> glyphs[] = {{FUi->btnHighScores, ":/glyphs/trophy.png"},
                                                         {FUi->btnMute, ":/glyphs/speaker.png"},
                                                         {FUi->btnAbout, ":/glyphs/about.png"}};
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
  FUi->btnUndo->setIcon(undo);
  FUi->btnUndo->setIconSize(QSize(24, 24));
}

void TfrmMain::ConnectHandlers() {
  struct TCellHandler {
    TEdit* cell;
    void (TfrmMain::*handler)();
  };
  const TCellHandler cells[] = {
      {FUi->edtOne, &TfrmMain::edtOneClick},
      {FUi->edtTwo, &TfrmMain::edtTwoClick},
      {FUi->edtThree, &TfrmMain::edtThreeClick},
      {FUi->edtFour, &TfrmMain::edtFourClick},
      {FUi->edtFive, &TfrmMain::edtFiveClick},
      {FUi->edtSix, &TfrmMain::edtSixClick},
      {FUi->edtThreeofKind, &TfrmMain::edtThreeofKindClick},
      {FUi->edtFourofKind, &TfrmMain::edtFourofKindClick},
      {FUi->edtFullHouse, &TfrmMain::edtFullHouseClick},
      {FUi->edtSmallStraight, &TfrmMain::edtSmallStraightClick},
      {FUi->edtLargeStraight, &TfrmMain::edtLargeStraightClick},
      {FUi->edtQuintaro, &TfrmMain::edtQuintaroClick},
      {FUi->edtChance, &TfrmMain::edtChanceClick},
      {FUi->edtUTotalScore, &TfrmMain::edtUTotalScoreClick},
      {FUi->edtUBonus, &TfrmMain::edtUTotalScoreClick},
      {FUi->edtUTotal, &TfrmMain::edtUTotalScoreClick},
      {FUi->edtUpperTotal, &TfrmMain::edtUTotalScoreClick},
      {FUi->edtLowerTotal, &TfrmMain::edtUTotalScoreClick},
      {FUi->edtGrandTotal, &TfrmMain::edtUTotalScoreClick},
  };
  for (const TCellHandler& c : cells) connect(c.cell, &TEdit::clicked, this, c.handler);

  connect(FUi->imgDiceRoll, &TImage::clicked, this, &TfrmMain::imgDiceRollClick);
  connect(FUi->imgDice1, &TImage::clicked, this, &TfrmMain::imgDice1Click);
  connect(FUi->imgDice2, &TImage::clicked, this, &TfrmMain::imgDice2Click);
  connect(FUi->imgDice3, &TImage::clicked, this, &TfrmMain::imgDice3Click);
  connect(FUi->imgDice4, &TImage::clicked, this, &TfrmMain::imgDice4Click);
  connect(FUi->imgDice5, &TImage::clicked, this, &TfrmMain::imgDice5Click);
  for (TSpeedButton* hold : {FUi->spdDice1, FUi->spdDice2, FUi->spdDice3, FUi->spdDice4, FUi->spdDice5})
    connect(hold, &QPushButton::clicked, this, [this, hold] { spdDice1Click(hold); });
  connect(FUi->btnClearHolds, &QPushButton::clicked, this, &TfrmMain::btnClearHoldsClick);

  connect(FUi->tmrDice, &QTimer::timeout, this, &TfrmMain::tmrDiceTimer);
  connect(FUi->tmrDice2, &QTimer::timeout, this, &TfrmMain::tmrDice2Timer);
  connect(FUi->tmrDice3, &QTimer::timeout, this, &TfrmMain::tmrDice3Timer);
  connect(FUi->tmrDice4, &QTimer::timeout, this, &TfrmMain::tmrDice4Timer);
  connect(FUi->tmrDice5, &QTimer::timeout, this, &TfrmMain::tmrDice5Timer);

  connect(FUi->btnNew, &QPushButton::clicked, this, &TfrmMain::btnNewClick);
  connect(FUi->btnHighScores, &QPushButton::clicked, this, &TfrmMain::btnHighScoresClick);
  connect(FUi->btnMute, &QPushButton::clicked, this, &TfrmMain::btnMuteClick);
  connect(FUi->btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
}

void TfrmMain::WireControlArrays() {
  TMainControls& ui = *FUi;
  ui.FCells = {ui.edtOne,           ui.edtTwo,         ui.edtThree,      ui.edtFour,      ui.edtFive,
               ui.edtSix,           ui.edtThreeofKind, ui.edtFourofKind, ui.edtFullHouse, ui.edtSmallStraight,
               ui.edtLargeStraight, ui.edtQuintaro,    ui.edtChance};
  ui.FDiceImages = TPerDie<TImage*>({ui.imgDice1, ui.imgDice2, ui.imgDice3, ui.imgDice4, ui.imgDice5});
  ui.FDiceTimers = TPerDie<QTimer*>({ui.tmrDice, ui.tmrDice2, ui.tmrDice3, ui.tmrDice4, ui.tmrDice5});
  ui.FHoldButtons = TPerDie<TSpeedButton*>({ui.spdDice1, ui.spdDice2, ui.spdDice3, ui.spdDice4, ui.spdDice5});
  ui.FHoldShapes = TPerDie<TShape*>({ui.shpDice1, ui.shpDice2, ui.shpDice3, ui.shpDice4, ui.shpDice5});
}

void TfrmMain::LockScoreCells() {
  auto lock = [](TEdit* edit) {
    edit->setReadOnly(true);
    // A click may still focus a cell (its handler parks the focus at once);
    // the keyboard never can.
    edit->setFocusPolicy(Qt::ClickFocus);
  };
  for (TEdit* edit : FUi->FCells) lock(edit);
  for (TEdit* edit : {FUi->edtUTotalScore, FUi->edtUBonus, FUi->edtUTotal, FUi->edtUpperTotal, FUi->edtLowerTotal,
                      FUi->edtGrandTotal})
    lock(edit);
}

void TfrmMain::ParkFocus() {
  // Button1 sits on the window itself, so its own state decides.
  if (FUi->Button1->isVisibleTo(this) && FUi->Button1->isEnabled()) FUi->Button1->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::edtUTotalScoreClick() { ParkFocus(); }
