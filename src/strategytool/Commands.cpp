/*
 * Carries out the tool's commands and returns an exit status for each. Arguments are checked
 * before the table is loaded, so a mistyped command never waits for a table to be built.
 * LoadTable() then supplies the solved table to whichever command needs it, and the strategy
 * functions do the calculating while the code here words the results. Answers go to `out`; usage
 * errors and news about the table go to `err`, so output can be piped on without them.
 */
#include "strategytool/Commands.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/Random.h"
#include "strategy/Advice.h"
#include "strategy/Cache.h"
#include "strategy/CacheFolder.h"
#include "strategy/Duel.h"
#include "strategy/Simulate.h"
#include "strategy/StateText.h"

namespace strategytool {

namespace {

using namespace strategy;

// Rounds to four decimals, so 12.34567 becomes "12.3457"; snprintf cuts off a text too long for
// the buffer rather than writing past it.
std::string Fixed(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

// The table from the user's cache, or built and saved there; what happened
// goes to `err`, so that `out` holds only the answers.
std::unique_ptr<TTable> LoadTable(std::ostream& err) {
  // The table is made for the default GameRules(), the same rules Advise() parses its position
  // against.
  auto table = std::make_unique<TTable>();
  const std::filesystem::path folder = CacheFolder();
  const auto started = std::chrono::steady_clock::now();
  // Without a folder there is nowhere to read from or save to, so the table is built for this run
  // alone.
  if (folder.empty()) {
    err << "no cache folder (neither XDG_CACHE_HOME nor a home folder): building the table\n";
    table->Build();
    return table;
  }
  const TObtained obtained = ObtainTable(*table, folder);
  // Measured around the whole ObtainTable() call, so the time reported as building also includes
  // looking for the file and trying to keep the new one. A steady clock is used because changes to
  // the system time do not affect it.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (obtained.fromCache) return table;
  // A missing file is the normal first run and gets no explanation; any other reason for refusing
  // the file is named before the build is reported.
  if (obtained.refused != "missing") err << "the table in " << obtained.file.string() << " is " << obtained.refused
                                         << ": built anew\n";
  err << "built the table in " << Fixed(seconds) << " s";
  // Failing to save is only reported: the table in memory is complete, so the command still gets
  // its answer.
  if (obtained.notSaved.empty()) err << ", kept in " << obtained.file.string() << "\n";
  else err << ", but could not keep it: " << obtained.notSaved << "\n";
  return table;
}

// Accepts digits alone, so a sign or a space is refused and the result is never negative. The
// limit of 12 characters keeps std::stoll within range, and it counts leading zeros: "007" gives
// 7, but thirteen zeros are refused. `value` is also written when it exceeds `max`, so callers
// must go by the returned flag.
bool Count(const std::string& text, long long max, long long& value) {
  if (text.empty() || text.size() > 12) return false;
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  value = std::stoll(text);
  return value <= max;
}

std::string Dice(const TDice& dice, const std::array<bool, kDiceCount>& which) {
  std::string text;
  for (int i = 0; i < kDiceCount; ++i) {
    if (!which[i]) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(dice[i]);
  }
  return text.empty() ? "nothing" : text;
}

std::string Describe(const TChoice& choice, const TPosition& position) {
  switch (choice.kind) {
    case TChoiceKind::Roll: return "roll the dice";
    case TChoiceKind::EntersItself:
      return "the five of a kind enters itself: " + std::to_string(choice.points) + " in " +
             std::string(kCategoryLabels[catQuintaro]);
    case TChoiceKind::Enter:
      return "enter " + std::to_string(choice.points) + " in " + std::string(kCategoryLabels[choice.category]);
    case TChoiceKind::Hold: break;
  }
  std::string dice;
  // Positions are listed along with the faces, counted from 1, because faces alone do not tell
  // equal dice apart. Holding the first two of 3 3 5 6 1 reads "hold 3 3 (dice 1 2) and roll";
  // holding none reads "hold nothing and roll".
  for (int i = 0; i < kDiceCount; ++i)
    if (choice.held[i]) dice += (dice.empty() ? "" : " ") + std::to_string(i + 1);
  return "hold " + Dice(position.dice, choice.held) + (dice.empty() ? "" : " (dice " + dice + ")") + " and roll";
}

}  // namespace

// The last lines promised here for simulate and duel are printed word for word by Simulate() and
// Duel(), so a change to either wording must be made in both places.
int Help(std::ostream& out) {
  out << "Usage: quintaro-strategy COMMAND\n"
         "The best play of a solo Quintaro game, worked out exactly.\n"
         "\n"
         "Commands:\n"
         "  value                      the expected final total of a solo game played\n"
         "                             best, from an empty sheet\n"
         "  simulate GAMES SEED [STRENGTH]\n"
         "                             play GAMES solo games, the dice drawn as the game\n"
         "                             draws them from SEED; STRENGTH is optimal (the\n"
         "                             default), good or casual; the last line is\n"
         "                             \"mean M sd S\"\n"
         "  duel GAMES SEED STRENGTH_A STRENGTH_B\n"
         "                             play GAMES games for two, STRENGTH_A against\n"
         "                             STRENGTH_B, each going first in every other game\n"
         "                             and playing its last turn to beat a known total;\n"
         "                             the last line is \"wins A W B W ties T\"\n"
         "  advise STATE               the best choice in a position and the expected\n"
         "                             final total of every choice there\n"
         "  --help                     this text\n"
         "\n"
         "STATE is SHEET/DICE/HOLDS/ROLLS:\n"
         "  SHEET  the thirteen entries in the sheet's order (Ones, Twos, Threes, Fours,\n"
         "         Fives, Sixes, Three of a Kind, Four of a Kind, Full House, Small\n"
         "         Straight, Large Straight, Quintaro, Chance), separated by commas,\n"
         "         \"-\" for an empty one\n"
         "  DICE   the five dice as digits 1 to 6, or \"-\" before the turn's first roll\n"
         "  HOLDS  five characters, \"H\" for a held die and \"-\" for one that rolls\n"
         "  ROLLS  the rolls taken in this turn, 0 to 3\n"
         "The turns played come from the sheet: one per entry, and one per further\n"
         "five of a kind counted in the Quintaro entry.\n"
         "Example, after a first roll of 3 3 5 6 1 with 9 in Threes:\n"
         "  quintaro-strategy advise '-,-,9,-,-,-,-,-,-,-,-,-,-/33561/-----/1'\n"
         "\n"
         "The solution is kept in $XDG_CACHE_HOME/Korvel52/Quintaro (~/.cache when\n"
         "XDG_CACHE_HOME is not set) and made anew when it is missing or damaged.\n";
  return 0;
}

int Value(std::ostream& out, std::ostream& err) {
  const std::unique_ptr<TTable> table = LoadTable(err);
  out << "expected final total of a solo game played best:\n" << Fixed(table->GameValue()) << "\n";
  return 0;
}

int Simulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  long long games = 0, seed = 0;
  // The size is tested first, so args[0] and args[1] are not touched when they are absent. The
  // upper limits let both numbers survive the later casts: 100000000 fits a 32-bit int, and
  // 4294967295 is the largest 32-bit unsigned value.
  if (args.size() < 2 || args.size() > 3 || !Count(args[0], 100000000, games) || games < 1 ||
      !Count(args[1], 4294967295LL, seed)) {
    err << "usage: quintaro-strategy simulate GAMES SEED [optimal|good|casual]\n";
    return kUsageError;
  }
  TStrength strength = TStrength::Optimal;
  if (args.size() == 3) {
    const auto named = StrengthNamed(args[2]);
    if (!named) {
      err << "unknown strength '" << args[2] << "': optimal, good or casual\n";
      return kUsageError;
    }
    strength = *named;
  }
  const std::unique_ptr<TTable> table = LoadTable(err);
  // The dice generator must be seeded before the simulation starts drawing through the callback.
  // The same seed is also passed to the simulation itself.
  platform::RandSeed(static_cast<std::uint32_t>(seed));
  const TSimulation result = strategy::Simulate(*table, strength, static_cast<int>(games),
                                                static_cast<std::uint32_t>(seed),
                                                [](int range) { return platform::Random(range); });
  out << games << " games, " << StrengthName(strength) << ", seed " << seed << "\n";
  out << "mean " << Fixed(result.mean) << " sd " << Fixed(result.sd) << "\n";
  return 0;
}

int Duel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  long long games = 0, seed = 0;
  std::optional<TStrength> a, b;
  // The strengths are assigned inside the condition, in the order of the arguments. An unknown
  // name leaves an empty optional and ends in the usage message, so past this block both `a` and
  // `b` hold a value and can be dereferenced.
  if (args.size() != 4 || !Count(args[0], 100000000, games) || games < 1 || !Count(args[1], 4294967295LL, seed) ||
      !(a = StrengthNamed(args[2])) || !(b = StrengthNamed(args[3]))) {
    err << "usage: quintaro-strategy duel GAMES SEED STRENGTH_A STRENGTH_B (optimal, good or casual)\n";
    return kUsageError;
  }
  const std::unique_ptr<TTable> table = LoadTable(err);
  platform::RandSeed(static_cast<std::uint32_t>(seed));
  const TDuel duel = strategy::Duel(*table, *a, *b, static_cast<int>(games), static_cast<std::uint32_t>(seed),
                                    [](int range) { return platform::Random(range); });
  // Multiplying by 100.0 first makes this a floating-point division: 1 win in 3 games gives
  // 33.3333 and not 0.
  auto percent = [games](int n) { return Fixed(100.0 * n / static_cast<double>(games)); };
  out << games << " games, " << StrengthName(*a) << " (A) against " << StrengthName(*b) << " (B), seed " << seed
      << "\n";
  out << "A mean " << Fixed(duel.a.mean) << " sd " << Fixed(duel.a.sd) << ", won " << percent(duel.a.wins) << " %\n";
  out << "B mean " << Fixed(duel.b.mean) << " sd " << Fixed(duel.b.sd) << ", won " << percent(duel.b.wins) << " %\n";
  // Ties are counted apart here, so the two percentages above need not add up to 100.
  out << "wins A " << duel.a.wins << " B " << duel.b.wins << " ties " << duel.ties << "\n";
  return 0;
}

