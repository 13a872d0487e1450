#pragma once
#include <optional>

// Reads the program's command line before any application object exists, so
// that --help and --version work without a display. Prints what an option
// asks for (to standard output) or what is wrong with the line (with the
// usage, to standard error) and returns the exit status then due; returns
// nothing when the game is to start.
std::optional<int> HandleCommandLine(int argc, char** argv);
