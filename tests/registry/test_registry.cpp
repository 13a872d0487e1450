/*
 * Checks a registry-like store that keeps keys and typed values in an SQLite file below the user's
 * configuration folder. A key is opened, read or written, and closed; the writes in between reach
 * other readers together at the close. Many tests write through TRegistry or Put and read back
 * through Get, so the stored bytes are compared as well as the converted values. Others put
 * foreign or damaged files in the store's place, edit its table through SQLite, or move the
 * profile through environment variables, to see when the store is refused or looked for elsewhere.
 */
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "support/core/ProfileTest.h"

using namespace registry;

namespace {

// Keys as the game addresses them, absolute below HKEY_CURRENT_USER.
const QString kCurPlayerKey = QStringLiteral("\\Software\\Korvel52\\Quintaro\\CurPlayer");
const QString kHighScoresKey = QStringLiteral("\\Software\\Korvel52\\Quintaro\\HighScores");

class Registry : public ProfileTest {};

TEST_F(Registry, StoresValuesAsTheRegistryDoes) {
  {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kCurPlayerKey, true));
    registry.WriteString("Name", "Ann");
    registry.WriteString("Name2", "");
    registry.WriteInteger("Score", -1);
    registry.WriteInteger("Small", 258);
    registry.CloseKey();
  }
  // Strings are stored as UTF-16, low byte first, with a two-byte terminator: three letters and
  // the end make 4 * 2 = 8 bytes. The explicit length keeps the zero bytes that would otherwise
  // end the literal.
  EXPECT_EQ(Get(kCurPlayerKey, "Name"), (TRegValue{REG_SZ, QByteArray("A\0n\0n\0\0\0", 8)}));
  // An empty string is still a value, made of the terminator alone.
  EXPECT_EQ(Get(kCurPlayerKey, "Name2"), (TRegValue{REG_SZ, QByteArray(2, '\0')}));
  EXPECT_EQ(Get(kCurPlayerKey, "Score"), (TRegValue{REG_DWORD, QByteArray(4, '\xFF')}));
  // Integers take four bytes, low byte first: 258 is 0x0102, stored as 02 01 00 00. In the same
  // way -1 becomes four bytes of FF.
  EXPECT_EQ(Get(kCurPlayerKey, "Small"), (TRegValue{REG_DWORD, QByteArray("\x02\x01\0\0", 4)}));

  TRegistry registry(KEY_READ);
  ASSERT_TRUE(registry.OpenKeyReadOnly(kCurPlayerKey));
  EXPECT_EQ(registry.ReadString("Name"), "Ann");
  EXPECT_EQ(registry.ReadInteger("Score"), -1);
  EXPECT_EQ(registry.ReadInteger("Small"), 258);
  EXPECT_EQ(registry.GetDataSize("Name"), 8);
  EXPECT_EQ(registry.GetDataSize("Missing"), -1);
  // Names of values are the registry's: case does not tell them apart.
  EXPECT_EQ(registry.ReadString("NAME"), "Ann");
}

