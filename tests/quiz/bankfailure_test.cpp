// SPDX-License-Identifier: GPL-3.0-or-later
#include "tempfolder.h"

#include "quiz/blockreader.h"
#include "quiz/failure.h"
#include "quiz/fileaccess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

std::exception_ptr failureFrom(const std::string& file)
{
    try {
        quiz::readBlock(file, 0);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::string textOf(const std::exception_ptr& failure)
{
    if (!failure)
        return "no failure";
    try {
        std::rethrow_exception(failure);
    } catch (const quiz::Failure& caught) {
        return caught.what();
    } catch (...) {
        return "not a quiz::Failure";
    }
}

std::string failureOf(const std::string& file) { return textOf(failureFrom(file)); }

int openDescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

TEST(BankFailure, RefusedReadIsAccessDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its mode";
    TempFolder folder;
    const auto file = folder.write("g.zol", "h\n");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_EQ(failureOf(file), "File access denied");
}

TEST(BankFailure, RunningOutOfDescriptorsIsTooManyOpenFiles)
{
    TempFolder folder;
    const auto file = folder.write("u.zol", "h\n");
    // UBSan needs a free descriptor to check a dynamic type it has not met yet; a failure
    // of the same kind beforehand lets it meet the file failure while descriptors are free.
    ASSERT_EQ(failureOf(folder.path("missing.zol")), "File not found");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = static_cast<rlim_t>(openDescriptors() + 8);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
        held.push_back(fd);
    const int openErrno = errno;
    // Looked at only once descriptors are free again, for the same reason.
    const std::exception_ptr failure = failureFrom(file);
    for (int fd : held)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_EQ(openErrno, EMFILE);
    EXPECT_EQ(textOf(failure), "Too many open files");
}

// A handle left open by a failed read used to pile up, one per draw, until nothing
// could be opened any more.
TEST(BankFailure, EveryReadClosesItsFile)
{
    TempFolder folder;
    const auto bad = folder.write("bad.zol", "h\na\nb\nc\nX\n");
    const auto good = folder.write("good.zol", "h\na\nb\nc\n1\nA\n0\nB\n0\nC\nref\n");
    std::filesystem::create_directory(folder.path("dir.zol"));
    const int before = openDescriptors();
    for (int i = 0; i < 20; ++i) {
        EXPECT_THROW(quiz::readBlock(bad, 0), quiz::Failure);
        EXPECT_THROW(quiz::readBlock(folder.path("dir.zol"), 0), quiz::Failure);
        EXPECT_NO_THROW(quiz::readBlock(good, 0));
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST(IoFailureText, MapsSystemErrorNumbers)
{
    TempFolder folder;
    const auto inFolder = folder.path("u.zol");
    const auto inNoFolder = folder.path("nowhere/u.zol");
    struct Row {
        const char* name;
        int error;
        const std::string& file;
        const char* text;
    };
    const Row rows[] = {
        {"not_found", ENOENT, inFolder, "File not found"},
        {"not_found_no_folder", ENOENT, inNoFolder, "Invalid filename"},
        {"not_a_folder", ENOTDIR, inFolder, "Invalid filename"},
        {"process_limit", EMFILE, inFolder, "Too many open files"},
        {"system_limit", ENFILE, inFolder, "Too many open files"},
        {"access", EACCES, inFolder, "File access denied"},
        {"permission", EPERM, inFolder, "File access denied"},
        {"folder", EISDIR, inFolder, "File access denied"},
        {"other", EIO, inFolder, "I/O error 5"},
        {"other_by_number", EBUSY, inFolder, "I/O error 16"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(quiz::ioFailureText(row.error, row.file), row.text);
    }
}

} // namespace
