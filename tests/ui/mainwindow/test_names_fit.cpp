// Players' names as typed into the new-game dialog, carried onto every place
// of fixed width that shows them: shortened where too long, never split
// inside a character, plain text everywhere, and stored as accepted.
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBoundaryFinder>
#include <ostream>

#include "store/HighScoreTable.h"
#include "store/PlayerNames.h"
#include "test_game_fixture.h"
#include "widgets/Controls.h"

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two units

enum class Entry { Typed, Pasted };

struct NameCase {
  const char* what;
  QString input;  // typed one character at a time, or pasted at once
  Entry entry;
  QString accepted;  // what the edit keeps, the game shows in full and the store holds
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

// Each character (a letter with its marks, a surrogate pair) as one key, as
// a keyboard or an input method hands it over.
void Type(QLineEdit* edit, const QString& text) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  qsizetype from = 0;
  for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(from, to - from));
    QApplication::sendEvent(edit, &press);
    from = to;
  }
}

bool HasUnpairedHalf(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    else if (text[i].isSurrogate()) return true;
  }
  return false;
}

// A shown name is the whole name, or a beginning of it that ends between two
// characters, with "…" after it.
void ExpectWholeOrShortened(const QString& shown, const QString& name) {
  if (shown == name) return;
  ASSERT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
  const QString kept = shown.chopped(1);
  ASSERT_TRUE(name.startsWith(kept)) << shown.toStdString();
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
  characters.setPosition(kept.size());
  EXPECT_TRUE(characters.isAtBoundary()) << "split inside a character: " << shown.toStdString();
}

int WidestLine(const QLabel* label) {
  int widest = 0;
  for (const QString& line : label->text().split(QLatin1Char('\n')))
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  return widest;
}

// A caption "before + name + after" in its label: it fits, it is plain text,
// the name in it is whole or shortened, and a shortened one leaves the whole
// caption in the tooltip.
void ExpectNameFits(const QLabel* label, const QString& before, const QString& name, const QString& after) {
  SCOPED_TRACE(label->text().toStdString());
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_LE(WidestLine(label), label->contentsRect().width()) << "leaves its place";
  // A right-to-left name is set apart by invisible direction marks.
  QString text = label->text();
  text.remove(QChar(0x2068)).remove(QChar(0x2069));
  ASSERT_TRUE(text.startsWith(before));
  ASSERT_TRUE(text.endsWith(after));
  const QString shown = text.mid(before.size(), text.size() - before.size() - after.size());
  ExpectWholeOrShortened(shown, name);
  EXPECT_EQ(label->toolTip(), shown == name ? QString() : before + name + after);
}

class NamesFit : public GameTest, public ::testing::WithParamInterface<NameCase> {
 protected:
  // With QUINTARO_RENDER_DIR set, the windows are saved there to be looked at.
  void Keep(QWidget* window, const char* name) const {
    const QByteArray dir = qgetenv("QUINTARO_RENDER_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QString file = QStringLiteral("names-%1-%2.png").arg(QLatin1String(GetParam().what), QLatin1String(name));
    file.replace(QLatin1Char(' '), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('-'));
    window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(file));
  }
};

TEST_P(NamesFit, FromTheDialogOntoEveryWindow) {
  const NameCase& c = GetParam();
  // The same name for both players, so that it stands in the caption row and
  // in the side panel at once.
  OnModal([&](QDialog* d) {
    auto* dialog = qobject_cast<TfrmNew*>(d);
    ASSERT_NE(dialog, nullptr);
    dialog->rdoPlayer2->setChecked(true);
    for (QLineEdit* edit : {dialog->edtPlayer1, dialog->edtPlayer2}) {
      edit->clear();
      if (c.entry == Entry::Typed) Type(edit, c.input);
      else edit->insert(c.input);
      EXPECT_EQ(edit->text(), c.accepted) << "as the edit keeps it";
      EXPECT_FALSE(HasUnpairedHalf(edit->text()));
    }
    dialog->btnOKClick();
  });
  w->NewGame();

  QString stored1, stored2;
  LoadPlayerNames(stored1, stored2);
  EXPECT_EQ(stored1, c.accepted);
  EXPECT_EQ(stored2, c.accepted);
  ASSERT_EQ(w->PlayerName(0), c.accepted.trimmed());
  const QString name = w->PlayerName(0);

  ExpectNameFits(Ui(w).lblPlayerName, QStringLiteral("Player 1 - "), name, QString());
  ExpectNameFits(Ui(w).lblOtherPlayer, QStringLiteral("Player 2\n"), name, QStringLiteral(" - 0"));
  Keep(w.get(), "main");

  // Player 1 has finished a two-player game: the narrow top ten, the new row
  // highlighted under the title "…'s Score 20".
  Scene(w).FScores[0][catChance] = 20;
  Scene(w).FFinishedCount = 1;
  OnModal([&](QDialog* d) {
    auto* scores = qobject_cast<TfrmHighScores*>(d);
    ASSERT_NE(scores, nullptr);
    const auto* title = scores->pnlPlayerScore->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    ExpectNameFits(title, QString(), name, QStringLiteral("'s Score 20"));
    EXPECT_EQ(scores->pnlPlayerScore->toolTip(), title->toolTip());
    const QLabel* row = scores->FindRowLabel(QStringLiteral("lblHSName"), 1);
    ASSERT_NE(row, nullptr);
    ExpectNameFits(row, QString(), name, QString());
    EXPECT_LT(row->geometry().right(), 157) << "runs into the score column";
    Keep(scores, "high-scores");
    d->reject();
  });
  w->PlayerFinished();
  TStoreReports reports;
  const std::optional<THighScoreTable> table = LoadHighScoreTable(reports);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->At(1).Name, name) << "the store holds the name as accepted";
}

