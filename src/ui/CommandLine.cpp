#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "Version.h"
#include "ui/Translations.h"

namespace {

// The name the program is started by, for its messages.
constexpr char kProgram[] = "quintaro";
// What a wrong command line exits with, as the command-line tools of the
// platform do for a usage error.
constexpr int kUsageError = 2;

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// Parses `arguments`; says what the program must do, and prints it only
// where `print` is set.
std::optional<int> Handle(const QStringList& arguments, bool print) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      //: first line of quintaro --help, in a terminal
      QCoreApplication::translate(
          "CommandLine", "A dice game for one player or two who share a screen. Without options, the game starts."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                //: quintaro --help: what -h, --help does
                                QCoreApplication::translate("CommandLine", "Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   //: quintaro --help: what -v, --version does
                                   QCoreApplication::translate("CommandLine", "Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  // The options every Qt program takes (a session manager restarts it with
  // -session, a user may ask for -style or -reverse) pass through to the
  // application object, which reads them itself; they stay out of the help.
  // Qt spells them with one dash, so single-dash words are long options here.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // As Qt documents them for QGuiApplication and QApplication, with the X11
  // ones its platform plugin reads (-display, -geometry, -title, -icon,
  // -name, -visual); -qmljsdebugger is only ever written with its "=".
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                           "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "icon", "name",
                           "visual", "style", "stylesheet", "qmljsdebugger"}) {
    QCommandLineOption qtOption(QLatin1String(name), QString(), QStringLiteral("value"));
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
  for (const char* name : {"reverse", "widgetcount", "testability"}) {
    QCommandLineOption qtOption{QLatin1String(name)};
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
  // The parser names the program by the path it was started with, or, with
  // no application object, not at all: either way it is named as typed.
  QString usage = parser.helpText();
  const QString started =
      QCoreApplication::instance() ? QCoreApplication::arguments().value(0) : QStringLiteral("<executable_name>");
  if (const qsizetype at = started.isEmpty() ? -1 : usage.indexOf(started); at >= 0)
    usage.replace(at, started.size(), QLatin1String(kProgram));

  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    //: quintaro's refusal of a word it does not take, in a terminal; %1 is that word
    error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                .arg(parser.positionalArguments().constFirst());
  }
  if (!error.isEmpty()) {
    if (print) Print(stderr, QStringLiteral("%1: %2\n\n%3").arg(QLatin1String(kProgram), error, usage));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    if (print) Print(stdout, usage);
    return 0;
  }
  if (parser.isSet(version)) {
    if (print) Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QLatin1String(quintaro::kVersion)));
    return 0;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!Handle(arguments, false)) return std::nullopt;
  // Only a command line that prints needs the player's language, and a
  // core application object to hold it (Qt's own words of the parser, "Usage:"
  // and its errors, come through that object's translators too). The game's
  // start takes none of this.
  std::optional<QCoreApplication> texts;
  if (!QCoreApplication::instance()) texts.emplace(argc, argv);
  const TInstalledTranslations installed = InstallTranslations();
  return Handle(arguments, true);
}
