/*
 * Forks the test program, lets the copy open the store and play one score into it, and turns what
 * comes back through a pipe into a StartReport. The copy writes five lines and leaves by exit
 * status, which the parent reads to the end before it judges how the copy ended. Preparing a store
 * and handing it over come before that call.
 */
#include "StartInChild.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDirIterator>
#include <QFile>
#include <csignal>

#include "StoreTest.h"
#include "store/Bootstrap.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"

using namespace registry;

namespace {

constexpr uid_t kNobody = 65534;

[[noreturn]] void StartAndReport(int out) {
  alarm(60);  // a copy that hangs is killed and the test says so
  // The group goes first: once the user is no longer root, setgid would be refused.
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(7);
  TStoreReports reports = EnsureStoreDefaults();
  QString player1, player2;
  LoadPlayerNames(player1, player2);
  QStringList lines;
  {
    TRegistry registry(KEY_READ);
    if (registry.OpenKeyReadOnly(kHighScoresKey)) {
      const THighScoreTable table = ReadHighScoreTable(registry);
      lines << QStringLiteral("topTen") << table.At(1).Name + '/' + QString::number(table.At(1).Score);
    } else {
      lines << QStringLiteral("noTopTen") << QString();
    }
  }
  const int place = InsertHighScoreEntry(QStringLiteral("Zed"), 500, reports);
  // A message may hold spaces or commas, so 0x1F parts the messages; a newline in any field would
  // break the count of five lines.
  lines << player1 << QString::number(place) << Texts(reports).join(QStringLiteral("\x1F"));
  const QByteArray report = lines.join('\n').toUtf8();
  if (write(out, report.constData(), static_cast<size_t>(report.size())) != report.size()) _exit(6);
  // Skips the exit handlers and stdio buffers inherited from the test program.
  _exit(0);
}

}  // namespace

StartReport StartInChild() {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    StartAndReport(channel[1]);
  }
  // While the parent holds this end open, read never reports the end and the loop below would
  // hang.
  close(channel[1]);
  QByteArray bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = read(channel[0], buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  close(channel[0]);
  int status = 0;
  // Waiting comes after reading, since a copy blocked on a full pipe would never exit.
  waitpid(child, &status, 0);
  StartReport report;
  if (WIFSIGNALED(status)) {
    report.how = WTERMSIG(status) == SIGALRM ? "hung" : "died of signal " + QString::number(WTERMSIG(status));
    return report;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    report.how = "exited with status " + QString::number(WEXITSTATUS(status));
    return report;
  }
  const QStringList lines = QString::fromUtf8(bytes).split('\n');
  if (lines.size() != 5) return report;
  report.finished = true;
  report.topTenRead = lines[0] == "topTen";
  report.row1 = lines[1];
  report.player1 = lines[2];
  report.place = lines[3].toInt();
  // Splitting an empty string gives one empty entry, which would count as a message.
  report.boxes = lines[4].isEmpty() ? QStringList() : lines[4].split(QChar(0x1F));
  return report;
}

void HandOver(const QString& folder) {
  if (geteuid() != 0) return;
  chmod(QFile::encodeName(folder).constData(), 0755);
  QDirIterator::IteratorFlags flags = QDirIterator::Subdirectories;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, flags);
  ASSERT_EQ(chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
  while (it.hasNext()) ASSERT_EQ(lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody), 0);
}

void MakeOurStore() {
  ASSERT_EQ(Texts(EnsureStoreDefaults()), QStringList());
  ASSERT_EQ(Texts(SavePlayerNames(QStringLiteral("Ann"), QString())), QStringList());
  TStoreReports reports;
  ASSERT_EQ(InsertHighScoreEntry(QStringLiteral("Ann"), 300, reports), 1);
  ASSERT_EQ(Texts(reports), QStringList());
}
