#include "store/TypedReads.h"

using platform::TRegDataType;

bool HasStringType(platform::TRegistry& Registry, const QString& ValueName) {
  const TRegDataType type = Registry.GetDataType(ValueName);
  return type == platform::rdString || type == platform::rdExpandString;
}

bool HasIntegerType(platform::TRegistry& Registry, const QString& ValueName) {
  // A REG_DWORD of any other length than four bytes cannot be read as one.
  return Registry.GetDataType(ValueName) == platform::rdInteger && Registry.GetDataSize(ValueName) == 4;
}

QString ReadStringValue(platform::TRegistry& Registry, const QString& ValueName) {
  return HasStringType(Registry, ValueName) ? Registry.ReadString(ValueName) : QString();
}

int ReadIntegerValue(platform::TRegistry& Registry, const QString& ValueName) {
  return HasIntegerType(Registry, ValueName) ? Registry.ReadInteger(ValueName) : 0;
}
