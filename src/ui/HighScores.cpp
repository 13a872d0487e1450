#include "ui/HighScores.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStyle>
#include <QPen>
#include <algorithm>
#include <array>

#include "store/HighScoreTable.h"
#include "store/Layout.h"
#include "ui/Placement.h"
#include "ui/StoreReports.h"
#include "widgets/Accessible.h"
#include "widgets/Colors.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/Mirror.h"
#include "widgets/Names.h"
#include "widgets/TextFit.h"
#include "widgets/WindowFrame.h"

using widgets::LayoutFont;
using widgets::MakeLabel;

TfrmHighScores* frmHighScores = nullptr;

namespace {
using widgets::kTahoma;

// Row n's labels stand level with rank n, two of the rank column's lines down.
constexpr std::array<int, kHighScoreRows> kRowTops{47, 85, 123, 161, 199, 237, 275, 312, 350, 389};
constexpr int kRankLinePitch = 19;
constexpr int kScoreRightEdge = 235;     // under the right edge of "Score"
constexpr int kNameRoom = 157 - 45 - 2;  // a name ends before the score column begins

// The rank column keeps its lines 19 px apart whatever the face's own line
// spacing is, so that each rank stays level with its row.
class TRankColumn : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList lines = text().split(QLatin1Char('\n'));
    // On the rows' baseline (TRowLabel), so that each rank stands level with its row.
    const int baseline = widgets::TahomaAscent(font().pixelSize());
    const QFontMetrics metrics(font());
    for (int i = 0; i < lines.size(); ++i) {
      const int x = isRightToLeft() ? width() - metrics.horizontalAdvance(lines[i]) : 0;
      painter.drawText(QPoint(x, i * kRankLinePitch + baseline), lines[i]);
    }
  }
};

// A row's name, score and date stand on one baseline, where Tahoma sets it
// in the row's height, whatever faces their letters come from: a name in another script is
// drawn from a face with a taller line, which would set it lower than its
// score and date. Its height grows downwards as far as its letters reach.
class TRowLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void SetBaseline(int baseline) { FBaseline = baseline; }
  // A row's name shows the keyboard's focus, which the row takes to be read.
  void SetShowsFocus(bool shows) { FShowsFocus = shows; }
  int Baseline() const { return FBaseline; }

  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(text());
    return {metrics.horizontalAdvance(text()) + 1, std::max(kRowHeight, FBaseline + ink.bottom() + 2)};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int advance = QFontMetrics(font()).horizontalAdvance(text());
    const int x = (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight) ? width() - advance : 0;
    painter.drawText(QPoint(x, FBaseline), text());
    if (FShowsFocus && hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  bool FShowsFocus = false;
  static constexpr int kRowHeight = 19;
  int FBaseline = 0;
};

// A name whose letters reach above its field (a tall ligature) is drawn
// smaller, on the same baseline, until they stand within it.
void FitNameHeight(TRowLabel* label) {
  QFont font = label->font();
  while (font.pixelSize() > 8 && -QFontMetrics(font).tightBoundingRect(label->text()).top() > label->Baseline())
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& box) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(box);
  button->setFont(LayoutFont(kTahoma, 13, true));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}
}  // namespace