TEST_F(Registry, AnswersTheKindOfEveryStoredType) {
  // The multi-string and the untyped value have no kind of their own and answer rdUnknown, yet
  // ReadRaw still returns their type and bytes unchanged.
  const std::vector<std::pair<RawWrite, TRegDataType>> cases = {
      {{"sz", REG_SZ, Sz("x")}, rdString},
      {{"expand", REG_EXPAND_SZ, Sz("%HOME%")}, rdExpandString},
      {{"dword", REG_DWORD, Dword(7)}, rdInteger},
      {{"binary", REG_BINARY, QByteArray("\1\2", 2)}, rdBinary},
      {{"bigEndian", REG_DWORD_BIG_ENDIAN, QByteArray("\0\0\0\7", 4)}, rdIntegerBigEndian},
      {{"qword", REG_QWORD, QByteArray(8, '\0')}, rdInt64},
      {{"multi", REG_MULTI_SZ, Sz("a") + Sz("")}, rdUnknown},
      {{"none", REG_NONE, QByteArray()}, rdUnknown},
  };
  std::vector<RawWrite> writes;
  for (const auto& c : cases) writes.push_back(c.first);
  Put(kHighScoresKey, writes);

  TRegistry registry(KEY_READ);
  ASSERT_TRUE(registry.OpenKeyReadOnly(kHighScoresKey));
  for (const auto& [write, kind] : cases) {
    EXPECT_EQ(registry.GetDataType(write.name), kind) << write.name.toStdString();
    EXPECT_EQ(registry.ReadRaw(write.name), (TRegValue{write.type, write.data})) << write.name.toStdString();
  }
  // A missing value answers rdUnknown as well, so this answer alone does not tell whether the
  // value exists.
  EXPECT_EQ(registry.GetDataType("missing"), rdUnknown);
  // Reading a value as the wrong type throws, while a missing string simply reads as empty.
  EXPECT_THROW(registry.ReadInteger("sz"), ERegistryException);
  EXPECT_THROW(registry.ReadString("dword"), ERegistryException);
  EXPECT_EQ(registry.ReadString("missing"), "");
}

TEST_F(Registry, CreatesMissingParentsButReadOnlyOpeningCreatesNothing) {
  TRegistry reader(KEY_READ);
  EXPECT_FALSE(reader.OpenKeyReadOnly(kHighScoresKey));
  // The create flag is set, but the access given to the constructor outranks it.
  EXPECT_FALSE(reader.OpenKey(kHighScoresKey, true)) << "read access never creates";
  EXPECT_FALSE(QFileInfo::exists(ProfileDir() + "/Korvel52")) << "not even the folder";

  TRegistry writer;
  ASSERT_TRUE(writer.OpenKey(kHighScoresKey, true));
  writer.CloseKey();
  // Creating HighScores also made the keys above it, and each of them can be opened by itself.
  // CurPlayer, beside it, was never made, so both objects fail to open it.
  EXPECT_TRUE(reader.OpenKeyReadOnly("\\Software\\Korvel52"));
  EXPECT_TRUE(reader.OpenKeyReadOnly("\\Software\\Korvel52\\Quintaro\\HighScores"));
  EXPECT_FALSE(reader.OpenKeyReadOnly(kCurPlayerKey));
  EXPECT_FALSE(writer.OpenKey(kCurPlayerKey, false));
}

TEST_F(Registry, ReadAccessAndAClosedKeyRefuseWrites) {
  // Putting no values still creates the key, so the opening succeeds and only the write is
  // refused.
  Put(kCurPlayerKey, {});
  TRegistry reader(KEY_READ);
  ASSERT_TRUE(reader.OpenKeyReadOnly(kCurPlayerKey));
  try {
    reader.WriteString("Name", "Ann");
    FAIL() << "a read-only object wrote";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Failed to set data for 'Name'");
  }
  TRegistry writer;
  ASSERT_TRUE(writer.OpenKey(kCurPlayerKey, true));
  writer.CloseKey();
  // After CloseKey the object has no key to write to, even though it was made with write access.
  EXPECT_THROW(writer.WriteInteger("Name", 1), ERegistryException);
  // Both refused writes used this name, so finding nothing shows that neither left a trace.
  EXPECT_EQ(Get(kCurPlayerKey, "Name"), std::nullopt);
}

