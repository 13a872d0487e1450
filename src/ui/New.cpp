#include "ui/New.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include "Version.h"
#include "media/GameFiles.h"
#include "media/Pictures.h"
#include "platform/Application.h"
#include "sound/Sound.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"
#include "store/Text.h"
#include "strategy/Strength.h"
#include "ui/Placement.h"
#include "ui/StoreReports.h"
#include "ui/StrategyTable.h"
#include "widgets/Accessible.h"
#include "widgets/Colors.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/Fonts.h"
#include "widgets/Mirror.h"
#include "widgets/NameEdit.h"
#include "widgets/TextFit.h"
#include "widgets/WindowFrame.h"

using widgets::kArial;
using widgets::kTahoma;
using widgets::LayoutFont;
using widgets::MakeLabel;
using widgets::SetColor;

TfrmNew* frmNew = nullptr;

namespace {
QLineEdit* MakeNameEdit(QWidget* parent, const QRect& box) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(box);
  edit->setFont(LayoutFont(kArial, 16, true));
  return edit;
}

// The style marks the default button and the focused one alike, so Start
// would look the same with and without the focus: it draws a focus frame
// inside its face as well, while the focus has come by keyboard (not after
// a click, so the mouse sees the button as ever).
class TStartButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(4, 4, -4, -4);
    frame.backgroundColor = palette().color(QPalette::Button);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
};

QRadioButton* MakeModeButton(QWidget* parent, const QString& text, const QRect& box) {
  auto* button = new QRadioButton(text, parent);
  button->setGeometry(box);
  button->setFont(LayoutFont(kTahoma, 13, true));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}
}  // namespace

TfrmNew::TfrmNew(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  //: window caption of the new-game dialog
  setWindowTitle(tr("Quintaro - New Game"));
  setFixedSize(749, 536);
  SetColor(this, QPalette::Window, widgets::clBtnFace());
  setFont(LayoutFont(kTahoma, 11));

  Image1 = new widgets::TImage(this);
  Image1->setGeometry(0, 0, 750, 285);
  Image1->SetPicture(media::ReadPixmap(QStringLiteral(":/pictures/banner.jpg"), devicePixelRatioF()));

  Label3 = MakeLabel(this,
                     //: small grey text at the dialog's bottom right, Tahoma 11 px, about 18 characters (120 px); %1 is
                     //: the version number (1.0.0)
                     tr("Version: %1").arg(QLatin1String(quintaro::kVersion)), QRect(673, 515, 68, 13),
                     LayoutFont(kTahoma, 11));
  Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // A wider stand-in face may take more room to the left, under the group box.
  widgets::SetTextRoom(Label3, 741 - 621);
  SetColor(Label3, QPalette::WindowText, widgets::clGrayText());

  GroupBox1 = new widgets::TGroupBox(
      //: title of the group box around the names, Tahoma 13 px bold; the spaces around it are the layout's, keep them
      tr(" Player "), this);
  GroupBox1->setGeometry(80, 312, 441, 201);
  GroupBox1->setFont(LayoutFont(kTahoma, 13, true));

  rdoPlayer1 = MakeModeButton(
      GroupBox1,
      //: radio button, Tahoma 13 px bold, about 11 characters (97 px with its circle, may take a little more)
      tr("Play Solo"), QRect(45, 40, 97, 17));
  rdoPlayer1->setChecked(true);
  Label1 = MakeLabel(GroupBox1,
                     //: label above the first name field, Arial 13 px, about 12 characters
                     tr("Player 1"), QRect(181, 40, 48, 16), LayoutFont(kArial, 13));
  edtPlayer1 = MakeNameEdit(GroupBox1, QRect(173, 62, 241, 25));
  rdoPlayer2 = MakeModeButton(
      GroupBox1,
      //: radio button, Tahoma 13 px bold, about 11 characters (97 px with its circle, may take a little more)
      tr("With Friend"), QRect(45, 119, 97, 17));
  Label2 = MakeLabel(GroupBox1,
                     //: label above the second name field, Arial 13 px, about 12 characters
                     tr("Player 2"), QRect(181, 118, 48, 16), LayoutFont(kArial, 13));
  edtPlayer2 = MakeNameEdit(GroupBox1, QRect(173, 140, 241, 25));
  // A longer word for "Player" may run on above its name's field.
  for (QLabel* label : {Label1, Label2}) widgets::SetTextRoom(label, 414 - 181);
  edtPlayer2->setEnabled(false);
  SetColor(edtPlayer2, QPalette::Base, widgets::clBtnFace());

  btnOK = new TStartButton(
      //: the dialog's default button, Tahoma 13 px bold, 137 px wide, about 14 characters
      tr("Start"), this);
  btnOK->setGeometry(569, 335, 137, 33);
  btnOK->setFont(LayoutFont(kTahoma, 13, true));
  btnOK->setCursor(Qt::PointingHandCursor);
  btnOK->setDefault(true);
  btnOK->setEnabled(false);

  // For screen readers: the labels name their edits, not the group box.
  widgets::SetAccessibleRole(Image1, QAccessible::Graphic);
  //: screen reader name of the banner picture, the game's name
  widgets::SetAccessibleName(Image1, tr("Quintaro"));
  Label1->setBuddy(edtPlayer1);
  Label2->setBuddy(edtPlayer2);
  //: screen reader name of the first name field
  widgets::SetAccessibleName(edtPlayer1, tr("Player 1 name"));
  //: screen reader name of the second name field
  widgets::SetAccessibleName(edtPlayer2, tr("Player 2 name"));

  BuildComputerChoice();

  setTabOrder(rdoPlayer1, rdoPlayer2);
  setTabOrder(rdoPlayer2, rdoComputer);
  setTabOrder(rdoComputer, edtPlayer1);
  setTabOrder(edtPlayer1, edtPlayer2);
  setTabOrder(edtPlayer2, cmbStrength);
  setTabOrder(cmbStrength, btnOK);

  // The two buttons exclude each other, so the second one toggles on every
  // change of mode, and only then.
  connect(rdoPlayer2, &QRadioButton::toggled, this, &TfrmNew::rdoPlayer1Click);
  connect(rdoComputer, &QRadioButton::toggled, this, &TfrmNew::rdoPlayer1Click);
  connect(edtPlayer1, &QLineEdit::textChanged, this, &TfrmNew::edtPlayer1Change);
  connect(btnOK, &QPushButton::clicked, this, &TfrmNew::btnOKClick);

  for (QWidget* control : std::initializer_list<QWidget*>{rdoPlayer1, rdoPlayer2, edtPlayer1, edtPlayer2, btnOK})
    control->installEventFilter(this);

  // Minimised, it would leave the player no window at all.
  widgets::RefuseWindowStates(this, false);

  FormCreate();
  widgets::MirrorLayout(this);
  widgets::FitTexts(this);
}

