#pragma once
// The table kept on disk between runs. A file is taken only when it is
// whole and was made under these very rules: its size, its header, the
// rules' key and a checksum of every value must agree, and every value must
// be one a game can have. Anything else is refused, and the table is built
// and written anew.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "strategy/Table.h"

namespace strategy {

// The file for a table of these rules in `folder`: the key is in its name,
// so tables of other rules stand beside it untouched.
std::filesystem::path CacheFile(const std::filesystem::path& folder, std::uint64_t key);

// Empty when the file was taken; otherwise why it was refused ("missing" when there is none).
std::string ReadCache(const std::filesystem::path& file, std::uint64_t key, std::vector<double>& values);
// Written whole under a temporary name and renamed into place, so that a
// reader never sees half a file. Empty on success, else why not.
std::string WriteCache(const std::filesystem::path& file, std::uint64_t key, const std::vector<double>& values);

struct TObtained {
  bool fromCache = false;
  std::string refused;   // why the file on disk was not taken, when it was not
  std::string notSaved;  // why the new table could not be written, when it could not
  std::filesystem::path file;
};

// Fills the table from the cache in `folder`, or else builds it with `build`
// (the whole table by default) and writes it there. It touches nothing but
// the table and the folder, so a window can run it on a thread of its own;
// two programs building at once each rename a whole file into place.
TObtained ObtainTable(TTable& table, const std::filesystem::path& folder,
                      const std::function<void(TTable&)>& build = {});

}  // namespace strategy
