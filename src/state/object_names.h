// The names handlers give objects during play. A saved game holds them,
// so its reader knows them too: they do not make it another world's.
#pragma once

#include <string_view>

namespace qv::object_names {

inline constexpr std::string_view unlit_lamp = "a lamp";
inline constexpr std::string_view lit_lamp = "a lamp (providing light)";
inline constexpr std::string_view worn_marker = " (being worn)";

}  // namespace qv::object_names