void TfrmNew::FormCreate() {
  widgets::ConfineNameEdit(edtPlayer1, kMaxNameLength);
  widgets::ConfineNameEdit(edtPlayer2, kMaxNameLength);
  LoadPlayerNames();
}

void TfrmNew::FormShow() {
  if (FOpponentStored && edtPlayer2->text().isEmpty()) rdoComputer->setChecked(true);
  else if (!edtPlayer2->text().isEmpty()) rdoPlayer2->setChecked(true);  // runs rdoPlayer1Click, which places the focus
  else edtPlayer1->setFocus(Qt::OtherFocusReason);
  DescribeMode();
}

void TfrmNew::rdoPlayer1Click() {
  // An arrow key on a radio button checks the next one and then gives that
  // one the focus: the focus this handler places is placed again once the
  // key has been handled, so the keyboard lands where a click does.
  const bool byKey = rdoPlayer1->hasFocus() || rdoPlayer2->hasFocus() || rdoComputer->hasFocus();
  ShowComputerChoice();
  if (!rdoPlayer2->isChecked()) {
    edtPlayer2->clear();
    edtPlayer2->setEnabled(false);
    SetColor(edtPlayer2, QPalette::Base, widgets::clBtnFace());
  } else {
    edtPlayer2->setEnabled(true);
    SetColor(edtPlayer2, QPalette::Base, widgets::clWhite);
  }
  // Told before the focus moves, so that the field it lands on reads the new mode.
  DescribeMode();
  PlaceModeFocus();
  if (byKey) QTimer::singleShot(0, this, &TfrmNew::PlaceModeFocus);
}

void TfrmNew::PlaceModeFocus() {
  if (!rdoPlayer2->isChecked() || edtPlayer1->text().isEmpty() || !edtPlayer2->text().isEmpty())
    edtPlayer1->setFocus(Qt::OtherFocusReason);
  else edtPlayer2->setFocus(Qt::OtherFocusReason);
}

void TfrmNew::edtPlayer1Change() { btnOK->setEnabled(!TrimBlanks(edtPlayer1->text()).isEmpty()); }

