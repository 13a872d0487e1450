// quintaro-strategy: the exact solution of the game's rules from a terminal.
#include <iostream>
#include <string>
#include <vector>

#include "strategytool/Commands.h"

// Dispatches on the first word and returns the chosen command's own exit status; a bare call gets
// the help on standard error and status 2.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    strategytool::Help(std::cerr);
    return strategytool::kUsageError;
  }
  const std::string& command = args[0];
  // The empty check above must come first: begin() + 1 needs at least one element.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  try {
    // Extra words make a branch fail, so "value 3" falls through to the usage error below;
    // simulate and duel receive theirs unchecked.
    if ((command == "--help" || command == "-h") && rest.empty()) return strategytool::Help(std::cout);
    if (command == "value" && rest.empty()) return strategytool::Value(std::cout, std::cerr);
    if (command == "simulate") return strategytool::Simulate(rest, std::cout, std::cerr);
    if (command == "duel") return strategytool::Duel(rest, std::cout, std::cerr);
    if (command == "advise" && rest.size() == 1) return strategytool::Advise(rest[0], std::cout, std::cerr);
  } catch (const std::exception& e) {
    // Status 1 keeps a failed run distinct from a usage error's 2.
    std::cerr << "quintaro-strategy: " << e.what() << "\n";
    return 1;
  }
  std::cerr << "quintaro-strategy: unknown command or arguments (see quintaro-strategy --help)\n";
  return strategytool::kUsageError;
}
