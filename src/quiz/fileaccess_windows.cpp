// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/fileaccess.h"

#include <algorithm>
#include <limits>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quiz {

namespace {

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

const std::intptr_t closed = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);

int lastError()
{
    return static_cast<int>(::GetLastError());
}

// File names come as UTF-8; the system takes UTF-16. Bytes that are no UTF-8 make no name.
std::wstring wideName(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(std::min<std::size_t>(utf8.size(), std::numeric_limits<int>::max()));
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0)
        throw FileFailure(ERROR_INVALID_NAME, utf8);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string utf8Of(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(length, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

} // namespace

FileFailure::FileFailure(int systemError, std::string_view fileName)
    : Failure(ioFailureText(systemError, fileName))
    , systemError_(systemError)
{
}

std::string ioFailureText(int systemError, std::string_view)
{
    switch (systemError) {
    case ERROR_FILE_NOT_FOUND:
        return "File not found";
    case ERROR_PATH_NOT_FOUND:
        return "Invalid filename";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "Too many open files";
    case ERROR_ACCESS_DENIED:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(systemError);
    }
}

std::string systemMessage(int systemError)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS
                                              | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                          nullptr, static_cast<DWORD>(systemError), 0,
                                          reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0)
        return "System error " + std::to_string(systemError);
    std::wstring_view message(text, length);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n'))
        message.remove_suffix(1);
    std::string utf8 = utf8Of(message);
    ::LocalFree(text);
    return utf8;
}

ReadOnlyFile::ReadOnlyFile(std::string_view fileName)
    : fileName_(fileName)
    , handle_(closed)
{
    // Other programs may read the file meanwhile but not write it; one that already holds
    // it open for writing makes the open fail with a sharing violation, error 32. A
    // folder of that name fails as access denied.
    const HANDLE file = ::CreateFileW(wideName(fileName_).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw FileFailure(lastError(), fileName_);
    // A device (NUL, CON, COM1) or a pipe is no file to read a bank or a picture from.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        throw FileFailure(ERROR_ACCESS_DENIED, fileName_);
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (handle_ != closed)
        ::CloseHandle(handleOf(handle_));
}

std::size_t ReadOnlyFile::read(char* into, std::size_t size)
{
    const auto want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(handleOf(handle_), into, want, &got, nullptr))
        throw FileFailure(lastError(), fileName_);
    return got;
}

void ReadOnlyFile::close()
{
    const HANDLE file = handleOf(handle_);
    handle_ = closed;
    if (!::CloseHandle(file))
        throw FileFailure(lastError(), fileName_);
}

std::uint32_t clockTicks()
{
    LARGE_INTEGER counter;
    if (::QueryPerformanceCounter(&counter))
        return static_cast<std::uint32_t>(counter.QuadPart);
    return static_cast<std::uint32_t>(::GetTickCount64());
}

} // namespace quiz
