#include <gtest/gtest.h>

#include <filesystem>

// The build lays the programs and the shipped data out side by side.
TEST(BuildLayout, programs_and_data_share_one_output_folder)
{
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZZ_BIN_DIR) / "Zidoziz"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZZ_BIN_DIR) / "Rivizoza"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZZ_BIN_DIR) / "Zirizuv"));
    EXPECT_TRUE(std::filesystem::is_directory(ZZ_DATA_DIR));
}
