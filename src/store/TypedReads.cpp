/*
 * Checks a value's registry type before reading it, so a mismatch yields an empty string or 0
 * without the typed read being tried.
 */
#include "store/TypedReads.h"

using registry::TRegDataType;

bool HasStringType(registry::TRegistry& Registry, const QString& ValueName) {
  const TRegDataType type = Registry.GetDataType(ValueName);
  return type == registry::rdString || type == registry::rdExpandString;
}

bool HasIntegerType(registry::TRegistry& Registry, const QString& ValueName) {
  // A REG_DWORD of any other length than four bytes cannot be read as one.
  return Registry.GetDataType(ValueName) == registry::rdInteger && Registry.GetDataSize(ValueName) == 4;
}

QString ReadStringValue(registry::TRegistry& Registry, const QString& ValueName) {
  return HasStringType(Registry, ValueName) ? Registry.ReadString(ValueName) : QString();
}

// A stored 0 and a missing value give the same answer; HasIntegerType tells them apart.
int ReadIntegerValue(registry::TRegistry& Registry, const QString& ValueName) {
  return HasIntegerType(Registry, ValueName) ? Registry.ReadInteger(ValueName) : 0;
}