TfrmHighScores::TfrmHighScores(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  //: window caption of the high-scores window
  setWindowTitle(tr("Quintaro - High Scores"));
  resize(519, 493);
  setAutoFillBackground(true);
  widgets::SetColor(this, QPalette::Window, widgets::kFormGrey);
  setFont(LayoutFont(kTahoma, 11));

  pnlPlayerScore = new widgets::TPanel(this);
  pnlPlayerScore->setGeometry(8, 8, 404, 49);
  pnlPlayerScore->setFont(LayoutFont(kTahoma, 24, true));
  widgets::SetColor(pnlPlayerScore, QPalette::WindowText, widgets::clNavy);
  //: caption of the high-scores window's top panel, Tahoma 24 px bold, 404 px wide
  pnlPlayerScore->SetCaption(tr("The Top 10"));

  Panel1 = new widgets::TPanel(this);
  Panel1->setGeometry(8, 62, 404, 423);
  const QFont heading = LayoutFont(kTahoma, 19, true);
  //: column heading of the top ten, Tahoma 19 px bold, about 10 characters (up to about 110 px)
  QLabel* nameHeading = MakeLabel(Panel1, tr("Name"), QRect(45, 14, 55, 23), heading, widgets::clNavy);
  //: column heading of the top ten, right-aligned over the scores, Tahoma 19 px bold, about 8 characters
  MakeLabel(Panel1, tr("Score"), QRect(182, 14, 53, 23), heading, widgets::clNavy, Qt::AlignRight | Qt::AlignTop);
  //: column heading of the top ten, Tahoma 19 px bold, about 9 characters (up to about 120 px)
  QLabel* dateHeading = MakeLabel(Panel1, tr("Date"), QRect(274, 14, 44, 23), heading, widgets::clNavy);
  // A longer word may run on over its column: the name's up to the scores'
  // heading, the date's up to the panel's edge.
  widgets::SetTextRoom(nameHeading, 175 - 45);
  widgets::SetTextRoom(dateHeading, 396 - 274);

  Label1 = new TRankColumn(Panel1);
  widgets::SetCaption(Label1, QStringLiteral("1.\r\n\r\n2.\r\n\r\n3.\r\n\r\n4.\r\n\r\n5.\r\n\r\n6.\r\n\r\n7.\r\n\r\n"
                                             "8.\r\n\r\n9.\r\n\r\n10."));
  Label1->setGeometry(14, 47, 23, 361);
  Label1->setFont(LayoutFont(kTahoma, 16));

  const QFont rowFont = LayoutFont(kTahoma, 16, true);
  const std::array<QRect, 3> columns{QRect(45, 0, 99, 19), QRect(157, 0, 78, 19), QRect(274, 0, 91, 19)};
  for (int row = 1; row <= kHighScoreRows; ++row) {
    for (std::size_t field = 0; field < columns.size(); ++field) {
      const Qt::Alignment align = field == 1 ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
      auto* label = MakeLabel<TRowLabel>(Panel1, QString(), columns[field].translated(0, kRowTops[row - 1]), rowFont,
                                         widgets::clWindowText(), align);
      label->SetBaseline(widgets::TahomaAscent(rowFont.pixelSize()));
      label->setObjectName(kRowLabelPrefixes[field] + QString::number(row));
      label->hide();
    }
  }

  //: button, 92 px wide, about 11 characters; & marks the Alt+ key, keep one & on a letter of the text
  btnNewGame = MakeButton(this, tr("&New Game"), QRect(419, 15, 92, 33));
  //: button, 94 px wide, about 11 characters; & marks the Alt+ key, keep one & on a letter other than New Game's
  btnClose = MakeButton(this, tr("&Close"), QRect(418, 63, 94, 33));
  btnClose->hide();
  setTabOrder(btnNewGame, btnClose);

  connect(btnNewGame, &QPushButton::clicked, this, &TfrmHighScores::btnNewGameClick);
  connect(btnClose, &QPushButton::clicked, this, &TfrmHighScores::btnCloseClick);

  widgets::RefuseWindowStates(this, false);

  // The rows are placed from the left as they load, then read from the right.
  FormCreate();
  widgets::MirrorLayout(this);
  widgets::FitTexts(this);
}

QLabel* TfrmHighScores::FindRowLabel(const QString& Prefix, int Row) const {
  return findChild<QLabel*>(Prefix + QString::number(Row));
}

// Every filled row shows at its own row number, exactly as stored, as plain
// text (names are the players' input); empty rows keep their labels hidden.
void TfrmHighScores::LoadHighScores() {
  TStoreReports reports;
  const std::optional<THighScoreTable> table = LoadHighScoreTable(reports);
  ShowStoreReports(reports);
  if (!table) return;
  for (int Row = 1; Row <= kHighScoreRows; ++Row) {
    const THighScoreRow& Entry = table->At(Row);
    if (Entry.Name.isEmpty()) continue;
    const std::array<QString, 3> Texts{Entry.Name, QString::number(Entry.Score), Entry.Date};
    for (std::size_t Field = 0; Field < Texts.size(); ++Field) {
      QLabel* Label = FindRowLabel(kRowLabelPrefixes[Field], Row);
      if (!Label) continue;
      Label->setTextFormat(Qt::PlainText);
      if (Field == 0) {
        // A long name gives way before the score column, whole in its tooltip.
        Label->resize(kNameRoom, Label->height());
        widgets::SetNameCaption(Label, Texts[Field], 0, Texts[Field].size());
        if (auto* name = dynamic_cast<TRowLabel*>(Label)) FitNameHeight(name);
      } else {
        Label->setText(widgets::InItsOwnDirection(Label, Texts[Field]));
      }
      Label->setVisible(true);
    }
  }
  FitRowLabels();
}

void TfrmHighScores::SetOuterWidth(int width) {
  FOuterWidth = width;
  resize(width, height());
}

// The frame is the window manager's. One that answers is asked before the
// window is first shown, so that it is mapped at its final size; one that
// frames it only once it is mapped, or changes the frame later, says so, and
// the client area follows.
void TfrmHighScores::FitOuterWidth() {
  if (FOuterWidth <= 0) return;
  int frame = frameGeometry().width() - geometry().width();
  if (const std::optional<widgets::TFrameExtents> extents = widgets::FrameExtents(this))
    frame = extents->left + extents->right;
  const int client = FOuterWidth - frame;
  if (client == width()) return;
  setFixedWidth(client);
}

void TfrmHighScores::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (isVisible()) FitOuterWidth();
}

// The row labels are sized to their texts: names and dates grow to the right
// of their headings, scores to the left of the right edge of "Score".
void TfrmHighScores::FitRowLabels() {
  for (int row = 1; row <= kHighScoreRows; ++row) {
    for (const QString& prefix : kRowLabelPrefixes) {
      QLabel* label = FindRowLabel(prefix, row);
      if (!label || label->isHidden()) continue;
      const int left = label->x();
      label->adjustSize();
      if (prefix == kRowLabelPrefixes[1]) label->move(kScoreRightEdge - label->width(), label->y());
      else label->move(left, label->y());
    }
  }
}

