// The game's random numbers: seedable, so a headless run can repeat.
#pragma once

#include <cstdint>
#include <random>

namespace qv {

class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // A uniform fraction in [0, 1).
  double fraction() { return static_cast<double>(engine_()) / 4294967296.0; }
  // A whole number from 1 to n: the integer part of fraction() * n, plus 1.
  int draw(int n) { return static_cast<int>(fraction() * n) + 1; }

 private:
  std::mt19937 engine_;
};

}  // namespace qv
