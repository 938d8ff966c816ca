// The platform layer as the rest of the program uses it, on every system
// (the Windows build runs these under Wine): files in folders with Chinese
// names, replacing a file, the lock between writers, the program folder.
#include <gtest/gtest.h>

#include <random>

#include "core/files.hpp"
#include "core/platform.hpp"

namespace qv::test {
namespace {

class ChineseFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / pathFromText("店铺装修 测试-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

TEST_F(ChineseFolder, WritesReplacesAndReadsFiles) {
    const auto file = dir_ / pathFromText("配置/配置.ini");
    WriteOptions createFolder;
    createFolder.createFolder = true;
    FileWrite first = writeFileAtomically(file, "第一\r\n", createFolder);
    ASSERT_TRUE(first.ok()) << first.error;
    FileWrite second = writeFileAtomically(file, std::string("第二\0\xFF", 8));
    ASSERT_TRUE(second.ok()) << second.error;
    FileRead read = readRegularFile(file);
    ASSERT_EQ(read.status, FileRead::Ok) << read.error;
    EXPECT_EQ(read.bytes, std::string("第二\0\xFF", 8));
    EXPECT_EQ(readRegularFile(file, 4).status, FileRead::TooLarge);
    EXPECT_EQ(readRegularFile(dir_ / pathFromText("没有.ini")).status, FileRead::Missing);
    EXPECT_EQ(readRegularFile(dir_).status, FileRead::Failed);  // a folder is not read

    // Nothing is left beside the file but the file.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(file.parent_path())) ++entries;
    EXPECT_EQ(entries, 1u);
    EXPECT_EQ(pathText(file.filename()), "配置.ini");
}

TEST_F(ChineseFolder, ALockExcludesEveryOtherHolder) {
    std::filesystem::create_directories(dir_);
    const auto lockFile = dir_ / pathFromText("配置.ini.lock");
    FileLock first, second;
    std::string error;
    ASSERT_TRUE(first.lock(lockFile, std::chrono::milliseconds(0), &error)) << error;
    EXPECT_FALSE(second.lock(lockFile, std::chrono::milliseconds(30), &error));
    EXPECT_NE(error.find("配置.ini.lock"), std::string::npos) << error;
    first.unlock();
    EXPECT_TRUE(second.lock(lockFile, std::chrono::milliseconds(0), &error)) << error;
}

TEST(Platform, ProgramFolderHoldsTheRunningProgram) {
    auto folder = programFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "quorvel_tests") || std::filesystem::exists(folder / "quorvel_tests.exe"))
        << pathText(folder);
}

}  // namespace
}  // namespace qv::test
