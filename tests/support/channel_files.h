#pragma once
// Shared by the tests of channels on real files and of what is decided
// before files are opened.

#include "output/channel_table.h"
#include "support/expect_fatal.h"
#include "support/test_files.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace vexil {

inline void writeLine(ChannelTable& table, int number, std::string_view text)
{
    writeString(channel(table, number), text);
    endLine(channel(table, number));
}

// A fresh directory that is also the working directory, so the tests can use
// the short relative names a user types; the old working directory comes back
// and the directory goes away at the end.
class InScratchDirectory : public ::testing::Test {
protected:
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path directory = freshDirectory("files");
    ChannelTable table;  // on real files

    void SetUp() override { std::filesystem::current_path(directory); }
    void TearDown() override
    {
        closeAllChannels(table);
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::permissions(directory, std::filesystem::perms::all, ignored);
        std::filesystem::remove_all(directory, ignored);
    }

    static void makeFile(const std::string& name, std::string_view bytes)
    {
        std::FILE* file = std::fopen(name.c_str(), "wb");
        ASSERT_NE(file, nullptr) << name;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
};

}  // namespace vexil
