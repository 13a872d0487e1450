#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "Version.h"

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

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A dice game for one player or two who share a screen. Without options, the game starts."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  // The options every Qt program takes (a session manager restarts it with
  // -session, a user may ask for -style or -reverse) pass through to the
  // application object, which reads them itself; they stay out of the help.
  // Qt spells them with one dash, so single-dash words are long options here.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                           "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"}) {
    QCommandLineOption qtOption(QLatin1String(name), QString(), QStringLiteral("value"));
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
  for (const char* name : {"reverse", "widgetcount"}) {
    QCommandLineOption qtOption{QLatin1String(name)};
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
  // With no application object the parser cannot know the program's name.
  const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), QLatin1String(kProgram));

  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
  }
  if (!error.isEmpty()) {
    Print(stderr, QStringLiteral("%1: %2\n\n%3").arg(QLatin1String(kProgram), error, usage));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    Print(stdout, usage);
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QLatin1String(quintaro::kVersion)));
    return 0;
  }
  return std::nullopt;
}