void TfrmNew::btnOKClick() {
  if (TrimBlanks(edtPlayer1->text()).isEmpty()) {
    edtPlayer1->setFocus(Qt::OtherFocusReason);
    //: message box when Start is pressed without a first name
    widgets::ShowMessage(tr("Require a name for Player 1"));
    return;
  }
  if (rdoPlayer2->isChecked() && TrimBlanks(edtPlayer2->text()).isEmpty()) {
    edtPlayer2->setFocus(Qt::OtherFocusReason);
    //: message box when Start is pressed with a friend but without a second name
    widgets::ShowMessage(tr("Require a name for Player 2"));
    return;
  }
  // The click of a held die, as the main window plays it.
  if (SoundOn)
    sound::PlaySoundW(platform::ExeDir() + media::kSoundsFolder + QStringLiteral("Hold.wav"),
                      sound::SND_FILENAME | sound::SND_NODEFAULT | sound::SND_ASYNC);
  Player1 = TrimBlanks(edtPlayer1->text());
  Player2 = TrimBlanks(edtPlayer2->text());
  if (rdoComputer->isChecked()) {
    Opponent = cmbStrength->currentData().toString();
    //: the computer opponent's name on the sheet and in what is said, about 12 characters
    Player2 = tr("Computer");
  }
  SavePlayerNames();
  accept();
}

void TfrmNew::LoadPlayerNames() {
  QString player1 = edtPlayer1->text();
  QString player2 = edtPlayer2->text();
  ::LoadPlayerNames(player1, player2);
  // A stored first name runs edtPlayer1Change, which enables Start.
  if (player1 != edtPlayer1->text()) edtPlayer1->setText(player1);
  if (player2 != edtPlayer2->text()) edtPlayer2->setText(player2);
}

void TfrmNew::BuildComputerChoice() {
  rdoComputer = MakeModeButton(
      GroupBox1,
      //: radio button below "With Friend", Tahoma 13 px bold, about 14 characters (125 px with its circle)
      tr("With Computer"), QRect(45, 174, 125, 17));
  cmbStrength = new QComboBox(GroupBox1);
  cmbStrength->setGeometry(173, 170, 241, 25);
  cmbStrength->setFont(LayoutFont(kArial, 13, true));
  //: how well the computer plays: the best it can
  cmbStrength->addItem(tr("Expert"), QString::fromUtf8(strategy::StrengthName(strategy::TStrength::Optimal).data()));
  //: how well the computer plays: like a good player
  cmbStrength->addItem(tr("Good"), QString::fromUtf8(strategy::StrengthName(strategy::TStrength::Good).data()));
  //: how well the computer plays: like a casual player
  cmbStrength->addItem(tr("Casual"), QString::fromUtf8(strategy::StrengthName(strategy::TStrength::Casual).data()));
  //: screen reader name of the list of the computer's strengths
  widgets::SetAccessibleName(cmbStrength, tr("Computer strength"));
  cmbStrength->setEnabled(false);
  LoadOpponent();
  // An arrow key changes the strength without opening the list, and readers
  // say nothing of that change by themselves.
  connect(cmbStrength, &QComboBox::currentIndexChanged, this, [this] {
    if (cmbStrength->hasFocus()) widgets::Announce(cmbStrength, cmbStrength->currentText());
  });
}

// A stored strength chooses the computer when the dialog opens (FormShow);
// without one the list offers the good player.
void TfrmNew::LoadOpponent() {
  const int stored = cmbStrength->findData(::LoadOpponent());
  FOpponentStored = stored >= 0;
  cmbStrength->setCurrentIndex(FOpponentStored ? stored : 1);
}

// The strengths are offered while the computer is chosen, and its table is
// made ready from that moment, so that it is there by its first turn.
void TfrmNew::ShowComputerChoice() {
  const bool computer = rdoComputer->isChecked();
  cmbStrength->setEnabled(computer);
  if (computer) strategytable::Prepare();
}

void TfrmNew::SavePlayerNames() {
  TStoreReports reports = ::SavePlayerNames(edtPlayer1->text(), edtPlayer2->text());
  // A store that took the names takes the opponent too; one that did not is told of once.
  if (reports.empty()) reports = ::SaveOpponent(Opponent);
  ShowStoreReports(reports);
}

void TfrmNew::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // No system menu: Qt would leave every action to the window manager, and
  // minimising the one window on screen would leave the player none.
  widgets::OfferWindowActions(this, {});
  CentreOnScreen(this);
  FormShow();
}

void TfrmNew::closeEvent(QCloseEvent* event) { event->ignore(); }

void TfrmNew::keyPressEvent(QKeyEvent* event) {
  // Escape would cancel a dialog; this one has nothing to cancel to.
  if (event->matches(QKeySequence::Cancel)) return;
  if (ModeKey(*event)) return;
  QDialog::keyPressEvent(event);
}

bool TfrmNew::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && ModeKey(*static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}
