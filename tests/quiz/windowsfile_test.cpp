// SPDX-License-Identifier: GPL-3.0-or-later
// What only Windows shows: the sharing rule between programs, device names, UTF-16 file
// names, GetLastError numbers, and tivelmar-bank's output in a console and in a pipe.

#include "childprocess_windows.h"
#include "readfailure.h"
#include "tempfolder.h"

#include "quiz/blockreader.h"
#include "quiz/failure.h"
#include "quiz/fileaccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

const std::string bankText = "header\r\nCine a zidit corabia?\r\n\r\n\r\n1\r\nNoe\r\n0\r\nMoise\r\n0\r\nAvraam\r\n"
                             "Geneza 6:14\r\n\r\n";

std::wstring wide(const std::string& utf8Path)
{
    return std::filesystem::path(std::u8string(utf8Path.begin(), utf8Path.end())).wstring();
}

std::string utf8Path(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

// A second program holding the bank open, as `holdfile` does, until the object goes.
class Holder {
public:
    Holder(const wchar_t* how, const std::string& file)
        : child_(L"holdfile.exe", {how, wide(file)})
    {
        EXPECT_EQ(child_.readLine(), "holding\r\n");
    }

private:
    ChildProcess child_;
};

TEST(BankSharing, HeldForWritingByAnotherProgramIsIoError32)
{
    TempFolder folder;
    const auto file = folder.write("u.zol", bankText);
    {
        Holder writer(L"write", file);
        EXPECT_EQ(failureOf(file), "I/O error 32");
    }
    EXPECT_EQ(failureOf(file), "no failure");
}

TEST(BankSharing, ReadByAnotherProgramStillReads)
{
    TempFolder folder;
    const auto file = folder.write("u.zol", bankText);
    Holder reader(L"read", file);
    EXPECT_EQ(quiz::readBlock(file, 0).answers[0].text, "Noe");
}

TEST(BankSharing, NoProgramWritesWhileTheGameReads)
{
    TempFolder folder;
    const auto file = folder.write("u.zol", bankText);
    quiz::ReadOnlyFile open(file);
    const HANDLE writer = ::CreateFileW(wide(file).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(::GetLastError(), DWORD{ERROR_SHARING_VIOLATION});
    if (writer != INVALID_HANDLE_VALUE)
        ::CloseHandle(writer);
}

// Windows' answers to a named pipe or a device in the game's folder: opening one works,
// and reading it would wait for a writer or never end.
TEST(BankFailure, PipesAndDevicesAreNoFiles)
{
    const std::wstring pipeName = L"\\\\.\\pipe\\tivelmar-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE pipe = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                                           4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    const std::filesystem::path pipePath(pipeName);
    EXPECT_EQ(failureOf(utf8Path(pipePath)), "File access denied");
    EXPECT_EQ(failureOf("NUL"), "File access denied");
    ::CloseHandle(pipe);
}

TEST(BankFailure, MapsGetLastErrorNumbers)
{
    const struct {
        int error;
        const char* text;
    } rows[] = {
        {ERROR_FILE_NOT_FOUND, "File not found"},     {ERROR_PATH_NOT_FOUND, "Invalid filename"},
        {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"}, {ERROR_ACCESS_DENIED, "File access denied"},
        {ERROR_SHARING_VIOLATION, "I/O error 32"},    {ERROR_INVALID_NAME, "I/O error 123"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        EXPECT_EQ(quiz::ioFailureText(row.error, "u.zol"), row.text);
    }
}

// The system's reason comes in UTF-8, without the line end FormatMessage puts after it.
TEST(BankFailure, SystemMessageIsTheSystemsOwn)
{
    wchar_t text[512];
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          ERROR_FILE_NOT_FOUND, 0, text, 512, nullptr);
    ASSERT_GT(length, 0u);
    std::wstring expected(text, length);
    while (!expected.empty() && (expected.back() == L'\r' || expected.back() == L'\n'))
        expected.pop_back();
    const std::string message = quiz::systemMessage(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(std::filesystem::path(std::u8string(message.begin(), message.end())).wstring(), expected);
    EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos);
}

const std::u8string romanianName = u8"întrebări ușoare și grele.zol";

TEST(BankFileName, RomanianDiacriticsOpen)
{
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path("")) / romanianName;
    std::ofstream(file, std::ios::binary) << bankText;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(quiz::readBlock(utf8Path(file), 0).reference, "Geneza 6:14");
}

// Piped or redirected, show writes UTF-8 with CR LF line ends, what Windows programs
// expect of text; the Romanian file name reaches it whole through the wide command line.
TEST(BankTool, ShowWritesUtf8AndCrLfIntoAPipe)
{
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path("")) / romanianName;
    std::ofstream(file, std::ios::binary) << "h\r\n\xcen ce zi?\r\n\r\n\r\n1\r\n\xcen\xe3l\xfeimea \xbai ad\xe2ncimea\r\n"
                                             "0\r\nB\r\n0\r\nC\r\nIov 38:16\r\n";
    ChildProcess tool(L"tivelmar-bank.exe", {L"show", file.wstring(), L"0"});
    EXPECT_EQ(tool.readAll(), "part1: \xc3\x8en ce zi?\r\n"
                              "part2: \r\n"
                              "part3: \r\n"
                              "A 1: \xc3\x8en\xc4\x83l\xc8\x9bimea \xc8\x99i ad\xc3\xa2ncimea\r\n"
                              "B 0: B\r\n"
                              "C 0: C\r\n"
                              "reference: Iov 38:16\r\n");
    EXPECT_EQ(tool.wait(), 0);
}

} // namespace
