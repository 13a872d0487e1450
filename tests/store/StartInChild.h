#pragma once
#include <QString>
#include <QStringList>

// One start of the game's store in a child process: the bootstrap, the names
// for the first dialog, the top ten, and a finished game's score. A crash or
// a hang is then a finding of its own and not the end of the test program;
// as root the child runs as "nobody", since file modes do not hold root back.

// What one start met: the messages the windows would show, the names the
// dialog got, the top ten as the high-scores window would read it, and the
// finished game's place.
struct StartReport {
  bool finished = false;  // false: the copy crashed, hung or failed to report
  QString how;            // how it ended, when it did not finish
  QStringList boxes;
  QString player1;
  bool topTenRead = false;
  QString row1;
  int place = -1;
};

StartReport StartInChild();

// Gives the profile to "nobody" when the test runs as root, so that the
// child owns the store as the player would.
void HandOver(const QString& folder);

// Our store as a game leaves it, with Ann's name and a row in the top ten.
void MakeOurStore();
