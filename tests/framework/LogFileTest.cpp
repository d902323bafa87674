/*
 * Checks the log files and the console lines: how they are stamped and formatted, which file a
 * user key leads to, and what happens when a line or a file is refused. File contents are compared
 * whole, with the clock set by the test.
 */
#include "engine/core/Files.h"
#include "framework/log/CommonDebug.h"
#include "framework/log/CommonLog.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

namespace {

using LogFileTest = FrameworkTest;

TEST_F(LogFileTest, LinesAreStampedAndSurviveARefusedOneAndARestart) {
    // The file stamp pads nothing: 45 milliseconds appear as ".45", and the day comes before the
    // month.
    device.now = DateTime(2024, 3, 5, 9, 7, 3).AddSeconds(0.045);
    // Without arguments the braces are plain text and must not be read as a format.
    LogSystem::Instance().Log("{0} as it is");
    EXPECT_THROW(LogSystem::Instance().Log(std::string(64000, 'x')), std::out_of_range);
    LogSystem::Instance().Log("{0} 개", 2);
    // Logging after a restart must append to the same file, not begin it anew.
    Restart();
    LogSystem::Instance().Log(true);
    EXPECT_EQ(Files::Read(DataFolder() / "Log/Log.txt"),
              "[5/3/2024 9:7:3.45] {0} as it is\n[5/3/2024 9:7:3.45] 2 개\n[5/3/2024 9:7:3.45] True\n");
}

TEST_F(LogFileTest, AUserKeyNamesAFileInsideTheLogFolder) {
    // With this folder in place, an unescaped "/../../out" would climb out of Log and create
    // "out).txt" in the data folder, which is checked below.
    std::filesystem::create_directories(DataFolder() / "Log/VLQ_log_(");
    const char* cases[][2] = {{"abc", "VLQ_log_(abc).txt"}, {"/../../out", "VLQ_log_(%2F..%2F..%2Fout).txt"}};
    for (const auto& [key, file] : cases) {
        CommonLog::SetSN(key);
        EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Log" / file)) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "out).txt"));
    CommonLog::SetSN("");
    EXPECT_FALSE(CommonLog::UserLog().bCreateFile());
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedLeavesTheLogClosed) {
    LogSystem file("First.txt");
    // A plain file is given as the folder, so the new log cannot be opened there. The object must
    // then report itself closed.
    EXPECT_FALSE(file.CreateFile("Second.txt", folder.Write("not a folder", "")));
    EXPECT_FALSE(file.bCreateFile());
    EXPECT_TRUE(log.TakeWarning("[Error] CreateFile Fail / Message : "));
}

TEST_F(LogFileTest, ConsoleLinesCarryTheTime) {
    CommonDebug::Logs({1, nullptr, "x"});
    EXPECT_TRUE(log.TakeInfo("[2027-01-05 10:00:00]1 null x"));
    CommonDebug::Logs({nullptr});
    // A lone null prints nothing, while a null among other values is written as "null".
    EXPECT_FALSE(log.TakeInfo("null"));
    CommonDebug::Log(typeid(LogSystem), 5, "red");
    EXPECT_TRUE(log.TakeInfo("]<color=red><b>LogSystem</b>  5</color>"));
    CommonDebug::LogError("lost", &SceneObject::Create("Doll"));
    EXPECT_TRUE(log.TakeError("]lost (/Doll)"));
}

}  // namespace

}  // namespace Vorn
