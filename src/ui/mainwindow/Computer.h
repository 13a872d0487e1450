#pragma once
// The computer as the second player: who it is, how well it plays and where
// its turn stands. Kept to the main window's own files (computer.cpp).
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

#include "play/Steps.h"
#include "strategy/Strength.h"

struct TComputerOpponent {
  explicit TComputerOpponent(strategy::TStrength strength) : Strength(strength) {}

  strategy::TStrength Strength;
  // Made once the table is ready, at the computer's first turn.
  std::unique_ptr<strategy::TComputer> Player;
  std::shared_ptr<const strategy::TTable> Table;
  // The pause before each of its steps; a step waits again while the dice
  // tumble, a window is open or the table is not ready.
  QPointer<QTimer> Timer;
  // Its holds are set: the roll comes after they have been seen.
  bool RollNext = false;
  // The dice were tumbling at the last look: the choice waits a moment
  // after they settle, as a player's eye would.
  bool Settling = false;
  // Its entry, on screen and being said; the turn ends once it has been heard.
  std::optional<play::TEntryStep> Entered;
  // The game the turn belongs to: a step left from another game does nothing.
  int Serial = 0;
  // The pauses are multiplied by this; tests run them at 0.
  double Pace = 1.0;
};
