// The game's sound side alone, on Qt Core as the game has it: its resident
// memory before and after its first sound (a blocking one, so that
// everything it loads has been loaded and used).
#include <QCoreApplication>
#include <QString>

#include "Resident.h"
#include "sound/Sound.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  PrintResident("before");
  if (!sound::PlaySoundW(QString::fromLocal8Bit(argv[1]), sound::SND_FILENAME | sound::SND_NODEFAULT)) return 1;
  PrintResident("after");
  sound::ShutdownSound();
  return 0;
}