int Advise(const std::string& state, std::ostream& out, std::ostream& err) {
  TPosition position;
  // An empty fault means the text was understood and `position` is filled in; otherwise the fault
  // is the message for the user.
  if (const std::string fault = ParsePosition(GameRules(), state, position); !fault.empty()) {
    err << "not a position: " << fault << "\n(see quintaro-strategy --help)\n";
    return kUsageError;
  }
  const std::unique_ptr<TTable> table = LoadTable(err);
  const TAdvice advice = strategy::Advise(*table, position);
  // turnsTaken counts finished turns, so the turn being played is one more: an empty sheet shows
  // turn 1.
  out << "sheet total " << advice.sheetTotal << ", turn " << position.turnsTaken + 1 << " of "
      << table->Rules().turns;
  if (position.rollsTaken > 0) {
    // Marks all five dice, so that Dice() prints the whole roll instead of the held part.
    const std::array<bool, kDiceCount> all{true, true, true, true, true};
    out << ", after roll " << position.rollsTaken << " of " << table->Rules().rollsPerTurn << ": "
        << Dice(position.dice, all);
  }
  out << "\n";
  const TChoice& best = advice.choices.front();
  out << "best: " << Describe(best, position) << ": expected final total " << Fixed(best.total) << "\n";
  if (advice.choices.size() > 1) {
    out << "every choice, best first (expected final total):\n";
    for (const TChoice& choice : advice.choices)
      out << "  " << Fixed(choice.total) << "  " << Describe(choice, position) << "\n";
  }
  // Shown only when the advice has put a value on the holds given in the position. With a best
  // total of 230.5 and 228.25 for those holds, the line ends in "2.2500 below the best".
  if (advice.holdsValued) {
    out << "the holds now set (" << Dice(position.dice, position.held) << "): expected final total "
        << Fixed(advice.holdsTotal) << ", " << Fixed(best.total - advice.holdsTotal) << " below the best\n";
  }
  return 0;
}

}  // namespace strategytool
