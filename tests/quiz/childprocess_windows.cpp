// SPDX-License-Identifier: GPL-3.0-or-later
#include "childprocess_windows.h"

#include <stdexcept>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

std::wstring besideThisProgram(const std::wstring& program)
{
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + program;
}

std::wstring quoted(const std::wstring& argument)
{
    return L"\"" + argument + L"\"";
}

} // namespace

ChildProcess::ChildProcess(const std::wstring& program, const std::vector<std::wstring>& arguments)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE childOutput = nullptr;
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    if (!::CreatePipe(&childInput, &input, &inherit, 0) || !::CreatePipe(&output, &childOutput, &inherit, 0))
        throw std::runtime_error("CreatePipe failed");
    ::SetHandleInformation(input, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);

    const std::wstring path = besideThisProgram(program);
    std::wstring commandLine = quoted(path);
    for (const auto& argument : arguments)
        commandLine += L" " + quoted(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    const BOOL ok = ::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                     &startup, &started);
    ::CloseHandle(childInput);
    ::CloseHandle(childOutput);
    if (!ok)
        throw std::runtime_error("CreateProcessW failed");
    ::CloseHandle(started.hThread);
    process_ = started.hProcess;
    input_ = input;
    output_ = output;
}

ChildProcess::~ChildProcess()
{
    closeInput();
    wait();
    ::CloseHandle(output_);
    ::CloseHandle(process_);
}

std::string ChildProcess::readLine()
{
    std::string line;
    char c;
    DWORD got = 0;
    while (::ReadFile(output_, &c, 1, &got, nullptr) && got == 1) {
        line += c;
        if (c == '\n')
            break;
    }
    return line;
}

std::string ChildProcess::readAll()
{
    std::string all;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(output_, buffer, sizeof buffer, &got, nullptr) && got > 0)
        all.append(buffer, got);
    return all;
}

void ChildProcess::closeInput()
{
    if (input_) {
        ::CloseHandle(input_);
        input_ = nullptr;
    }
}

int ChildProcess::wait()
{
    ::WaitForSingleObject(process_, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(process_, &status);
    return static_cast<int>(status);
}
