#pragma once
#include <QString>

#include "registry/Registry.h"

// Reads that never fail on what another program left in the store: a missing
// value or one of an unexpected type reads as the default of its kind. Both
// need a key open on Registry.
QString ReadStringValue(registry::TRegistry& Registry, const QString& ValueName);
int ReadIntegerValue(registry::TRegistry& Registry, const QString& ValueName);

// Whether the value is one the reads above take as it is.
bool HasStringType(registry::TRegistry& Registry, const QString& ValueName);
bool HasIntegerType(registry::TRegistry& Registry, const QString& ValueName);