// The writes between opening and closing a key act as one change. Code that keeps a key open for
// writing therefore delays the moment its values can be seen and holds the store against other
// writers.
TEST_F(Registry, WritesBecomeVisibleTogetherWhenTheKeyCloses) {
  TRegistry writer;
  ASSERT_TRUE(writer.OpenKey(kCurPlayerKey, true));
  writer.WriteString("Name", "Ann");
  writer.WriteString("Name2", "Bob");
  EXPECT_FALSE(StoreIsFree()) << "a writer holds the store until its key closes";
  EXPECT_EQ(Get(kCurPlayerKey, "Name"), std::nullopt) << "another reader sees nothing yet";
  writer.CloseKey();
  EXPECT_TRUE(StoreIsFree());
  EXPECT_EQ(Get(kCurPlayerKey, "Name"), (TRegValue{REG_SZ, Sz("Ann")}));
  EXPECT_EQ(Get(kCurPlayerKey, "Name2"), (TRegValue{REG_SZ, Sz("Bob")}));
}

TEST_F(Registry, AFailedWriteKeepsTheWritesBeforeIt) {
  // The hook is asked with the name of each value and makes the write fail by returning true, here
  // for the second value only.
  registry::SetRegistryFaultHook([](const QString& name) { return name == "Name2"; });
  {
    // CloseKey is not called: the object closes its key when it goes out of scope, and must keep
    // the first value even though the second write threw.
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kCurPlayerKey, true));
    registry.WriteString("Name", "Ann");
    try {
      registry.WriteString("Name2", "Bob");
      FAIL() << "the fault did not fire";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), "Failed to set data for 'Name2'");
    }
  }
  EXPECT_EQ(Get(kCurPlayerKey, "Name"), (TRegValue{REG_SZ, Sz("Ann")}));
  EXPECT_EQ(Get(kCurPlayerKey, "Name2"), std::nullopt);
}

// What may stand at the store's place without being ours to change.
struct ForeignFile {
  // Used as the test's name too, so it may hold only letters, digits and underscores.
  const char* what;
  std::function<void(const QString& path)> make;
};
// GoogleTest finds this through the argument's type and uses it to print the parameter; without it
// the struct would appear as raw bytes.
void PrintTo(const ForeignFile& f, std::ostream* os) { *os << f.what; }

