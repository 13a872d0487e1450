#include "widgets/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QGuiApplication>
#include <QLocale>

namespace widgets {
namespace {

// Where a named face is missing, the first of these that is installed
// stands in. The layouts' boxes were measured in Tahoma and Arial: the
// faces made to Arial's widths come first (Liberation Sans and Arimo, then
// the Helvetica twins Nimbus Sans and FreeSans), since they also run within
// a few per cent of Tahoma's widths; the wider DejaVu Sans Condensed, Noto
// Sans and DejaVu Sans follow, and FitTexts condenses what they overfill.
const QStringList& StandIns() {
  static const QStringList narrowFirst{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                       QStringLiteral("Nimbus Sans"),     QStringLiteral("Nimbus Sans L"),
                                       QStringLiteral("FreeSans"),        QStringLiteral("DejaVu Sans Condensed"),
                                       QStringLiteral("Noto Sans"),       QStringLiteral("DejaVu Sans")};
  return narrowFirst;
}

bool HasTrueBold(const QString& family) {
  for (const QString& style : QFontDatabase::styles(family))
    if (QFontDatabase::weight(family, style) >= QFont::Bold && !QFontDatabase::italic(family, style)) return true;
  return false;
}

// Qt emboldens a face that has no bold of its own by a fixed share of the
// em. At one device pixel per pixel that rounds to a whole pixel and reads
// as bold; on a dense screen it hardly shows. There a face with a bold of
// its own is taken instead: the first stand-in that has one.
QString DenseBoldFamily(const QString& family) {
  if (family != kTahoma || HasTrueBold(family)) return family;
  for (const QString& standIn : StandIns())
    if (HasTrueBold(standIn)) return standIn;
  return family;
}

// Every family a window's font may name, the stand-ins' own names included
// (a dense screen's bold takes one by name) and the desktop's own face, which
// the message boxes use.
QStringList DrawingFamilies() {
  QStringList families{kTahoma, kArial, kArialBlack, kArialRounded, kSegoeSemibold};
  families << StandIns();
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) families << QGuiApplication::font().family();
  families.removeDuplicates();
  return families;
}

// The substitutions each family had before a Han face was put after them.
QHash<QString, QStringList>& OwnSubstitutions() {
  static QHash<QString, QStringList> own;
  return own;
}

}  // namespace

QString HanFace(const QString& language) {
  if (language.isEmpty()) return QString();
  const QLocale locale(language);
  // Each form's faces, the most widely installed first.
  QStringList faces;
  switch (locale.script()) {
    case QLocale::SimplifiedHanScript:
      faces = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
               QStringLiteral("Source Han Sans CN"), QStringLiteral("WenQuanYi Zen Hei"),
               QStringLiteral("WenQuanYi Micro Hei")};
      break;
    case QLocale::TraditionalHanScript:
      faces = {QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Source Han Sans TC"),
               QStringLiteral("Source Han Sans TW"), QStringLiteral("Noto Sans CJK HK")};
      break;
    case QLocale::JapaneseScript:
      faces = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"), QStringLiteral("IPAexGothic"),
               QStringLiteral("IPAGothic"), QStringLiteral("TakaoPGothic")};
      break;
    case QLocale::KoreanScript:
      faces = {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Source Han Sans KR"),
               QStringLiteral("NanumGothic"), QStringLiteral("UnDotum")};
      break;
    default:
      return QString();
  }
  for (const QString& face : faces)
    if (QFontDatabase::hasFamily(face)) return face;
  return QString();
}

void FollowLanguageInFaces(const QString& language) {
  const QString han = HanFace(language);
  QHash<QString, QStringList>& own = OwnSubstitutions();
  for (const QString& family : DrawingFamilies()) {
    if (!own.contains(family)) own.insert(family, QFont::substitutes(family));
    QFont::removeSubstitutions(family);
    QStringList substitutes = own.value(family);
    if (!han.isEmpty()) substitutes << han;
    if (!substitutes.isEmpty()) QFont::insertSubstitutions(family, substitutes);
  }
}

void RegisterFonts(const QString& language) {
  static bool done = false;
  if (done) return;
  done = true;
  // Debian's wine fonts carry a Tahoma twin that fontconfig does not index.
  // Only its regular face is taken: the bold file draws no heavier than the
  // regular one, while Qt's own emboldening of the regular face reads as bold
  // (on a dense screen LayoutFont takes a true bold instead).
  const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
  if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);

  const QStringList& narrowFirst = StandIns();
  for (const QString& family : {kTahoma, kArial, kArialBlack}) QFont::insertSubstitutions(family, narrowFirst);
  // The rounded face and the semibold one draw short texts (a name, digits):
  // DejaVu Sans is their nearest shape.
  QFont::insertSubstitutions(kArialRounded, QStringList{QStringLiteral("DejaVu Sans")} + narrowFirst);
  QFont::insertSubstitutions(kSegoeSemibold, QStringList{QStringLiteral("DejaVu Sans")} + narrowFirst);
  FollowLanguageInFaces(language);
}

int TahomaLineSpacing(int pixelHeight) {
  // Tahoma's ascent and descent add up to 2472 of its 2048 units per em.
  return (pixelHeight * 2472 + 1024) / 2048;
}

int TahomaAscent(int pixelHeight) { return (pixelHeight * 2049 + 1024) / 2048; }

int ArialLineSpacing(int pixelHeight) { return pixelHeight * 2288 / 2048; }

QFont LayoutFont(const QString& family, int pixelHeight, bool bold) {
  // The fonts are made with the windows, before these know their screen: the
  // densest screen decides.
  return LayoutFont(family, pixelHeight, bold, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QFont LayoutFont(const QString& family, int pixelHeight, bool bold, qreal devicePixelRatio) {
  QFont font(bold && devicePixelRatio >= 1.5 ? DenseBoldFamily(family) : family);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  // The stand-ins for the heavy faces get their weight from the font's weight.
  if (family == kArialBlack) font.setWeight(QFont::Black);
  else if (family == kSegoeSemibold && !bold) font.setWeight(QFont::DemiBold);
  return font;
}

}  // namespace widgets
