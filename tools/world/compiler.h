// The three jobs of quorvane-world: check a world, build its files, draw
// its map.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "world/diagnostics.h"
#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

// A world read and checked. The index points into `source`, so a
// CheckedWorld is never copied or moved.
struct CheckedWorld {
  WorldSource source;
  WorldIndex index;
  Diagnostics diagnostics;

  CheckedWorld() = default;
  CheckedWorld(const CheckedWorld&) = delete;
  CheckedWorld& operator=(const CheckedWorld&) = delete;
};

// Reads the world folder and runs every check on it.
void check_world(const std::filesystem::path& dir, CheckedWorld& into);

// Each prints its diagnostics to `err` and returns the exit status: 0 when
// done, 1 on errors (or, with `strict`, on warnings too; a strict build
// writes nothing then).
int run_check(const std::filesystem::path& dir, bool strict, std::ostream& err);
int run_build(const std::filesystem::path& dir, const std::filesystem::path& out_dir,
              std::ostream& err, bool strict = false);
int run_map(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);
// The world's numbers, words and score to `out`; 1 only when the world
// has errors.
int run_stats(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);
// The vocabulary report to `out`; 1 only when the world has errors.
int run_report(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);
// The lines of prose that none of the transcripts shows, to `out`; 1 when
// there is one. The lines of `excepted_texts` (texts no play can show)
// are spared.
int run_coverage(const std::filesystem::path& dir,
                 const std::vector<std::filesystem::path>& transcripts,
                 const std::vector<int>& excepted_texts, std::ostream& out, std::ostream& err);

}  // namespace qv::world
