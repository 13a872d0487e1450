#pragma once
#include <QCoreApplication>
#include <QString>

// A die's face as a reader says it: "four"; empty for a die not yet rolled.
inline QString FaceWord(int face) {
  static const char* const kWords[] = {
      //: a die's face as a screen reader says it, in "Die 2: four" and "Roll 2: four, two, ..."
      QT_TRANSLATE_NOOP("Faces", "one"),  QT_TRANSLATE_NOOP("Faces", "two"),  QT_TRANSLATE_NOOP("Faces", "three"),
      QT_TRANSLATE_NOOP("Faces", "four"), QT_TRANSLATE_NOOP("Faces", "five"), QT_TRANSLATE_NOOP("Faces", "six")};
  return face >= 1 && face <= 6 ? QCoreApplication::translate("Faces", kWords[face - 1]) : QString();
}
