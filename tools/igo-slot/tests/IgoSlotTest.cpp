/*
 * Drives the igo-slot commands show, sgf and import and compares their exit status, output and
 * error text with what is expected. A typical test puts a file in the data folder, built byte by
 * byte, by the game's own save code or by an import, and passes its path to IgoSlot::Main through
 * RunTool or RunImport, which hand back the captured result as an Outcome. The fixtures empty that
 * folder before each test, since the same slot names are used again. Two tests also go through the
 * shell: one starts the built program, the other lets GNU Go load an exported game.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "FileFixtures.h"
#include "GameKifuData.h"
#include "Global.h"
#include "GtpCoordinate.h"
#include "IgoSlot.h"
#include "MBridge.h"
#include "SlotDigest.h"
#include "SlotFileLimit.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

namespace fs = std::filesystem;
using slot_test::Bytes;
using slot_test::Concat;
using slot_test::Hex;
using slot_test::Le16;
using slot_test::Le32;
using slot_test::Le32s;
using slot_test::Zeros;

namespace {

// The result of one call. The tests expect status 0 for success, 1 for a file that is refused and
// 2 for wrong usage. The two streams are kept apart so that a refusal can be shown to print
// nothing on the first.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool inside the test process with string streams in place of the standard ones. The
// path is one argument, so no shell quoting is involved.
Outcome RunTool(const std::string& command, const fs::path& file) {
    std::ostringstream out, err;
    int status = IgoSlot::Main({command, file.string()}, out, err);
    return {status, out.str(), err.str()};
}

// Takes the record by value, so the caller's bytes stay unsealed. Sealing keeps the size, so the
// record must already have room for the digest.
Bytes Sealed(Bytes record) {
    SlotDigest::Seal(record);
    return record;
}

// Builds one entry of 14 bytes: four 16-bit values, then 6 bytes of zeros. Colour 1 is White and 2
// is Black, x and y count from 0 at the upper left, and -1, -1 is a pass. The head entry has the
// same layout, with the count of moves as its number.
Bytes Move(std::int16_t number, std::int16_t colour, std::int16_t x, std::int16_t y) {
    return Concat({Le16(number), Le16(colour), Le16(x), Le16(y), Le32(0), Le16(0)});
}

// A 19-line handicap game against the computer at level 7, written out from the record layout:
// two black stones in the start position, then White D16 and a black pass.
Bytes HandWrittenHandicapGame(const Bytes& title, std::int32_t titleUnits) {
    // The index is x + 19 * y with y counted from the top row, so D4 is x 3, y 19 - 4 = 15, index
    // 288.
    Bytes board = Zeros(361);
    board[3 + 19 * 15] = 2;  // D4
    board[15 + 19 * 3] = 2;  // Q16
    // The parts add up to 10 + 24 + 16 + 361 + 36 + 42 + 200 = 689 bytes. Both text lengths leave
    // out the zero byte that follows the text, kifuSize 3 counts the head entry and two moves, and
    // a komi of 5 means 0.5. Sealing comes last because a later change to the bytes would break
    // the digest.
    return Sealed(Concat({
        Le32(titleUnits), title, Hex("00"),                          // name
        Le32(19), Hex("323032342D30352D30312031323A33343A3536 00"),  // date 2024-05-01 12:34:56
        Le32s({0, 0, 4, 3}),                                         // character, toryo, SS_ST_PLAY, kifuSize
        board,                                                       // byIniBoard
        Le32s({0, 256, 2, 19, 7, 5, 2, 4, 1800}),                    // playset
        Move(2, 0, 0, 0), Move(1, 1, 3, 3), Move(2, 2, -1, -1),      // head, White D16, Black passes
        Zeros(200),                                                  // checkSum
    }));
}

const Bytes kAsciiTitle = Hex("4B61 5D 5C 6F");  // "Ka]\o": both SGF escapes

// Clears the folder first, so that a slot left by an earlier test is neither read by mistake nor
// in the way of an import.
class IgoSlotTest : public ::testing::Test {
  protected:
    void SetUp() override { slot_test::ClearDataFolder(); }
};

TEST_F(IgoSlotTest, ShowPrintsTheSettingsWrittenByTheGame) {
    // Ties the tool's reading of slot 108 to the bytes AutoSaveSysProc writes. No setting is
    // assigned first, so the values below are those Global holds on entry; a test that changes
    // them in the same process has to put them back.
    ASSERT_TRUE(Global::AutoSaveSysProc());
    Outcome o = RunTool("show", slot_test::SlotPath(108));
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out,
              "slot: 108 (settings, 238 bytes)\n"
              "digest: matches\n"
              "s_bEffect: true (effect sounds on)\n"
              "s_nLastStone: 2 (LASTMOVE_RECT)\n"
              "s_bJoseki: false (joseki marks hidden)\n"
              "s_nZoomMode: 0 (ZOOM_NONE)\n"
              "s_nControlMode: 2 (CONTROL_MANUAL)\n"
              "s_nGameType: 0 (COM_MAN, against the computer)\n"
              "s_nHumanID: 0 (SENTE_MAN, the human takes Black)\n"
              "s_nLevel: 7 (二段)\n"
              "s_nBoardID: 2 (19 lines)\n"
              "s_nHandiID: 0 (no handicap)\n"
              "s_nKomiID: 13 (komi 6.5)\n");
}

// Stones are listed row by row from the top, so Q16 (y 3) comes before D4 (y 15). The head entry
// is not listed as a move, only its count is shown.
TEST_F(IgoSlotTest, ShowPrintsAHandWrittenGameRecord) {
    slot_test::WriteFile(slot_test::SlotPath(4), HandWrittenHandicapGame(kAsciiTitle, 5));
    Outcome o = RunTool("show", slot_test::SlotPath(4));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "slot: 4 (game record, 689 bytes)\n"
              "digest: matches\n"
              "title: Ka]\\o\n"
              "date: 2024-05-01 12:34:56\n"
              "status: 4 (SS_ST_PLAY, in play)\n"
              "resigned: no\n"
              "character: 0\n"
              "black: human\n"
              "white: computer (二段)\n"
              "board size: 19\n"
              "handicap: 2\n"
              "komi: 0.5\n"
              "level: 7 (二段)\n"
              "rule: 2 (SS_RULE_JAPAN)\n"
              "start position: 2 stones\n"
              "  B Q16\n"
              "  B D4\n"
              "moves: 2 (head entry counts 2)\n"
              "  1 W D16\n"
              "  2 B pass\n");
}

TEST_F(IgoSlotTest, TheKeptGameInSlot109ReadsAsAGameRecord) {
    slot_test::WriteFile(slot_test::SlotPath(109), HandWrittenHandicapGame(kAsciiTitle, 5));
    // Slot 109 lies outside 0 to 99 but has the same layout, so both reading commands must accept
    // it, while import refuses it as a target.
    for (const char* command : {"show", "sgf"}) {
        Outcome o = RunTool(command, slot_test::SlotPath(109));
        EXPECT_EQ(o.status, 0) << command << ": " << o.err;
    }
    EXPECT_TRUE(
        RunTool("show", slot_test::SlotPath(109)).out.starts_with("slot: 109 (game record, 689 bytes)\n"));
}

TEST_F(IgoSlotTest, ShowReadsARecordSavedThroughTheSlots) {
    GameKifuData k;
    k.SetName("プレイヤー1対プレイヤー2");
    k.SetDate("2023-12-31 23:59:59");
    // The order is Black, White, handicap, lines, level, komi in tenths and rule, then two values
    // the output does not show. A player value of 0 is a human, where 256 was the computer.
    k.playset.importData(std::array<std::int32_t, 9>{0, 0, 0, 9, 7, 65, 2, 4, 1800});
    // The size includes the head entry, so 1 is a game without moves and show prints 0.
    k.kifuSize = 1;
    Bytes bytes = k.GetBytes();
    ASSERT_TRUE(Swtich_SaveData::GetSlot(0, true).Write(bytes));
    Outcome o = RunTool("show", slot_test::SlotPath(0));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("title: プレイヤー1対プレイヤー2\n"), std::string::npos);
    EXPECT_NE(o.out.find("black: human\nwhite: human\nboard size: 9\n"), std::string::npos);
    EXPECT_NE(o.out.find("moves: 0 (head entry counts 0)\n"), std::string::npos);
}

TEST_F(IgoSlotTest, SgfOfAHandicapGame) {
    slot_test::WriteFile(slot_test::SlotPath(5), HandWrittenHandicapGame(kAsciiTitle, 5));
    Outcome o = RunTool("sgf", slot_test::SlotPath(5));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "(;GM[1]FF[4]CA[UTF-8]AP[igo-slot:1]SZ[19]KM[0.5]HA[2]AB[pd][dp]PB[human]PW[computer (二段)]"
              "DT[2024-05-01]RU[Japanese]GN[Ka\\]\\\\o]\n;W[dd];B[])\n");
}

// A null gtp means that no name is expected, because the point is off the board or is a pass.
struct Coordinate {
    std::int32_t x, y, size;
    const char* gtp;
};

class GtpCoordinateTest : public ::testing::TestWithParam<Coordinate> {};

TEST_P(GtpCoordinateTest, NamesThePointFromTheLowerLeftWithoutI) {
    const Coordinate c = GetParam();
    std::optional<std::string> name = IgoSlot::GtpCoordinate(c.x, c.y, c.size);
    // The null case needs its own branch: comparing a string with a null char pointer is undefined
    // behaviour.
    if (c.gtp == nullptr)
        EXPECT_EQ(name, std::nullopt);
    else
        EXPECT_EQ(name, c.gtp);
}

// The row number is size - y, so y 15 on 19 lines gives 4, and the letter after H is J, so x 8 is
// J and x 18 is T. The null cases are a column equal to the size, the pass and a row equal to the
// size, each just outside the range 0 to size - 1.
INSTANTIATE_TEST_SUITE_P(Points, GtpCoordinateTest,
                         ::testing::Values(Coordinate{0, 18, 19, "A1"}, Coordinate{3, 15, 19, "D4"},
                                           Coordinate{7, 0, 19, "H19"}, Coordinate{8, 0, 19, "J19"},
                                           Coordinate{18, 0, 19, "T19"}, Coordinate{0, 0, 9, "A9"},
                                           Coordinate{12, 12, 13, "N1"}, Coordinate{9, 0, 9, nullptr},
                                           Coordinate{-1, -1, 19, nullptr}, Coordinate{0, 19, 19, nullptr}));

// One refused file. The fileName matters as much as the contents, since the tool takes the slot
// number from it, and reason is compared in full.
struct BadFile {
    const char* label;
    const char* command;
    const char* fileName;
    Bytes contents;
    const char* reason;
};

class IgoSlotBadFileTest : public ::testing::TestWithParam<BadFile> {
  protected:
    void SetUp() override { slot_test::ClearDataFolder(); }
};

// Flips a single bit in a copy of the file. The offset must be below the file's size.
Bytes Damaged(Bytes file, std::size_t at) {
    file[at] ^= 0x20;
    return file;
}

// The empty output shows that nothing was printed before the refusal, and the exact error text
// rules out a second line.
TEST_P(IgoSlotBadFileTest, OneLineNamingTheFileAndReasonThenStatusOne) {
    const BadFile& c = GetParam();
    const fs::path path = slot_test::DataFolder() / c.fileName;
    slot_test::WriteFile(path, c.contents);
    Outcome o = RunTool(c.command, path);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "igo-slot: " + path.string() + ": " + c.reason + "\n");
}

// Defined after kAsciiTitle because it reads it, and globals of one source file are initialised in
// order of definition.
const Bytes kGame = HandWrittenHandicapGame(kAsciiTitle, 5);

// Byte 100 falls in the board, which starts at byte 50, and the last byte falls in the checkSum.
// The cases sealed after they were made wrong pass the digest check, so other checks must catch
// them: a title length of 2000000000 in a file of 304 bytes, or settings one byte short of 238.
INSTANTIATE_TEST_SUITE_P(
    Files, IgoSlotBadFileTest,
    ::testing::Values(
        BadFile{"DamagedByte", "show", "Slot_1.dat", Damaged(kGame, 100),
                "digest does not match: the file is damaged or was not written by the game"},
        BadFile{"DamagedDigest", "sgf", "Slot_1.dat", Damaged(kGame, kGame.size() - 1),
                "digest does not match: the file is damaged or was not written by the game"},
        BadFile{"Truncated", "show", "Slot_1.dat", Bytes(kGame.begin(), kGame.end() - 30),
                "digest does not match: the file is damaged or was not written by the game"},
        BadFile{"TooShort", "show", "Slot_1.dat", Hex("0102"), "too short to be a save slot (2 bytes)"},
        BadFile{"ForeignName", "show", "notes.txt", kGame,
                "not a save slot (the game names them Slot_0.dat to Slot_99.dat, Slot_108.dat, "
                "Slot_109.dat and Slot_600.dat on)"},
        BadFile{"UnusedSlotNumber", "show", "Slot_100.dat", kGame,
                "not a save slot (the game names them Slot_0.dat to Slot_99.dat, Slot_108.dat, "
                "Slot_109.dat and Slot_600.dat on)"},
        BadFile{"ImpossibleCountWithValidDigest", "show", "Slot_1.dat",
                Sealed(Concat({Le32(2000000000), Zeros(300)})),
                "the record does not fit the file: it is truncated or holds impossible counts"},
        BadFile{"SettingsHaveNoSgf", "sgf", "Slot_108.dat", Sealed(Zeros(238)),
                "holds no game record (only slots 0 to 99 do)"},
        BadFile{"SettingsTooShort", "show", "Slot_108.dat", Sealed(Zeros(237)),
                "the record does not fit the file: it is truncated or holds impossible counts"}),
    [](const auto& info) { return std::string(info.param.label); });

// Builds the whole error line. The limit must be the one for the slot named by the path, since the
// message quotes it.
std::string CannotBeRead(const fs::path& path, std::size_t limit) {
    return "igo-slot: " + path.string() + ": cannot be read (missing, not a regular file, or over " +
           std::to_string(limit) + " bytes, the most this slot holds)\n";
}

// A missing file, and one whose read fails (a folder in its place), are refused alike.
TEST_F(IgoSlotTest, MissingOrUnreadableFileCannotBeRead) {
    fs::create_directories(slot_test::SlotPath(78) / "in-the-way");
    for (const fs::path& path : {slot_test::SlotPath(77), slot_test::SlotPath(78)}) {
        SCOPED_TRACE(path);
        Outcome o = RunTool("show", path);
        EXPECT_EQ(o.status, 1);
        // The limit of slot 77 is used for both paths, which needs slots 77 and 78 to have the
        // same one.
        EXPECT_EQ(o.err, CannotBeRead(path, SlotFileLimit::MaxBytes(77)));
    }
}

// Whatever the named file is, the tool ends promptly: it reads a regular file (through a link too)
// up to the most the slot holds, and refuses anything else.
struct PlacedFile {
    const char* name;
    int slot;
    // Creates the thing under test at file, whose name carries the slot number. The second path
    // lies in a subfolder and is there for a link to point to.
    std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
    int status;
};

// GoogleTest finds this through argument-dependent lookup and prints the case by name instead of
// dumping the bytes of the struct.
void PrintTo(const PlacedFile& c, std::ostream* out) {
    *out << c.name;
}

class IgoSlotPlacedFileTest : public ::testing::TestWithParam<PlacedFile> {
  protected:
    void SetUp() override { slot_test::ClearDataFolder(); }
};

TEST_P(IgoSlotPlacedFileTest, ReadsOnlyRegularFilesASlotCanHold) {
    const PlacedFile& c = GetParam();
    const fs::path path = slot_test::SlotPath(c.slot);
    fs::create_directories(slot_test::DataFolder() / "elsewhere");
    c.make(path, slot_test::DataFolder() / "elsewhere" / "Slot_0.dat");
    // The child's result comes back as one string, so status and error text are joined with a
    // space. A tool that hangs or dies gives no value, which fails this case without stopping the
    // test run.
    const std::optional<std::string> outcome = file_test::RunInChild([&path] {
        const Outcome o = RunTool("show", path);
        return std::to_string(o.status) + " " + o.err;
    });
    ASSERT_TRUE(outcome.has_value()) << "the tool blocked or crashed";
    // A success must leave the error text empty. A refusal quotes the limit of this very slot,
    // which is smaller for settings than for a game record.
    const std::string refusal = c.status == 0 ? "" : CannotBeRead(path, SlotFileLimit::MaxBytes(c.slot));
    EXPECT_EQ(*outcome, std::to_string(c.status) + " " + refusal);
}

// The size is captured by value because the returned function runs long after this call has ended.
// The bytes are sealed, so a refusal cannot come from the digest.
std::function<void(const fs::path&, const fs::path&)> SealedSettings(std::size_t size) {
    return [size](const fs::path& file, const fs::path&) { slot_test::WriteFile(file, Sealed(Zeros(size))); };
}

// Settings of 238 bytes pass and 239 do not, which fixes the limit of slot 108 from both sides.
// The sparse file claims 2^30 bytes without filling the disk. Opening a fifo for plain reading
// waits for a writer, and /dev/zero has no end, so a tool that just opened and read to the end
// would not return from either.
INSTANTIATE_TEST_SUITE_P(
    Kinds, IgoSlotPlacedFileTest,
    ::testing::Values(
        PlacedFile{"SettingsOfTheirSize", 108, SealedSettings(238), 0},
        PlacedFile{"SettingsOneByteOver", 108, SealedSettings(239), 1},
        PlacedFile{"LinkToASlotElsewhere", 108,
                   [](auto& f, auto& elsewhere) {
                       // The target is called Slot_0.dat but holds settings, so the slot number
                       // has to come from the name of the link, not from the file it leads to.
                       slot_test::WriteFile(elsewhere, Sealed(Zeros(238)));
                       file_test::MakeLink(f, elsewhere);
                   },
                   0},
        PlacedFile{"SparseGibibyte", 0, [](auto& f, auto&) { file_test::MakeSparseFile(f, 1ull << 30); }, 1},
        PlacedFile{"Fifo", 0, [](auto& f, auto&) { file_test::MakeFifo(f); }, 1},
        PlacedFile{"LinkToDevZero", 108, [](auto& f, auto&) { file_test::MakeLink(f, "/dev/zero"); }, 1}),
    [](const ::testing::TestParamInfo<PlacedFile>& info) { return std::string(info.param.name); });

TEST_F(IgoSlotTest, SgfRefusesAMoveOffTheBoard) {
    Bytes game = HandWrittenHandicapGame(kAsciiTitle, 5);
    // Walks the layout: title length and title, date length and date, four values, board, playset,
    // head entry, then the number and colour of the first move. The sum is 465, the low byte of
    // that move's x. Writing 19 there puts it one past the last column, 18.
    const std::size_t secondMoveX = 4 + 6 + 4 + 20 + 16 + 361 + 36 + 14 + 4;
    game[secondMoveX] = 19;
    // Sealed again after the edit, or the digest check would refuse the file before the move is
    // looked at.
    slot_test::WriteFile(slot_test::SlotPath(6), Sealed(Bytes(game.begin(), game.end())));
    Outcome o = RunTool("sgf", slot_test::SlotPath(6));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "igo-slot: " + slot_test::SlotPath(6).string() + ": move 1 lies off the board\n");
    // The same file is still readable with show, which marks the move and prints its raw values,
    // while sgf gives up on it.
    EXPECT_NE(RunTool("show", slot_test::SlotPath(6)).out.find("  1 W off the board (x 19, y 3)\n"),
              std::string::npos);
}

// Status 2 keeps wrong usage apart from a refused file, and an empty argument list counts as wrong
// usage.
TEST_F(IgoSlotTest, UnknownCommandIsAUsageError) {
    std::ostringstream out, err;
    EXPECT_EQ(IgoSlot::Main({"dump", "x"}, out, err), 2);
    EXPECT_EQ(IgoSlot::Main({}, out, err), 2);
}

TEST_F(IgoSlotTest, TheProgramExitsWithStatusOneOnADamagedFile) {
    // Byte 3 is the top byte of the title length, so the flipped bit turns 5 into 536870917. The
    // program has to end with a message, not try to read that much.
    slot_test::WriteFile(slot_test::SlotPath(2), Damaged(kGame, 3));
    const fs::path err = slot_test::DataFolder() / "err.txt";
    const std::string command = std::string(IGO_SLOT_BINARY) + " show '" + slot_test::SlotPath(2).string() +
                                "' >/dev/null 2>'" + err.string() + "'";
    // std::system gives a wait status, not the exit code. WEXITSTATUS has a meaning only once
    // WIFEXITED holds, hence the ASSERT before it.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    std::string line, extra;
    std::getline(in, line);
    EXPECT_NE(line.find(slot_test::SlotPath(2).string()), std::string::npos);
    // A second line that can be read would mean more than the one message.
    EXPECT_FALSE(std::getline(in, extra));
}

// ---- import -----------------------------------------------------------------------------------

const std::string kGnuGoGame = "../../storage/sgf/tests/fixtures/gnugo-9x9-handicap3.sgf";

// Puts import in front of the arguments as they are, so that a test can add an option or pass the
// wrong number of paths.
Outcome RunImport(const std::vector<std::string>& args) {
    std::vector<std::string> command{"import"};
    command.insert(command.end(), args.begin(), args.end());
    std::ostringstream out, err;
    int status = IgoSlot::Main(command, out, err);
    return {status, out.str(), err.str()};
}

// Binary mode keeps the text byte for byte. The stream is a temporary, so the file is flushed and
// closed before the path is returned.
fs::path WriteSgfFile(const std::string& name, const std::string& text) {
    const fs::path path = slot_test::DataFolder() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The slot written is one the game's own storage reads: sealed, a two-player game in replay.
TEST_F(IgoSlotTest, ImportWritesARecordSlotTheGameReads) {
    // The game file is given by a relative path, so the test must run from the directory that path
    // starts in.
    Outcome o = RunImport({kGnuGoGame, slot_test::SlotPath(12).string()});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, slot_test::SlotPath(12).string() + ": 35 moves on 9 lines\n");
    const std::optional<std::vector<std::uint8_t>> bytes = Swtich_SaveData::GetSlot(12, true).ReadBytes(true);
    ASSERT_TRUE(bytes);
    GameKifuData record;
    record.Load(*bytes);
    // Loaded text keeps its closing zero byte: the name is compared with one added, and a date of
    // 19 characters has size 20.
    EXPECT_EQ(record.name, std::string("プレイヤー1対プレイヤー2") + '\0');
    EXPECT_EQ(record.date.size(), 20u);
    EXPECT_EQ(record.gameStatus, MBridge::SS_ST_REPLAY);
    EXPECT_EQ(record.playset.nBlackPlayer, MBridge::SS_MAN);
    EXPECT_EQ(record.playset.nWhitePlayer, MBridge::SS_MAN);
    EXPECT_EQ(record.playset.nHandicap, 3);
    // The 35 moves and the head entry.
    EXPECT_EQ(record.kifuSize, 36);
    Outcome sgf = RunTool("sgf", slot_test::SlotPath(12));
    ASSERT_EQ(sgf.status, 0) << sgf.err;
    // GNU Go counted the same: RE[B+36.5] in its file.
    EXPECT_NE(sgf.out.find("RE[B+36.5]"), std::string::npos) << sgf.out;
}

TEST_F(IgoSlotTest, ImportKeepsAnExistingSlotUnlessForced) {
    const fs::path slot = slot_test::SlotPath(13);
    // This game exports without an RE property and the imported one with it, so looking for RE[
    // tells which of the two the slot holds after each attempt.
    slot_test::WriteFile(slot, kGame);
    Outcome kept = RunImport({kGnuGoGame, slot.string()});
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.err, "igo-slot: " + slot.string() + ": exists already (--force replaces it)\n");
    EXPECT_EQ(RunTool("sgf", slot).out.find("RE["), std::string::npos);

    Outcome forced = RunImport({"--force", kGnuGoGame, slot.string()});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(RunTool("sgf", slot).out.find("RE[B+36.5]"), std::string::npos);
    // Nothing but the slot is left in the folder.
    for (const auto& entry : fs::directory_iterator(slot_test::DataFolder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
}

struct RefusedImport {
    const char* label;
    std::string sgf;  // the SGF text, or "" for a file that does not exist
    std::string slotName;
    std::string reasonEnd;  // the end of the one line on stderr
};

class IgoSlotRefusedImportTest : public ::testing::TestWithParam<RefusedImport> {
  protected:
    void SetUp() override { slot_test::ClearDataFolder(); }
};

TEST_P(IgoSlotRefusedImportTest, OneLineAndNoSlotWritten) {
    const RefusedImport& c = GetParam();
    // The folder was just cleared and missing.sgf is not written, so an empty text gives a path
    // where no file exists.
    const fs::path sgf =
        c.sgf.empty() ? slot_test::DataFolder() / "missing.sgf" : WriteSgfFile("game.sgf", c.sgf);
    const fs::path slot = slot_test::DataFolder() / c.slotName;
    Outcome o = RunImport({sgf.string(), slot.string()});
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.ends_with(c.reasonEnd + "\n")) << o.err;
    // Only the end of the message is compared, so counting the line breaks is what proves that it
    // is a single line.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(slot));
}

// In IllegalMove, White plays on ee, where Black has just put a stone. The cases with the text
// (;SZ[9]) must fail because of the slot name: 108 holds settings, 109 can be read but not
// imported into, and game.dat is no slot at all.
INSTANTIATE_TEST_SUITE_P(
    Files, IgoSlotRefusedImportTest,
    ::testing::Values(RefusedImport{"IllegalMove", "(;SZ[9];B[ee];W[ee])", "Slot_1.dat",
                                    "move 2 is against the rules"},
                      RefusedImport{"OtherBoardSize", "(;SZ[11];B[ee])", "Slot_1.dat", "a board of 11 lines"},
                      RefusedImport{"NotSgf", "GNU Go", "Slot_1.dat", "no game tree"},
                      RefusedImport{"MissingFile", "", "Slot_1.dat",
                                    "not a regular file of at most 4 MiB that can be read"},
                      RefusedImport{"SettingsSlot", "(;SZ[9])", "Slot_108.dat",
                                    "holds no game record (only slots 0 to 99 do)"},
                      RefusedImport{"KeptGameSlot", "(;SZ[9])", "Slot_109.dat",
                                    "holds no game record (only slots 0 to 99 do)"},
                      RefusedImport{"ForeignName", "(;SZ[9])", "game.dat", "Slot_600.dat on)"}),
    [](const auto& info) { return std::string(info.param.label); });

// One path or three are both wrong usage, status 2, and no file is reported.
TEST_F(IgoSlotTest, ImportTakesTwoPaths) {
    EXPECT_EQ(RunImport({kGnuGoGame}).status, 2);
    EXPECT_EQ(RunImport({kGnuGoGame, "Slot_1.dat", "Slot_2.dat"}).status, 2);
}

// Returns the first of the usual install paths that exists, or nothing, in which case the caller
// skips its test instead of failing.
std::optional<std::string> GnuGo() {
    for (const char* candidate : {"/usr/games/gnugo", "/usr/bin/gnugo"})
        if (fs::exists(candidate)) return candidate;
    return std::nullopt;
}

// GNU Go must load what we write: it replays the record and prints the position it reached.
TEST_F(IgoSlotTest, GnuGoLoadsTheSgf) {
    std::optional<std::string> gnugo = GnuGo();
    if (!gnugo) GTEST_SKIP() << "GNU Go is not installed";
    slot_test::WriteFile(slot_test::SlotPath(7), HandWrittenHandicapGame(kAsciiTitle, 5));
    Outcome o = RunTool("sgf", slot_test::SlotPath(7));
    ASSERT_EQ(o.status, 0) << o.err;
    const fs::path sgf = slot_test::DataFolder() / "game.sgf";
    const fs::path printed = slot_test::DataFolder() / "printed.sgf";
    // The temporary stream closes at the end of this statement, so the file is complete before GNU
    // Go opens it.
    std::ofstream(sgf) << o.out;
    // Input from /dev/null keeps GNU Go from waiting for commands.
    const std::string command = *gnugo + " --quiet -l '" + sgf.string() + "' --printsgf '" +
                                printed.string() + "' </dev/null >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(printed);
    const std::string position((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The printed file shows the position reached as setup stones, so the move W[dd] comes back as
    // AW[dd], and the black pass leaves no trace.
    EXPECT_NE(position.find("SZ[19]"), std::string::npos) << position;
    EXPECT_NE(position.find("AW[dd]"), std::string::npos) << position;
    EXPECT_NE(position.find("AB[pd][dp]"), std::string::npos) << position;
}

}  // namespace