void TfrmHighScores::FormCreate() {
  GameInProgress = false;
  LoadHighScores();
}

void TfrmHighScores::FormShow() {
  if (GameInProgress) {
    btnNewGame->hide();
    btnClose->move(btnClose->x(), btnNewGame->y());
  }
  if (NewTopScorePlace >= 1 && NewTopScorePlace <= kHighScoreRows) {
    for (const QString& prefix : kRowLabelPrefixes) {
      QLabel* label = FindRowLabel(prefix, NewTopScorePlace);
      if (!label) continue;
      widgets::SetColor(label, QPalette::WindowText, widgets::clBlue);
      QFont font = label->font();
      font.setBold(true);
      label->setFont(font);
    }
  }
  NameRows();
  // In the narrow window Close is out of sight but still takes Enter. The
  // viewer has no button: its first row takes the focus.
  QWidget* first = Rows().isEmpty() ? nullptr : Rows().first();
  for (QPushButton* button : {btnNewGame, btnClose}) {
    if (button->isVisibleTo(this)) {
      first = button;
      break;
    }
  }
  if (first) first->setFocus(Qt::OtherFocusReason);
}

QList<QLabel*> TfrmHighScores::Rows() const {
  QList<QLabel*> rows;
  for (int row = 1; row <= kHighScoreRows; ++row)
    if (QLabel* name = FindRowLabel(kRowLabelPrefixes[0], row); name && !name->isHidden()) rows.append(name);
  return rows;
}

// Up and Down walk the rows; Enter on a row presses the window's button, as
// it would on the button itself.
bool TfrmHighScores::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QList<QLabel*> rows = Rows();
  const qsizetype at = rows.indexOf(qobject_cast<QLabel*>(watched));
  if (at < 0 || key->modifiers() & ~Qt::KeypadModifier) return QDialog::eventFilter(watched, event);
  if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
    const qsizetype next = at + (key->key() == Qt::Key_Up ? -1 : 1);
    // Moved by the keyboard, the focus shows, as after Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (next >= 0 && next < rows.size()) rows[next]->setFocus(Qt::TabFocusReason);
    return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    for (QPushButton* button : {btnNewGame, btnClose})
      if (button->isVisibleTo(this)) {
        button->click();
        break;
      }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// A screen reader reads each row in one: place, name, score and date, and
// whether it is the entry just made; the rank column alone says nothing.
void TfrmHighScores::NameRows() {
  //: screen reader name of the column of place numbers
  widgets::SetAccessibleName(Label1, tr("Places 1 to 10"));
  for (int row = 1; row <= kHighScoreRows; ++row) {
    QLabel* name = FindRowLabel(kRowLabelPrefixes[0], row);
    QLabel* score = FindRowLabel(kRowLabelPrefixes[1], row);
    QLabel* date = FindRowLabel(kRowLabelPrefixes[2], row);
    if (!name || !score || !date || name->isHidden()) continue;
    // A name shortened on screen is whole in its tooltip.
    const QString whole = name->toolTip().isEmpty() ? name->text() : name->toolTip();
    //: screen reader name of a row of the top ten; %1 the place 1-10, %2 the name, %3 the score, %4 the date
    QString text = tr("Place %1: %2, %3 points, %4").arg(row).arg(whole, score->text(), date->text());
    //: screen reader, after a row's name when it is the entry just made
    if (row == NewTopScorePlace) text += tr(", new entry");
    // The row is one item, read as one sentence when the focus comes to it;
    // its score and date belong to it, and a reader presenting the window
    // passes over all three.
    widgets::SetAccessibleRole(name, QAccessible::ListItem);
    widgets::SetAccessibleName(name, text);
    name->setFocusPolicy(Qt::TabFocus);
    static_cast<TRowLabel*>(name)->SetShowsFocus(true);
    name->installEventFilter(this);
    widgets::SetAccessibleLabelFor(score, name);
    widgets::SetAccessibleLabelFor(date, name);
  }
  widgets::SetAccessibleLabelFor(Label1, Panel1);
  QWidget* previous = btnClose;
  for (QLabel* name : Rows()) {
    setTabOrder(previous, name);
    previous = name;
  }
}

void TfrmHighScores::btnNewGameClick() {
  StartNewGame = true;
  close();
}

void TfrmHighScores::btnCloseClick() {
  StartNewGame = false;
  close();
}

void TfrmHighScores::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // The opener may narrow the window before it is shown; the player may not.
  setFixedSize(size());
  // Its close box only: minimised, the modal window would hold the game
  // behind it with nothing to bring it back.
  widgets::OfferWindowActions(this, {.close = true});
  FitOuterWidth();
  widgets::WatchFrameExtents(this, [this] { FitOuterWidth(); });
  CentreOnScreen(this);
  FormShow();
}
