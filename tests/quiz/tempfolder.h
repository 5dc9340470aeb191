// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder for one test's bank files, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes the bytes as they stand and returns the file's full path.
    std::string write(std::string_view name, std::string_view bytes) const;
    std::string path(std::string_view name) const;

private:
    std::filesystem::path root_;
};
