#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "Version.h"

namespace {

// The built program, started as from a terminal without any display: were
// an option to reach the application object, Qt would abort for want of one.
struct Outcome {
  int exitCode = -1;
  QString out, err;
};

Outcome RunProgram(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUINTARO_GAME_EXE), arguments);
  Outcome run;
  if (!program.waitForFinished(20000)) {
    program.kill();
    program.waitForFinished();
    ADD_FAILURE() << "quintaro " << arguments.join(u' ').toStdString() << " did not end within 20 s";
    return run;
  }
  run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(program.readAllStandardError());
  return run;
}

struct Case {
  QStringList arguments;
  int exitCode;
  QString inOut, inErr;  // must appear there; the other stream stays empty
};

TEST(CommandLine, OptionsPrintAndExitWithoutADisplay) {
  const QString version = QStringLiteral("quintaro %1\n").arg(QLatin1String(quintaro::kVersion));
  const QString usage = QStringLiteral("Usage: quintaro [options]");
  const Case cases[] = {
      {{QStringLiteral("--version")}, 0, version, {}},
      {{QStringLiteral("-v")}, 0, version, {}},
      {{QStringLiteral("--help")}, 0, usage, {}},
      {{QStringLiteral("-h")}, 0, usage, {}},
      // Asking for both prints the help, which names the version option too.
      {{QStringLiteral("--version"), QStringLiteral("--help")}, 0, usage, {}},
      // Qt's own options are left to Qt, with one dash or two.
      {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")}, 0, version, {}},
      {{QStringLiteral("-reverse"), QStringLiteral("--platform=offscreen"), QStringLiteral("-v")}, 0, version, {}},
      {{QStringLiteral("-title"), QStringLiteral("Dice"), QStringLiteral("-icon"), QStringLiteral("die.png"),
        QStringLiteral("-name"), QStringLiteral("dice"), QStringLiteral("-visual"), QStringLiteral("0x21"),
        QStringLiteral("-testability"), QStringLiteral("-qmljsdebugger=port:3768"), QStringLiteral("-widgetcount"),
        QStringLiteral("-stylesheet=none.qss"), QStringLiteral("-qwindowtitle"), QStringLiteral("Dice"),
        QStringLiteral("--version")},
       0,
       version,
       {}},
      {{QStringLiteral("--bogus")}, 2, {}, QStringLiteral("quintaro: Unknown option 'bogus'.")},
      {{QStringLiteral("-bogus")}, 2, {}, QStringLiteral("quintaro: Unknown option 'bogus'.")},
      {{QStringLiteral("-style")}, 2, {}, QStringLiteral("quintaro: Missing value after '-style'.")},
      {{QStringLiteral("-x")}, 2, {}, QStringLiteral("quintaro: Unknown option 'x'.")},
      {{QStringLiteral("-sync")}, 2, {}, QStringLiteral("quintaro: Unknown option 'sync'.")},
      {{QStringLiteral("-hv")}, 2, {}, QStringLiteral("quintaro: Unknown option 'hv'.")},
      {{QStringLiteral("--version=2")}, 2, {}, QStringLiteral("quintaro: Unexpected value after '--version'.")},
      {{QStringLiteral("scores.txt")}, 2, {}, QStringLiteral("quintaro: Unexpected argument 'scores.txt'.")},
      // A wrong option spoils the line even beside a right one.
      {{QStringLiteral("--help"), QStringLiteral("--bogus")},
       2,
       {},
       QStringLiteral("quintaro: Unknown option 'bogus'.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const Outcome run = RunProgram(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    if (c.exitCode == 0) {
      EXPECT_TRUE(run.out.contains(c.inOut)) << run.out.toStdString();
      EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    } else {
      // The error first, then the usage, both where errors go.
      EXPECT_TRUE(run.err.startsWith(c.inErr)) << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(usage)) << run.err.toStdString();
      EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
  }
}

TEST(CommandLine, TheHelpListsBothOptionsAndNothingOfQtsOwn) {
  const Outcome run = RunProgram({QStringLiteral("--help")});
  EXPECT_TRUE(run.out.contains(QStringLiteral("-h, --help")));
  EXPECT_TRUE(run.out.contains(QStringLiteral("-v, --version")));
  EXPECT_FALSE(run.out.contains(QStringLiteral("--help-all"))) << "an option the program does not honour";
  EXPECT_FALSE(run.out.contains(QStringLiteral("<executable_name>")));
  EXPECT_FALSE(run.out.contains(QStringLiteral("style"))) << "Qt's options are Qt's to document";
}

// A platform that fails for another reason than a missing display (one Qt
// does not have, asked for by option or by the environment) is not called a
// missing display: Qt's own reason is said, and the program ends with 1
// rather than Qt's abort.
TEST(CommandLine, APlatformThatFailsForAnotherReasonSaysQtsReason) {
  const struct {
    const char* what;
    QStringList arguments;
    const char* platform;  // QT_QPA_PLATFORM
  } cases[] = {
      {"by option", {QStringLiteral("-platform"), QStringLiteral("garbage")}, nullptr},
      {"by the environment", {}, "garbage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (c.platform) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.platform));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUINTARO_GAME_EXE), c.arguments);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(said.startsWith(QStringLiteral("quintaro: the window system could not be started; Qt says:\n")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("\"garbage\""))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("no display found"))) << said.toStdString();
  }
}

}  // namespace
