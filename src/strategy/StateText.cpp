/*
 * Reads a position from its text form and reports the first fault as a sentence. ParsePosition
 * splits the text into its four parts, then checks the sheet, the rolls, the dice and the holds in
 * that order. Later checks lean on earlier ones: the turns need a valid sheet, and the dice need
 * the number of rolls.
 */
#include "strategy/StateText.h"

#include <charconv>
#include <vector>

namespace strategy {

namespace {

// Empty parts are kept, so "a,,b" gives three and an empty text gives one. The parts are views
// into `text` and live no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text must be used up, so "12x" fails, as do a leading plus, spaces and numbers too
// large for an int.
bool Number(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string ParsePosition(const TRules& rules, std::string_view text, TPosition& position) {
  const std::vector<std::string_view> fields = Split(text, '/');
  if (fields.size() != 4) return "a position has four parts separated by '/': SHEET/DICE/HOLDS/ROLLS";
  TPosition p;

  const std::vector<std::string_view> entries = Split(fields[0], ',');
  if (entries.size() != kCategoryCount) return "the sheet has 13 entries separated by ','";
  for (int c = 0; c < kCategoryCount; ++c) {
    if (entries[c] == "-") {
      p.column[c] = kEmpty;
    } else if (!Number(entries[c], p.column[c]) || p.column[c] < 0) {
      return "entry " + std::to_string(c + 1) + " is neither '-' nor a number: " + std::string(entries[c]);
    }
  }
  // This must pass before the next line, which reads the turns without asking whether there are
  // any.
  if (const std::string fault = SheetFault(rules, p.column); !fault.empty()) return fault;
  p.turnsTaken = *TurnsTakenBySheet(rules, p.column);
  if (p.turnsTaken >= rules.turns) return "the sheet's game is over";

  if (!Number(fields[3], p.rollsTaken) || p.rollsTaken < 0 || p.rollsTaken > rules.rollsPerTurn)
    return "the rolls taken are a number from 0 to " + std::to_string(rules.rollsPerTurn);

  const std::string_view dice = fields[1];
  // Zeros stand for dice not yet rolled; after a roll, "-" is refused by the length check.
  if (p.rollsTaken == 0 && dice == "-") {
    p.dice.fill(0);
  } else {
    if (dice.size() != kDiceCount) return "the dice are five digits from 1 to 6";
    for (int i = 0; i < kDiceCount; ++i) {
      if (dice[i] < '1' || dice[i] > '6') return "the dice are five digits from 1 to 6";
      p.dice[i] = dice[i] - '0';
    }
  }

  const std::string_view holds = fields[2];
  if (holds.size() != kDiceCount) return "the holds are five characters, 'H' held and '-' free";
  for (int i = 0; i < kDiceCount; ++i) {
    if (holds[i] != 'H' && holds[i] != '-') return "the holds are five characters, 'H' held and '-' free";
    p.held[i] = holds[i] == 'H';
  }
  // Written only at the end, so a faulty text leaves the caller's position as it was.
  position = p;
  return {};
}

}  // namespace strategy
