// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// A file written under a temporary name in its folder, which takes the place of the
// file named only by commit(): a failure on the way leaves that file as it was. Through
// a link it replaces the file the link names. Failures throw quiz::Failure.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& fileName);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    std::ostream& stream() { return stream_; }
    // The file as written so far, under its temporary name, UTF-8.
    std::string temporaryName() const;
    // Closes the file, so that it can be read under its temporary name.
    void close();
    // Closes the file and puts it in place.
    void commit();

private:
    std::string fileName_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::ofstream stream_;
    bool committed_ = false;
};

// The path of a UTF-8 file name, on every platform.
std::filesystem::path pathOf(const std::string& utf8);
// Whether the two names lead to one file.
bool sameFile(const std::string& a, const std::string& b);
