// The store is proved at every opening on the file as it is then: a change
// that leaves no trace in the file's times is caught all the same.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <QFile>

#include "StoreTest.h"
#include "store/Bootstrap.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"

using namespace registry;

namespace {

class StoreProof : public StoreTest {};

// The store's first page, mapped shared as another program might map it.
class SharedMapping {
 public:
  explicit SharedMapping(const QString& path) {
    FFd = open(QFile::encodeName(path).constData(), O_RDWR);
    void* map = FFd >= 0 ? mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_SHARED, FFd, 0) : MAP_FAILED;
    FPage = map == MAP_FAILED ? nullptr : static_cast<char*>(map);
  }
  ~SharedMapping() {
    if (FPage) munmap(FPage, kPage);
    if (FFd >= 0) close(FFd);
  }
  SharedMapping(const SharedMapping&) = delete;
  SharedMapping& operator=(const SharedMapping&) = delete;

  char* Page() const { return FPage; }
  static constexpr size_t kPage = 4096;

 private:
  int FFd = -1;
  char* FPage = nullptr;
};

struct MappedDamage {
  const char* what;
  QByteArray from, to;  // the first occurrence on the first page is changed
};

TEST_F(StoreProof, AStoreDamagedThroughASharedMappingIsRefusedAtTheNextOpening) {
  // The layout's version as stored (big-endian at offset 60), and a column's declared type.
  const std::vector<MappedDamage> cases = {
      {"userVersion", QByteArray("\0\0\0\1", 4), QByteArray("\0\0\0\2", 4)},
      {"declaredType", "data BLOB", "data TEXT"},
  };
  for (const MappedDamage& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(QFile::remove(RegistryFilePath()) || !StoreFileExists());
    Show(EnsureStoreDefaults());
    Show(SavePlayerNames("Ann", ""));
    SharedMapping mapping(RegistryFilePath());
    ASSERT_NE(mapping.Page(), nullptr);
    // Once a mapped page is dirty, later writes to it leave the file's times
    // as they are: the page is dirtied before the game opens the store again.
    const qsizetype at = c.what == QByteArrayLiteral("userVersion")
                             ? 60
                             : QByteArray::fromRawData(mapping.Page(), SharedMapping::kPage).indexOf(c.from);
    ASSERT_GE(at, 0);
    ASSERT_EQ(QByteArray(mapping.Page() + at, c.from.size()), c.from);
    volatile char* first = mapping.Page() + at;  // a plain self-assignment would be optimised away
    *first = *first;
    QString player1, player2;
    LoadPlayerNames(player1, player2);
    ASSERT_EQ(player1, "Ann");

    memcpy(mapping.Page() + at, c.to.constData(), static_cast<size_t>(c.to.size()));
    const QByteArray damaged = FileBytes(RegistryFilePath());
    RecordBoxes();
    boxes.clear();
    Show(SavePlayerNames("Bob", ""));  // Start, writing the names
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error Saving Registry Value:\rQuintaro - Current User");
    player1.clear();
    LoadPlayerNames(player1, player2);
    EXPECT_EQ(player1, "") << "a refused store is not read either";
    EXPECT_TRUE(FileBytes(RegistryFilePath()) == damaged) << "the refused store was changed";
  }
}

TEST_F(StoreProof, AStoreFarBeyondWhatTheGameWritesIsRefusedUnread) {
  Show(EnsureStoreDefaults());
  const QString path = RegistryFilePath();
  const QByteArray before = FileBytes(path);
  // Sparse: a gigabyte on disk would cost the test, a read of it the game.
  ASSERT_EQ(truncate(QFile::encodeName(path).constData(), qint64(1) << 30), 0);
  TRegistry registry;
  EXPECT_FALSE(registry.OpenKey(kHighScoresKey, false));
  EXPECT_EQ(registry.LastFailure(), TRegFailure::Damaged);
  EXPECT_EQ(QFile(path).size(), qint64(1) << 30);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(before.size()) == before);
}

}  // namespace
