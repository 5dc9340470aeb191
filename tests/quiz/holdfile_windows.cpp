// SPDX-License-Identifier: GPL-3.0-or-later
// holdfile read|write FILE: opens FILE the way another program would, says "holding" on
// its standard output, and keeps the file open until its standard input closes.
// "read" opens it as the game does, "write" as an editor that lets others read and write.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

int main()
{
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (count != 3)
        return 2;
    const bool write = std::wstring(args[1]) == L"write";
    const HANDLE file = write ? ::CreateFileW(args[2], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                              : ::CreateFileW(args[2], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::printf("cannot open: %lu\n", ::GetLastError());
        return 1;
    }
    std::printf("holding\n");
    std::fflush(stdout);
    char c;
    DWORD got = 0;
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), &c, 1, &got, nullptr) && got > 0) {
    }
    ::CloseHandle(file);
    return 0;
}
