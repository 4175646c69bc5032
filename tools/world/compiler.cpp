/*
 * Carries out the commands that work on a world folder. Each run function makes its own
 * CheckedWorld and hands it to check_world(), which reads the source, indexes it and lets every
 * check add to one shared Diagnostics. The number of errors found then decides whether the command
 * goes on to write files or a description. Messages go to the error stream and descriptions to the
 * output stream, so the two can be redirected apart.
 */
#include "world/compiler.h"

#include <ostream>

#include "data/save_file.h"
#include "world/catalogue_check.h"
#include "world/exit_directions_check.h"
#include "world/map_writer.h"
#include "world/parse_errors.h"
#include "world/prose_coverage.h"
#include "world/routes_check.h"
#include "world/scenery_check.h"
#include "world/source_reader.h"
#include "world/story_file.h"
#include "world/stray_fields.h"
#include "world/structure_check.h"
#include "world/treasure_check.h"
#include "world/vocabulary.h"
#include "world/vocabulary_report.h"
#include "world/world_files.h"
#include "world/world_stats.h"

namespace qv::world {

namespace {

bool failed(const Diagnostics& d, bool strict) {
  return d.errors() > 0 || (strict && d.warnings() > 0);
}

}  // namespace

// Fills the caller's object in place rather than returning one, because the index must keep
// pointing at the same source.
void check_world(const std::filesystem::path& dir, CheckedWorld& into) {
  into.source = read_world_source(dir, into.diagnostics);
  // With part of the source unparsed, later checks would report things as missing that are merely
  // unread. The index stays empty in this case, so callers must look at the errors before using
  // it.
  if (into.source.unparsed) {
    into.diagnostics.skip_checks(checks_skipped_note);
    return;
  }
  // Messages from reading get stage 0, from indexing stage 1 and from the checks below stage 2,
  // and are printed in that order.
  into.diagnostics.next_stage();
  into.index = index_world(into.source, into.diagnostics);
  into.diagnostics.next_stage();
  // These checks share one stage, so their order shows only between messages for the same file and
  // line.
  check_structure(into.source, into.index, into.diagnostics);
  check_vocabulary(into.source, into.diagnostics);
  check_catalogue(into.source, into.index, into.diagnostics);
  check_routes(into.source, into.index, into.diagnostics);
  check_stray_fields(into.source, into.diagnostics);
  check_treasures(into.source, into.index, into.diagnostics);
  check_exit_directions(into.index, into.diagnostics);
  check_scenery(into.source, into.index, into.diagnostics);
}

int run_check(const std::filesystem::path& dir, bool strict, std::ostream& err) {
  CheckedWorld world;
  check_world(dir, world);
  print_diagnostics(world.diagnostics, err);
  return failed(world.diagnostics, strict) ? 1 : 0;
}

int run_build(const std::filesystem::path& dir, const std::filesystem::path& out_dir,
              std::ostream& err, bool strict) {
  CheckedWorld world;
  check_world(dir, world);
  print_diagnostics(world.diagnostics, err);
  // Must come before any writing, so that a failed check leaves the output folder untouched.
  if (failed(world.diagnostics, strict)) return 1;
  // Compiling and writing report failure by exception; it becomes a line on the error stream and
  // status 1 instead of ending the program.
  try {
    write_world_files(compile_world(world.source, world.index), out_dir, world.source.seed);
  } catch (const std::exception& e) {
    err << e.what() << '\n';
    return 1;
  }
  return 0;
}

namespace {

// Checks the world, then has `write` describe it unless it has errors.
template <typename Write>
int describe_checked(const std::filesystem::path& dir, std::ostream& err, Write write) {
  CheckedWorld world;
  check_world(dir, world);
  print_diagnostics(world.diagnostics, err);
  // Warnings alone do not stop a description; they are printed and the status is still 0.
  if (world.diagnostics.errors() > 0) return 1;
  write(world);
  return 0;
}

}  // namespace

int run_map(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  return describe_checked(dir, err, [&](const CheckedWorld& w) { write_map(w.index, out); });
}

int run_stats(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  return describe_checked(dir, err,
                          [&](const CheckedWorld& w) { write_stats(w.source, w.index, out); });
}

int run_report(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  return describe_checked(
      dir, err, [&](const CheckedWorld& w) { write_vocabulary_report(w.source, w.index, out); });
}

int run_coverage(const std::filesystem::path& dir,
                 const std::vector<std::filesystem::path>& transcripts,
                 const std::vector<int>& excepted_texts, std::ostream& out, std::ostream& err) {
  CheckedWorld world;
  check_world(dir, world);
  // Unlike the other commands, this one prints diagnostics only when there are errors, so warnings
  // alone stay unseen. Otherwise the status is that of the coverage report.
  if (world.diagnostics.errors() > 0) {
    print_diagnostics(world.diagnostics, err);
    return 1;
  }
  return report_prose_coverage(world.source, transcripts, excepted_texts, out);
}

}  // namespace qv::world
