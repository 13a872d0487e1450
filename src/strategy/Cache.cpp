/*
 * Keeps the solved table in a binary file, a fixed header followed by the raw doubles, so that a
 * later run need not build it. The key goes into both the file's name and its header. Reading
 * answers with an empty string for success or a reason for refusal, and a refusal leads to a build
 * and a fresh write. Writing goes through a temporary file that is renamed once it is complete.
 */
#include "strategy/Cache.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace strategy {

namespace {

constexpr char kMagic[8] = {'Q', 'N', 'T', 'R', 'S', 'T', 'R', 'T'};
// A file with any other number here is refused, so a change to the layout must change this too.
constexpr std::uint32_t kFormat = 1;
// No state can be worth more than every turn's best entry and a further
// five of a kind on each: anything above is not a value of this game.
constexpr double kHighest = 100000.0;

struct THeader {
  char magic[8];
  std::uint32_t format;
  std::uint32_t valueBytes;
  std::uint64_t key;
  std::uint64_t count;
  std::uint64_t checksum;
};
// The header goes to disk as it lies in memory, 8 + 4 + 4 + 8 + 8 + 8 bytes. Padding would move
// its fields and change the expected file size.
static_assert(sizeof(THeader) == 40);

// FNV-1a over the bytes in memory order, so swapped values change the result as well as altered
// ones.
std::uint64_t Checksum(const std::vector<double>& values) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  const std::size_t size = values.size() * sizeof(double);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

std::string Hex(std::uint64_t v) {
  // Sixteen digits and the terminator. Leading zeros are kept, so key 255 gives 00000000000000ff
  // and all names have the same length.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

}  // namespace

std::filesystem::path CacheFile(const std::filesystem::path& folder, std::uint64_t key) {
  return folder / ("strategy-" + Hex(key) + ".bin");
}

std::string ReadCache(const std::filesystem::path& file, std::uint64_t key, std::vector<double>& values) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return "missing";
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return "unreadable";
  // The vector must come in at the table's full length, since that sets the expected size: 1000
  // doubles need 40 + 8000 = 8040 bytes.
  const std::uintmax_t expected = sizeof(THeader) + values.size() * sizeof(double);
  if (size != expected) return "of the wrong size";

  std::ifstream in(file, std::ios::binary);
  THeader header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return "unreadable";
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormat ||
      header.valueBytes != sizeof(double))
    return "not a table of this program";
  if (header.key != key || header.count != values.size()) return "made under other rules";

  // Read aside and swapped in only after the last check, so a refused file leaves the caller's
  // values untouched.
  std::vector<double> read(values.size());
  if (!in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size() * sizeof(double))))
    return "unreadable";
  if (Checksum(read) != header.checksum) return "damaged";
  // A matching checksum shows only that the bytes are the ones written, so the values themselves
  // are still checked for NaN, infinity and range.
  for (double v : read)
    if (!std::isfinite(v) || v < 0 || v > kHighest) return "damaged";
  values.swap(read);
  return {};
}

std::string WriteCache(const std::filesystem::path& file, std::uint64_t key, const std::vector<double>& values) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return error.message();
  // In the same folder as the final file, so the rename stays within one file system; the process
  // number keeps two running programs off each other's part file.
  const std::filesystem::path part = file.string() + ".part" + std::to_string(getpid());

  THeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kFormat;
  header.valueBytes = sizeof(double);
  header.key = key;
  header.count = values.size();
  header.checksum = Checksum(values);

  std::FILE* out = std::fopen(part.c_str(), "wb");
  if (!out) return std::strerror(errno);
  bool ok = std::fwrite(&header, sizeof header, 1, out) == 1 &&
            std::fwrite(values.data(), sizeof(double), values.size(), out) == values.size();
  // Each call stands before "&& ok" so that it runs even after an earlier failure; fclose must, or
  // the stream would leak.
  ok = std::fflush(out) == 0 && ok;
  // On disk before the rename, or a crash could leave a whole name on a partial file.
  ok = fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  if (ok) std::filesystem::rename(part, file, error);
  if (!ok || error) {
    std::filesystem::remove(part, error);
    return ok ? error.message() : "could not write " + part.string();
  }
  return {};
}

TObtained ObtainTable(TTable& table, const std::filesystem::path& folder, const std::function<void(TTable&)>& build) {
  TObtained obtained;
  obtained.file = CacheFile(folder, table.Key());
  obtained.refused = ReadCache(obtained.file, table.Key(), table.Values());
  if (obtained.refused.empty()) {
    obtained.fromCache = true;
    return obtained;
  }
  if (build) build(table);
  else table.Build();
  // A failed write is only noted in notSaved: the table in memory is built and usable either way.
  obtained.notSaved = WriteCache(obtained.file, table.Key(), table.Values());
  return obtained;
}

}  // namespace strategy
