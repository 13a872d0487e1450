// The table kept on disk: taken only when whole and made under these rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "strategy/Cache.h"

using namespace strategy;
namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder and a synthetic set of values, so reading and writing
// are tested without solving the game; the table supplies only the key and the number of values
// until a build fills it.
class Cache : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "quintaro-cache-test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // Values a game could have, each different, so that a moved byte shows.
    values_.resize(table_.Values().size());
    // The values are finite and not negative, since the reader refuses a NaN or a value below zero
    // even when the file is whole.
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = static_cast<double>(i % 9973) / 7.0;
    file_ = CacheFile(folder_, table_.Key());
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Returns the reason for refusal, empty when the file is taken; the values go into a scratch
  // vector of the expected size.
  std::string Read() {
    std::vector<double> read(values_.size());
    return ReadCache(file_, table_.Key(), read);
  }
  // Opening for both input and output keeps the existing contents, so one byte changes and the
  // size does not.
  void Patch(std::uintmax_t at, char byte) {
    std::fstream f(file_, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    f.put(byte);
  }

  TTable table_;
  fs::path folder_, file_;
  std::vector<double> values_;
};

TEST_F(Cache, AWrittenTableReadsBackWhole) {
  ASSERT_EQ(WriteCache(file_, table_.Key(), values_), "");
  std::vector<double> read(values_.size());
  EXPECT_EQ(ReadCache(file_, table_.Key(), read), "");
  EXPECT_EQ(read, values_);
  // Nothing but the table is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  EXPECT_NE(file_.filename().string().find("strategy-"), std::string::npos);
}

TEST_F(Cache, ADamagedTruncatedOrForeignFileIsRefused) {
  ASSERT_EQ(WriteCache(file_, table_.Key(), values_), "");
  const std::uintmax_t size = fs::file_size(file_);
  EXPECT_EQ(Read(), "");

  Patch(size / 2, 0x5a);
  EXPECT_EQ(Read(), "damaged");
  ASSERT_EQ(WriteCache(file_, table_.Key(), values_), "");
  // Eight bytes is one double less, and the size is reported rather than the damage.
  fs::resize_file(file_, size - 8);
  EXPECT_EQ(Read(), "of the wrong size");
  fs::resize_file(file_, 0);
  EXPECT_EQ(Read(), "of the wrong size");

  ASSERT_EQ(WriteCache(file_, table_.Key(), values_), "");
  Patch(0, 'X');
  EXPECT_EQ(Read(), "not a table of this program");

  // The file keeps its usual name but carries a key with the lowest bit flipped, so the refusal
  // comes from the key stored inside.
  ASSERT_EQ(WriteCache(file_, table_.Key() ^ 1, values_), "");
  EXPECT_EQ(Read(), "made under other rules");

  // Whole and checksummed, but no value a game can have.
  std::vector<double> nonsense = values_;
  nonsense[7] = std::nan("");
  ASSERT_EQ(WriteCache(file_, table_.Key(), nonsense), "");
  EXPECT_EQ(Read(), "damaged");
  nonsense[7] = -1.0;
  ASSERT_EQ(WriteCache(file_, table_.Key(), nonsense), "");
  EXPECT_EQ(Read(), "damaged");

  EXPECT_EQ(ReadCache(folder_ / "none.bin", table_.Key(), nonsense), "missing");
}

TEST_F(Cache, ARefusedFileIsBuiltAnewAndWrittenAWholeFileIsTaken) {
  int builds = 0;
  // Counts its calls, which shows whether a table was built or came from disk.
  auto build = [this, &builds](TTable& table) {
    ++builds;
    table.Values() = values_;
  };
  const TObtained first = ObtainTable(table_, folder_, build);
  EXPECT_FALSE(first.fromCache);
  EXPECT_EQ(first.refused, "missing");
  EXPECT_EQ(first.notSaved, "");
  EXPECT_EQ(builds, 1);

  // A fresh table, so equal values can only have come from the file.
  TTable again;
  const TObtained second = ObtainTable(again, folder_, build);
  EXPECT_TRUE(second.fromCache);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(again.Values(), values_);

  Patch(fs::file_size(file_) - 1, 0x01);
  TTable third;
  const TObtained rebuilt = ObtainTable(third, folder_, build);
  EXPECT_FALSE(rebuilt.fromCache);
  EXPECT_EQ(rebuilt.refused, "damaged");
  EXPECT_EQ(builds, 2);
  // The rebuild also replaced the damaged file, which now reads whole.
  EXPECT_EQ(Read(), "");
}

TEST_F(Cache, AnUnwritableFolderLeavesTheBuiltTableInUse) {
  // A regular file stands where a parent folder is needed, so creating the subfolder fails
  // whatever the user's permissions, even for root.
  const fs::path blocked = folder_ / "file";
  std::ofstream(blocked) << "not a folder";
  TTable table;
  const TObtained obtained = ObtainTable(table, blocked / "sub", [this](TTable& t) { t.Values() = values_; });
  EXPECT_FALSE(obtained.fromCache);
  EXPECT_NE(obtained.notSaved, "");
  EXPECT_EQ(table.Values(), values_);
}

}  // namespace