void MakeDatabase(const QString& path, const char* sql) {
  // SQLite creates a missing file but not a missing folder, so the path has to exist first.
  QDir().mkpath(QFileInfo(path).path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// The parameter comes from WithParamInterface because Registry already brings the test base class;
// TestWithParam would add a second one.
class RegistryForeignFile : public Registry, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(RegistryForeignFile, IsNeitherOpenedNorChanged) {
  const QString path = RegistryFilePath();
  GetParam().make(path);
  const QByteArray before = FileBytes(path);
  ASSERT_FALSE(before.isEmpty());
  // The names of the files are kept as well, since SQLite may leave a log or journal beside a
  // database it has opened.
  const QStringList filesBefore = QDir(QFileInfo(path).path()).entryList(QDir::Files);

  TRegistry writer;
  // Three ways in are tried: creating a key, opening an existing one for writing, and opening
  // read-only. All must fail and leave the bytes as they were.
  EXPECT_FALSE(writer.OpenKey(kHighScoresKey, true));
  EXPECT_FALSE(writer.OpenKey("\\Software", false));
  TRegistry reader(KEY_READ);
  EXPECT_FALSE(reader.OpenKeyReadOnly(kHighScoresKey));

  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Store, RegistryForeignFile,
    ::testing::Values(ForeignFile{"text", [](const QString& p) { WriteFile(p, "Name=Ann\nHS1Value=300\n"); }},
                      ForeignFile{"sqliteHeaderThenGarbage",
                                  [](const QString& p) {
                                    // The header is 16 bytes with its closing zero, hence the
                                    // explicit length; with 4080 more the file is exactly 4096
                                    // bytes. It starts like a database but holds nothing usable.
                                    WriteFile(p, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5A'));
                                  }},
                      ForeignFile{"anotherProgramsDatabase",
                                  [](const QString& p) {
                                    MakeDatabase(p, "CREATE TABLE notes(t); INSERT INTO notes VALUES('keep me');");
                                  }},
                      ForeignFile{"emptyDatabaseOfAnotherProgram",
                                  [](const QString& p) {
                                    // Making and dropping a table forces SQLite to write the file,
                                    // so it has bytes and an application id but no tables. An
                                    // absence of tables must not be taken for a new store.
                                    MakeDatabase(p, "PRAGMA application_id = 42; CREATE TABLE t(x); DROP TABLE t;");
                                  }},
                      ForeignFile{"ourStoreWithADamagedPage",
                                  [](const QString& p) {
                                    {
                                      TRegistry registry;
                                      ASSERT_TRUE(registry.OpenKey(kHighScoresKey, true));
                                      registry.WriteString("HS1Name", "Ann");
                                      registry.CloseKey();
                                    }
                                    // If the log were still there, SQLite could read newer pages
                                    // from it and never meet the damage done to the main file.
                                    ASSERT_FALSE(QFileInfo::exists(p + "-wal"))
                                        << "the last close folds the log into the file";
                                    QByteArray bytes = FileBytes(p);
                                    // Three pages of 4096 bytes make sure that the replaced range
                                    // lies inside the file.
                                    ASSERT_GE(bytes.size(), 3 * 4096);
                                    // The damage begins 8 bytes into the second page. The first
                                    // page, with the SQLite header and the start of the schema,
                                    // stays intact, so the file still looks like the store until
                                    // its other pages are checked.
                                    bytes.replace(4096 + 8, 200, QByteArray(200, '\xA5'));
                                    WriteFile(p, bytes);
                                  }}),
    [](const auto& info) { return std::string(info.param.what); });

// The store is proved at every opening: a change made between two opens, by
// whatever program, is caught at the next.
TEST_F(Registry, AStoreChangedAfterItWasProvedIsProvedAgain) {
  {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kHighScoresKey, true));
    registry.WriteString("HS1Name", "Ann");
    registry.CloseKey();
    // This opening succeeds on the finished file, so an earlier good answer exists that the later
    // opening must not rely on.
    ASSERT_TRUE(registry.OpenKey(kHighScoresKey, false));
    registry.CloseKey();
  }
  const QString path = RegistryFilePath();
  QByteArray bytes = FileBytes(path);
  // SQLite keeps the text of each CREATE TABLE statement in the file, so the column's declaration
  // can be found as plain bytes. Changing one letter renames the column without moving anything
  // else.
  const qsizetype at = bytes.indexOf("data BLOB");
  ASSERT_GE(at, 0);
  bytes.replace(at, 9, "dbta BLOB");  // the same size, so only the times tell
  WriteFile(path, bytes);

  TRegistry registry;
  EXPECT_FALSE(registry.OpenKey(kHighScoresKey, false));
  EXPECT_EQ(registry.LastFailure(), TRegFailure::Damaged);
  EXPECT_EQ(FileBytes(path), bytes);
}

TEST_F(Registry, AFileInPlaceOfTheFolderMeansNoStore) {
  // A plain file bears the folder's name, so no folder can be made there. Opening answers false
  // instead of throwing, and the file is not replaced.
  WriteFile(ProfileDir() + "/Korvel52", "not a folder");
  TRegistry registry;
  EXPECT_FALSE(registry.OpenKey(kHighScoresKey, true));
  EXPECT_EQ(FileBytes(ProfileDir() + "/Korvel52"), "not a folder");
}

TEST_F(Registry, LooksUpTheProfileEachTimeAKeyOpens) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(kCurPlayerKey, true));
  registry.WriteString("Name", "Ann");
  registry.CloseKey();

  QTemporaryDir other;
  // The same object is used before and after the change, so its next opening has to work out the
  // path again instead of keeping the one from its construction.
  setenv("XDG_CONFIG_HOME", other.path().toLocal8Bit().constData(), 1);
  EXPECT_EQ(RegistryFilePath(), other.path() + "/Korvel52/Quintaro/registry.sqlite3");
  EXPECT_FALSE(registry.OpenKey(kCurPlayerKey, false)) << "a new profile has no keys yet";
  setenv("XDG_CONFIG_HOME", ProfileDir().toLocal8Bit().constData(), 1);
  ASSERT_TRUE(registry.OpenKey(kCurPlayerKey, false));
  // The value is still there, so the failed opening under the other profile did not touch this
  // store.
  EXPECT_EQ(registry.ReadString("Name"), "Ann");
}

}  // namespace

