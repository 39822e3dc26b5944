#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "base/FatalError.h"
#include "base/MappedFile.h"
#include "base/ReadableFile.h"
#include "support/ScratchDirectory.h"

namespace skyhop {
namespace {

TEST(MappedFile, SeesTheWholeFile) {
    const test::ScratchDirectory directory;
    // more than a page, with bytes of every value, NUL among them
    std::string bytes;
    for (int i = 0; i < 3 * 4096 + 17; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
    directory.write("data.txt", bytes);
    const MappedFile file((directory / "data.txt").string(), bytes.size());
    EXPECT_EQ(file.text(), bytes);
}

TEST(MappedFile, EmptyAndSizelessFilesAreRead) {
    const test::ScratchDirectory directory;
    directory.write("empty.txt", "");
    EXPECT_TRUE(MappedFile((directory / "empty.txt").string(), 100).text().empty());
    // /proc reports no size for a file that has bytes: they are read instead of mapped
    const MappedFile status("/proc/self/status", 1u << 20);
    EXPECT_NE(status.text().find("Name:"), std::string_view::npos);
}

struct RefusedFile {
    const char* name;
    std::function<void()> make;
    const char* report;
    const char* reason;
};

void PrintTo(const RefusedFile& c, std::ostream* out) {
    *out << c.name;
}

class RefusedMappedFiles : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedMappedFiles, EndWithTheBoundedReadersReport) {
    const test::ScratchDirectory directory{test::ScratchDirectory::Entered};
    GetParam().make();
    try {
        const MappedFile file("COEFF01W.txt", 1000);
        FAIL() << "no error";
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), GetParam().report);
        EXPECT_EQ(e.detail(), (std::filesystem::current_path() / "COEFF01W.txt").string() + ": " +
                                  GetParam().reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedMappedFiles,
    ::testing::Values(
        RefusedFile{"Missing", [] {}, kFileNotFound, "No such file or directory"},
        RefusedFile{"Directory", [] { std::filesystem::create_directory("COEFF01W.txt"); },
                    kNotRegularFile, "is a directory"},
        RefusedFile{"Fifo", [] { ::mkfifo("COEFF01W.txt", 0644); }, kNotRegularFile, "is a FIFO"},
        RefusedFile{"BeyondTheBound",
                    [] {
                        std::ofstream("COEFF01W.txt");
                        std::filesystem::resize_file("COEFF01W.txt", 1001);
                    },
                    kFileTooLarge, "more than 1000 bytes"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace skyhop
