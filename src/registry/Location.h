#pragma once
#include <QString>

namespace registry {

// Where the store lives: $XDG_CONFIG_HOME (default ~/.config)/Korvel52/Quintaro,
// looked up each time a key is opened. Without HOME the home folder is the
// account's own from the password database; without either there is no
// store, and the answer is empty.
QString RegistryFilePath();

}  // namespace registry
