// SPDX-License-Identifier: GPL-3.0-or-later
// Failures a bank's path brings about the same way on every platform.

#include "readfailure.h"
#include "tempfolder.h"

#include "quiz/blockreader.h"
#include "quiz/failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(BankFailure, NamesWhatIsWrongWithThePath)
{
    TempFolder folder;
    folder.write("plain", "not a folder");
    std::filesystem::create_directory(folder.path("u.zol"));
    struct Row {
        const char* name;
        std::string file;
        const char* text;
    };
    const Row rows[] = {
        {"missing_file", folder.path("m.zol"), "File not found"},
        {"missing_folder", folder.path("nowhere/m.zol"), "Invalid filename"},
        {"file_used_as_folder", folder.path("plain/m.zol"), "Invalid filename"},
        {"folder_of_that_name", folder.path("u.zol"), "File access denied"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(failureOf(row.file), row.text);
    }
}

} // namespace
