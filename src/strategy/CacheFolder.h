#pragma once
#include <filesystem>

namespace strategy {

// Where the table is kept: the user's cache folder ($XDG_CACHE_HOME, or
// ~/.cache), in the game's own folder there. Empty when there is no home to
// put it in.
std::filesystem::path CacheFolder();

}  // namespace strategy
