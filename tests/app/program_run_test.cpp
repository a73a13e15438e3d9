#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file.h"
#include "base/text_file.h"
#include "fw/data/fixture_database.h"

namespace {

namespace fs = std::filesystem;

// The program as a user starts it: its executable in a program folder of its own, started from
// another current folder. Each test gets its folders under the build tree.
class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path root = fs::path(SENTAVIA_TEST_OUT) / "app-run" / info->name();
        fs::remove_all(root);
        programFolder = (root / "program").string() + "/";
        currentFolder = (root / "elsewhere").string() + "/";
        fs::create_directories(programFolder);
        fs::create_directories(currentFolder);
        // A link is enough where the build tree allows one; the folder of the path is what counts.
        std::error_code ec;
        fs::create_hard_link(SENTAVIA_PROGRAM, programFolder + "sentavia", ec);
        if (ec) fs::copy_file(SENTAVIA_PROGRAM, programFolder + "sentavia");
    }
    void Write(const std::string& path, const std::string& utf8, base::TextEncoding e = base::TextEncoding::Windows1251)
    {
        base::writeTextFile(path, utf8, e);
    }
    // Runs the program in the current folder with these arguments; its exit status.
    int Run(const std::string& arguments)
    {
        const std::string command = "cd '" + currentFolder + "' && timeout 120 '" + programFolder + "sentavia' " +
                                    arguments + " > '" + currentFolder + "output.txt' 2>&1";
        const int status = std::system(command.c_str());
        output = base::readFileBytes(currentFolder + "output.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Dump() { return base::readFileBytes(currentFolder + "dump.txt"); }

    std::string programFolder, currentFolder, output;
};

TEST_F(ProgramRun, StartedFromAnotherFolderItFindsItsOwnFilesAndTheDatabaseInTheCurrentOne)
{
    Write(programFolder + "quillex.ini", "[MAIN]\nCAPTION=Справочник на месте\nS_TEXT=Поиск:\nSKIN=\nW_TEXT=Сайт\nURL=\n");
    Write(programFolder + "readme.txt", "Sentavia\r\nсправочник\r\n");
    makeDictionary(currentFolder, {{"Beta", "about Beta"}, {"Alpha", "about Alpha"}});
    Write(currentFolder + "script.txt",
          "# the About window by keyboard, looked at, closed\n"
          "key Tab\n"
          "key Enter\n"
          "dump dump.txt\n"
          "key Enter\n",
          base::TextEncoding::Utf8);
    EXPECT_EQ(Run("--headless --script script.txt"), 0) << output;
    const std::string dump = Dump();
    EXPECT_NE(dump.find("\tTForm1\tСправочник на месте\t"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\tTForm2\tО программе\t"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\tSentavia\\nсправочник\t"), std::string::npos) << dump;  // the read-me in the About memo
    EXPECT_NE(dump.find("row\t0\tAlpha\t1\nrow\t1\tBeta\t0\nmemo\tabout Alpha\n"), std::string::npos) << dump;
    // Closed at the end as a user would: the skin written to the program's own settings file.
    EXPECT_NE(base::readTextFile(programFolder + "quillex.ini").text.find("SKIN=Beijing (internal)\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(currentFolder + "quillex.ini"));
}

TEST_F(ProgramRun, WithoutItsDatabaseTheProgramShowsTheErrorAndEndsWithAFailure)
{
    Write(currentFolder + "script.txt", "dump dump.txt\n", base::TextEncoding::Utf8);
    EXPECT_EQ(Run("--headless --script script.txt"), 1) << output;
    const std::string dump = Dump();
    EXPECT_NE(dump.find("quillex.dat"), std::string::npos) << dump;  // the error box, before any window
    EXPECT_EQ(dump.find("\tTForm1\t"), std::string::npos) << dump;
    EXPECT_FALSE(fs::exists(currentFolder + "quillex.dat"));
}

TEST_F(ProgramRun, ABadCommandLineOrScriptIsRefusedWithItsReason)
{
    Write(currentFolder + "bad.txt", "key Enter\nclick 10\n", base::TextEncoding::Utf8);
    Write(currentFolder + "good.txt", "wait 10\n", base::TextEncoding::Utf8);
    const struct {
        const char* arguments;
        const char* reason;
    } cases[] = {
        {"--headless", "--headless needs --script FILE"},
        {"--headless --script bad.txt", "line 2"},
        {"--headless --script missing.txt", "missing.txt"},
        {"--headless --desktop 10x10 --script good.txt", "--desktop"},
        {"--frobnicate", "unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), 2) << c.arguments;
        EXPECT_NE(output.find(c.reason), std::string::npos) << c.arguments << ": " << output;
    }
}

}  // namespace
