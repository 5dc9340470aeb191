#include "tempfolder.h"

#include "quiz/blockreader.h"
#include "quiz/failure.h"
#include "quiz/iofailure.h"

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
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = static_cast<rlim_t>(openDescriptors() + 8);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
        held.push_back(fd);
    const int openErrno = errno;
    // Looked at only once descriptors are free again: UBSan needs one to check a virtual
    // call it has not seen before, such as the first what() of a test run alone.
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
    struct Row {
        const char* name;
        int error;
        bool parentExists;
        const char* text;
    };
    const Row rows[] = {
        {"not_found", ENOENT, true, "File not found"},
        {"not_found_no_folder", ENOENT, false, "Invalid filename"},
        {"not_a_folder", ENOTDIR, true, "Invalid filename"},
        {"process_limit", EMFILE, true, "Too many open files"},
        {"system_limit", ENFILE, true, "Too many open files"},
        {"access", EACCES, true, "File access denied"},
        {"permission", EPERM, true, "File access denied"},
        {"folder", EISDIR, true, "File access denied"},
        {"other", EIO, true, "I/O error 5"},
        {"other_by_number", EBUSY, true, "I/O error 16"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(quiz::ioFailureText(row.error, row.parentExists), row.text);
    }
}

} // namespace
