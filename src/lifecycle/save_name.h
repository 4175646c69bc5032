// From the name a player types to the save file it stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::size_t save_name_length = 8;
inline constexpr std::string_view save_suffix = ".SAV";

// Why a typed name cannot name a save file.
enum class SaveNameFault { none, empty, bad_character };

struct SaveFileName {
  std::string file;  // e.g. "adventur.SAV"
  SaveNameFault fault = SaveNameFault::none;
};

// The file for a typed name: its first eight characters followed by
// ".SAV"; what follows them is ignored. Trailing blanks of the eight are
// dropped, and the rest may hold only letters, digits, "-" and "_", so no
// name can reach a file outside the game's own folder.
SaveFileName save_file_name(std::string_view typed);

// The player's one-line explanation of a fault.
std::string_view save_name_message(SaveNameFault fault);

}  // namespace qv