const QString kThirtyLatin = QStringLiteral("Bartholomew Maximilian Wolfram");
const QString kThirtyCjk = QString::fromUtf8(
    "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE7\x8E\x8B\xE5\xB0\x8F"
    "\xE6\x98\x8E\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE7\x8E\x8B"
    "\xE5\xB0\x8F\xE6\x98\x8E\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E"
    "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E");
const QString kAcute = QString::fromUtf8("e\xCC\x81");  // e and a combining acute: one character

INSTANTIATE_TEST_SUITE_P(
    Cases, NamesFit,
    ::testing::Values(NameCase{"thirty Latin units", kThirtyLatin, Entry::Typed, kThirtyLatin},
                      NameCase{"thirty CJK units", kThirtyCjk, Entry::Typed, kThirtyCjk},
                      NameCase{"an emoji that would end at unit 31 is dropped whole", kThirtyLatin.left(29) + kSmile,
                               Entry::Typed, kThirtyLatin.left(29)},
                      NameCase{"an emoji that ends at unit 30 stays", kThirtyLatin.left(28) + kSmile, Entry::Typed,
                               kThirtyLatin.left(28) + kSmile},
                      NameCase{"a pasted emoji past the limit goes, what fits before it stays",
                               kThirtyLatin.left(27) + QStringLiteral("xy") + kSmile, Entry::Pasted,
                               kThirtyLatin.left(27) + QStringLiteral("xy")},
                      NameCase{"combining marks", QString::fromUtf8("Zoe\xCC\x88 Ame\xCC\x81lie"), Entry::Typed,
                               QString::fromUtf8("Zoe\xCC\x88 Ame\xCC\x81lie")},
                      NameCase{"a letter with its mark past the limit goes whole", kThirtyLatin.left(29) + kAcute,
                               Entry::Typed, kThirtyLatin.left(29)},
                      NameCase{"right-to-left", QString::fromUtf8("\xD7\xA9\xD7\xA8\xD7\x94 \xD7\x9B\xD7\x94\xD7\x9F"),
                               Entry::Typed, QString::fromUtf8("\xD7\xA9\xD7\xA8\xD7\x94 \xD7\x9B\xD7\x94\xD7\x9F")},
                      NameCase{"long right-to-left",
                               QString(15, QChar(0x05D0)) + QChar(' ') + QString(14, QChar(0x05E9)), Entry::Typed,
                               QString(15, QChar(0x05D0)) + QChar(' ') + QString(14, QChar(0x05E9))},
                      NameCase{"markup", QStringLiteral("<b>Ann</b> &amp; <i>Bo</i>"), Entry::Typed,
                               QStringLiteral("<b>Ann</b> &amp; <i>Bo</i>")},
                      // One line of printable text: line breaks become spaces, other control characters go.
                      NameCase{"a tab", QStringLiteral("Ann\tLee"), Entry::Pasted, QStringLiteral("AnnLee")},
                      NameCase{"pasted lines", QStringLiteral("Line1\nLine2\r\nLine3"), Entry::Pasted,
                               QStringLiteral("Line1 Line2 Line3")},
                      NameCase{"control characters",
                               QStringLiteral("A\aB\x1B"
                                              "C\x7F"
                                              "D\x01") +
                                   QChar(u'\0') + QStringLiteral("E"),
                               Entry::Pasted, QStringLiteral("ABCDE")}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
