// SPDX-License-Identifier: GPL-3.0-or-later
#include "replacingfile.h"

#include "quiz/failure.h"
#include "quiz/fileaccess.h"

#include <cerrno>
#include <random>

namespace fs = std::filesystem;

fs::path pathOf(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(pathOf(a), pathOf(b), error);
}

ReplacingFile::ReplacingFile(const std::string& fileName)
    : fileName_(fileName)
    , target_(pathOf(fileName))
{
    std::error_code error;
    if (fs::is_symlink(target_, error))
        target_ = fs::weakly_canonical(target_, error);
    const auto status = fs::status(target_, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw quiz::Failure(fileName + ": not a regular file, left as it is");
    std::random_device seed;
    std::mt19937 random(seed());
    const fs::path folder = target_.parent_path();
    for (int attempt = 0; attempt < 100 && temporary_.empty(); ++attempt) {
        auto candidate = folder / ("." + target_.filename().string() + "." + std::to_string(random() % 1000000));
        if (!fs::exists(candidate, error))
            temporary_ = candidate;
    }
    stream_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (temporary_.empty() || !stream_)
        throw quiz::Failure(fileName + ": cannot write in its folder: " + quiz::systemMessage(errno));
}

ReplacingFile::~ReplacingFile()
{
    if (committed_)
        return;
    stream_.close();
    std::error_code ignored;
    fs::remove(temporary_, ignored);
}

std::string ReplacingFile::temporaryName() const
{
    const auto name = temporary_.u8string();
    return {name.begin(), name.end()};
}

void ReplacingFile::close()
{
    if (!stream_.is_open())
        return;
    errno = 0;
    stream_.flush();
    const int flushError = errno;
    stream_.close();
    if (!stream_)
        throw quiz::Failure(temporaryName() + ": cannot write: " + quiz::systemMessage(flushError ? flushError : errno));
}

void ReplacingFile::commit()
{
    close();
    std::error_code error;
    const auto status = fs::status(target_, error);
    if (fs::exists(status))
        fs::permissions(temporary_, status.permissions(), error);
    fs::rename(temporary_, target_, error);
    if (error)
        throw quiz::Failure(fileName_ + ": cannot be replaced: " + error.message());
    committed_ = true;
}
