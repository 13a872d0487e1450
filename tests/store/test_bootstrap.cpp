/*
 * Runs EnsureStoreDefaults against fresh, filled, wrongly typed, damaged and failing stores, and
 * compares what the keys hold afterwards. The tests write raw values with Put, run a start, and
 * read back with Dump or Get, which keep the type and the bytes. ReadStringValue and
 * ReadIntegerValue show the same values as the typed readers give them. Each start goes through
 * Show, so an unexpected message fails the test at its end.
 */
#include "StoreTest.h"
#include "store/Bootstrap.h"
#include "store/Layout.h"
#include "store/TypedReads.h"

using namespace registry;

namespace {

class Bootstrap : public StoreTest {};

// A registry string is UTF-16 with its terminator, so an empty one is two zero bytes, not an empty
// array. The comparisons are on raw bytes and would tell the two apart.
const TRegValue kEmptyString{REG_SZ, QByteArray(2, '\0')};
const TRegValue kZero{REG_DWORD, QByteArray(4, '\0')};

KeyDump DefaultHighScores() {
  KeyDump expected;
  for (int row = 1; row <= kHighScoreRows; ++row) {
    expected[HSName(row)] = kEmptyString;
    expected[HSValue(row)] = kZero;
    expected[HSDate(row)] = kEmptyString;
  }
  return expected;
}

TEST_F(Bootstrap, GivesAFreshProfileTypedDefaults) {
  Show(EnsureStoreDefaults());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Dump(kCurPlayerKey), (KeyDump{{"Name", kEmptyString}, {"Name2", kEmptyString}}));
  EXPECT_EQ(Dump(kHighScoresKey), DefaultHighScores());
}

TEST_F(Bootstrap, ASecondStartChangesNothing) {
  Show(EnsureStoreDefaults());
  // These values differ from the defaults but have types the store accepts, REG_EXPAND_SZ among
  // them, and "Other" is no part of the layout. A start that rewrote accepted values or cleared
  // the key would change one of the dumps taken below.
  Put(kCurPlayerKey, {{"Name", REG_EXPAND_SZ, Sz("%USERNAME% plays")}, {"Name2", REG_SZ, Sz("Bob")}});
  Put(kHighScoresKey, {{"HS1Name", REG_SZ, Sz("Ann")},
                       {"HS1Value", REG_DWORD, Dword(-1)},
                       {"HS1Date", REG_EXPAND_SZ, Sz("%DATE%")},
                       {"Other", REG_BINARY, QByteArray("\1\2\3", 3)}});
  const KeyDump players = Dump(kCurPlayerKey);
  const KeyDump scores = Dump(kHighScoresKey);

  Show(EnsureStoreDefaults());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Dump(kCurPlayerKey), players);
  EXPECT_EQ(Dump(kHighScoresKey), scores);

  TRegistry registry(KEY_READ);
  ASSERT_TRUE(registry.OpenKeyReadOnly(kCurPlayerKey));
  EXPECT_EQ(ReadStringValue(registry, "Name"), "%USERNAME% plays") << "read as stored, nothing expanded";
}

struct ForeignValue {
  const char* what;
  QString key;
  RawWrite value;
};
void PrintTo(const ForeignValue& f, std::ostream* os) { *os << f.what; }

class BootstrapForeignValue : public Bootstrap, public ::testing::WithParamInterface<ForeignValue> {};

TEST_P(BootstrapForeignValue, ReadsAsTheDefaultAndIsReplacedAtTheNextStart) {
  const ForeignValue& c = GetParam();
  Show(EnsureStoreDefaults());
  Put(c.key, {c.value});
  // The name decides which default is due: HS7Value is a number, while Name, HS2Name and HS1Date
  // are strings.
  const bool isString = !c.value.name.endsWith("Value");
  {
    // This reader goes out of scope before the next start, which has to replace the value.
    TRegistry registry(KEY_READ);
    ASSERT_TRUE(registry.OpenKeyReadOnly(c.key));
    if (isString) EXPECT_EQ(ReadStringValue(registry, c.value.name), "");
    else EXPECT_EQ(ReadIntegerValue(registry, c.value.name), 0);
  }
  Show(EnsureStoreDefaults());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Get(c.key, c.value.name), isString ? kEmptyString : kZero);
}