namespace {

// Another program's edit straight into the store's table.
void SetStoredType(const QString& name, const char* typeSql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(RegistryFilePath()).constData(), &db), SQLITE_OK);
  // The type is pasted in as SQL text so that it can be a wide integer, a fraction or a quoted
  // word. The condition names no key, so the value's name must occur only once in the whole table
  // and must not contain a quote.
  const QString sql =
      QStringLiteral("UPDATE reg_values SET type = %1 WHERE name = '%2'").arg(QLatin1String(typeSql), name);
  EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
  // No changed row would mean the name was not found, and the test would go on with an ordinary
  // REG_SZ.
  EXPECT_EQ(sqlite3_changes(db), 1);
  sqlite3_close(db);
}

TEST_F(Registry, TypeCodesBeyondThirtyTwoBitsOrNotNumbersAreForeign) {
  // Cut to 32 bits, 2^32 + 1 and 2^32 + 4 would read as REG_SZ and REG_DWORD.
  const std::vector<std::pair<const char*, const char*>> cases = {{"wide", "4294967297"},
                                                                  {"wideDword", "4294967300"},
                                                                  {"negative", "-4294967295"},
                                                                  {"text", "'REG_SZ'"},
                                                                  {"fraction", "1.5"}};
  // Cut to 32 bits, -4294967295 would also become 1, and 1.5 would be truncated to 1; both are
  // REG_SZ. The values are written as proper strings first, so only the altered type can make the
  // reads below fail.
  std::vector<RawWrite> writes;
  for (const auto& [name, type] : cases) writes.push_back({name, REG_SZ, Sz("x")});
  Put(kHighScoresKey, writes);
  for (const auto& [name, type] : cases) SetStoredType(name, type);

  TRegistry registry(KEY_READ);
  ASSERT_TRUE(registry.OpenKeyReadOnly(kHighScoresKey));
  for (const auto& [name, type] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(registry.GetDataType(name), rdUnknown);
    EXPECT_THROW(registry.ReadString(name), ERegistryException);
  }
  // The type field therefore has to be wider than the 32 bits of a real type code.
  EXPECT_EQ(registry.ReadRaw("wide")->Type, 4294967297LL) << "kept as stored, not cut";
}

TEST_F(Registry, WithoutHomeTheStoreGoesToTheAccountsHomeFolder) {
  const QByteArray home = qgetenv("HOME");
  unsetenv("HOME");
  // Both variables are removed, so that only the account database can supply the folder.
  unsetenv("XDG_CONFIG_HOME");
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  // The expected path is built before RegistryFilePath runs, because getpwuid returns shared
  // storage that a later call may overwrite.
  const QString expected =
      QDir::cleanPath(QFile::decodeName(account->pw_dir) + "/.config/Korvel52/Quintaro/registry.sqlite3");
  const QString path = RegistryFilePath();
  // An empty HOME must count as missing; taken literally, it would put the store directly below
  // the root folder.
  setenv("HOME", "", 1);
  const QString withEmptyHome = RegistryFilePath();
  qputenv("HOME", home);
  setenv("XDG_CONFIG_HOME", ProfileDir().toLocal8Bit().constData(), 1);
  EXPECT_EQ(path, expected);
  EXPECT_EQ(withEmptyHome, expected);
  // Joining a home folder of "/" with "/.config" would give a double slash at the start, so the
  // path has to be cleaned.
  EXPECT_FALSE(path.startsWith("//"));
}

}  // namespace
