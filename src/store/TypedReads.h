#pragma once
#include <QString>

#include "platform/Registry.h"

// Reads that never fail on what another program left in the store: a missing
// value or one of an unexpected type reads as the default of its kind. Both
// need a key open on Registry.
QString ReadStringValue(platform::TRegistry& Registry, const QString& ValueName);
int ReadIntegerValue(platform::TRegistry& Registry, const QString& ValueName);

// Whether the value is one the reads above take as it is.
bool HasStringType(platform::TRegistry& Registry, const QString& ValueName);
bool HasIntegerType(platform::TRegistry& Registry, const QString& ValueName);
