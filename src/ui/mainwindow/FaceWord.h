#pragma once
#include <QString>

// A die's face as a reader says it: "four"; empty for a die not yet rolled.
inline QString FaceWord(int face) {
  static const char* const kWords[] = {"one", "two", "three", "four", "five", "six"};
  return face >= 1 && face <= 6 ? QString::fromLatin1(kWords[face - 1]) : QString();
}
