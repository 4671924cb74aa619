// Opening the workbook file: found by its bare name in the working folder, read whole, and a
// missing or unreadable file reported with its full path and the system's reason.

#include "workbook_builder.h"

#include "sections/workbook_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarvel::sections {
namespace {

namespace fs = std::filesystem;

// A fresh folder made the working folder for one test, and the old one restored after it.
class InTemporaryFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path()
            / ("tarvel_reader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
               + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    fs::path m_previous;
    fs::path m_folder;
};

TEST_F(InTemporaryFolder, BareNameIsReadFromTheWorkingFolder)
{
    const builder::Bytes bytes
        = builder::compoundFile(builder::workbookStream({}, {builder::labelCell(0, 0, "here")}))
              .bytes;
    std::ofstream(m_folder / "database.xls", std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const ReadResult result = readWorkbookFile("database.xls");
    ASSERT_TRUE(result.ok()) << result.error.message;
    EXPECT_EQ(cellText(result.sheet->at(0, 0), U'.'), "here");
}

TEST_F(InTemporaryFolder, MissingOrUnreadableFileNamesItsFullPath)
{
    fs::create_directory(m_folder / "folder.xls");
    std::ofstream(m_folder / "empty.xls").close();
    struct Case
    {
        const char *name;
        std::string message;
        ReadError::Kind kind;
    };
    const auto full = [](const char *name) { return (fs::current_path() / name).string(); };
    const Case cases[] = {
        {"database.xls",
         "Cannot open file \"" + full("database.xls") + "\". No such file or directory",
         ReadError::Kind::CannotOpen},
        {"folder.xls", "Cannot open file \"" + full("folder.xls") + "\". Is a directory",
         ReadError::Kind::CannotOpen},
        {"empty.xls", "The file \"\" is invalid", ReadError::Kind::NotAWorkbook},
    };
    for (const Case &c : cases) {
        const ReadResult result = readWorkbookFile(c.name);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error.message, c.message);
        EXPECT_EQ(result.error.kind, c.kind) << c.name;
    }
}

} // namespace
} // namespace tarvel::sections
