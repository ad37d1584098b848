#pragma once
// The lucky draw's figures: what draws cost, the free draws left, where the wheel stops and the
// wait until the next free draws. Kept apart from the wheel so the rules stand alone.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "kx/util/DBTable.h"

struct ItemDB;

namespace GambleRule {

constexpr int FREE_KIND = 1;  // the only kind with free draws
constexpr int FREE_DRAWS = 3;
constexpr int CELLS = 16;
constexpr int ROUNDS = 5;
constexpr std::int64_t TURN_MS = 3000;

// Diamonds per draw of a kind: 50, 100 and 150 for kinds 1 to 3, nothing for any other.
int cost(int gamblingId);

// The free draws left today: only the first kind has them, never fewer than none even when
// the counter of used ones has run past the daily three.
int freeCount(int gamblingId, int gambleCon);

// Diamonds `draws` draws cost when `free` of them are free; never below 0.
std::int64_t drawCost(int gamblingId, int draws, int free);

// The code the wheel looks for: a talent book stands for the random book of its tier (-11 to
// -13), any other code for itself.
int wheelCode(int code, const DBMap<ItemDB>& items);

// The cell (from 0) of the first wheel entry with that code and quantity; 0 when no cell holds
// one. Entries past the sixteenth have no cell.
int stopCell(const std::vector<ItemCount>& entries, int code, int quantity);

// The marker's counter at the end of a turn that stops on `cell`: five full rounds first.
inline double turnEnd(int cell) { return CELLS * ROUNDS + cell; }
// The cell the marker stands on for a counter value.
int cellOf(double target);

// Whole seconds from the server's now to the device's next local midnight; 0 once that
// midnight has passed on the server clock.
std::int64_t secondsToMidnight(double serverMs, double deviceMs);

}  // namespace GambleRule
