#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// The voltage-drop windows stand on the cable tables and rules; the cable
// sizing stands on nothing of the voltage drop. Were it otherwise, a change
// to a voltage-drop table could move a cross-section result, and the reverse.
TEST(FolderDependencies, NoFileOfTheCableSizingIncludesAVoltageDropHeader) {
    const std::filesystem::path cables = std::filesystem::path(KORVALIS_SOURCE_DIR) / "src" / "cables";
    ASSERT_TRUE(std::filesystem::is_directory(cables)) << cables;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cables)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        std::ifstream in(entry.path());
        ASSERT_TRUE(in) << entry.path();
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto include = line.find("#include");
            EXPECT_FALSE(include != std::string::npos && line.find("voltage_drop/", include) != std::string::npos)
                << entry.path().lexically_relative(cables).string() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(files, 0);
}
