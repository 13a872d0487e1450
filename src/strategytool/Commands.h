#pragma once
// The commands of quintaro-strategy; each prints to `out`, complains to
// `err`, and returns the program's exit status.
#include <ostream>
#include <string>
#include <vector>

namespace strategytool {

constexpr int kUsageError = 2;

int Help(std::ostream& out);
int Value(std::ostream& out, std::ostream& err);
int Simulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Duel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Advise(const std::string& state, std::ostream& out, std::ostream& err);

}  // namespace strategytool