// The wrong values still carry plausible content, so a reader that ignored type or size would give
// itself away. The three scores with a wrong width or byte order all spell 300 (0x012C), and the
// string says 250, yet each must read as 0. REG_DWORD alone is not enough: two bytes are refused
// as well.
INSTANTIATE_TEST_SUITE_P(
    Store, BootstrapForeignValue,
    ::testing::Values(
        ForeignValue{"scoreAsString", kHighScoresKey, {"HS7Value", REG_SZ, Sz("250")}},
        ForeignValue{"nameAsDword", kCurPlayerKey, {"Name", REG_DWORD, Dword(5)}},
        ForeignValue{"scoreAs64Bits", kHighScoresKey, {"HS3Value", REG_QWORD, QByteArray("\x2C\1\0\0\0\0\0\0", 8)}},
        ForeignValue{"scoreBigEndian", kHighScoresKey, {"HS4Value", REG_DWORD_BIG_ENDIAN, QByteArray("\0\0\1\x2C", 4)}},
        ForeignValue{"scoreDwordTooShort", kHighScoresKey, {"HS5Value", REG_DWORD, QByteArray("\x2C\1", 2)}},
        ForeignValue{"nameAsBinary", kHighScoresKey, {"HS2Name", REG_BINARY, Sz("Ann")}},
        ForeignValue{"dateAsMultiString", kHighScoresKey, {"HS1Date", REG_MULTI_SZ, Sz("05 Mar") + Sz("")}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Bootstrap, KeysThatCannotBeOpenedAreReportedAndStartUpGoesOn) {
  WriteFile(RegistryFilePath(), "damaged");
  RecordBoxes();
  Show(EnsureStoreDefaults());
  // One box for each key shows that the failure on the first did not keep the start from trying
  // the second.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Error Creating Registry Value:\rQuintaro - Current User");
  EXPECT_EQ(boxes[1].text, "Error Creating Registry Value:\rQuintaro - High Scores");
  EXPECT_EQ(FileBytes(RegistryFilePath()), "damaged");
}

struct BootstrapFault {
  const char* what;
  QString failingValue;
  // Dump gives an empty map both for a missing key and for one without values, so this tells the
  // two apart.
  bool highScoresKeyMade;
  KeyDump players;  // what the keys hold afterwards
  KeyDump scores;
};
void PrintTo(const BootstrapFault& f, std::ostream* os) { *os << f.what; }

class BootstrapRegistryError : public Bootstrap, public ::testing::WithParamInterface<BootstrapFault> {};

TEST_P(BootstrapRegistryError, KeepsWhatWasWrittenAndSkipsTheRest) {
  const BootstrapFault& c = GetParam();
  // Only the write of this one value fails. The values before it stay in the store, since nothing
  // is rolled back, and those after it are never tried.
  registry::SetRegistryFaultHook([&](const QString& name) { return name == c.failingValue; });
  RecordBoxes();
  Show(EnsureStoreDefaults());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Could not set up the game's registry settings:\r\nFailed to set data for '" + c.failingValue + "'");
  EXPECT_TRUE(boxes[0].storeFree) << "the message waits for the store to be released";
  EXPECT_EQ(Dump(kCurPlayerKey), c.players);
  EXPECT_EQ(Dump(kHighScoresKey), c.scores);
  TRegistry reader(KEY_READ);
  EXPECT_EQ(reader.OpenKeyReadOnly(kHighScoresKey), c.highScoresKeyMade);
}

// Follows the writing order up to the failing value. For HS6Value that is five full rows and
// HS6Name, 5 * 3 + 1 = 16 values.
KeyDump DefaultsBefore(const QString& failingValue) {
  KeyDump dump;
  for (const QString& name : HighScoreValueNames()) {
    if (name == failingValue) break;
    dump[name] = name.endsWith("Value") ? kZero : kEmptyString;
  }
  return dump;
}

INSTANTIATE_TEST_SUITE_P(
    Store, BootstrapRegistryError,
    ::testing::Values(BootstrapFault{"atName2", "Name2", false, {{"Name", kEmptyString}}, {}},
                      BootstrapFault{
                          "atHS1Name", "HS1Name", true, {{"Name", kEmptyString}, {"Name2", kEmptyString}}, {}},
                      BootstrapFault{"atHS6Value",
                                     "HS6Value",
                                     true,
                                     {{"Name", kEmptyString}, {"Name2", kEmptyString}},
                                     DefaultsBefore("HS6Value")}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
