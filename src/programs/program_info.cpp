/*
 * Builds the version texts, joining the version macro to the string literals beside it at compile
 * time.
 */
#include "programs/program_info.h"

#include "core/credits.h"

#ifndef QV_VERSION
// A build that defines its own must give a quoted string: a bare 1.0 could not join the
// neighbouring literals.
#define QV_VERSION "0"
#endif

namespace qv {

std::string program_version(std::string_view program) {
  return std::string(program) + " " QV_VERSION;
}

std::string version_text(std::string_view program) {
  return std::string(program) + " (Quorvane) " QV_VERSION "\nRelease " +
         std::string(release_stamp) +
         "\n"
         "Copyright (c) 2024-2027 The Quorvane developers\n"
         "Licence: MIT <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace qv
