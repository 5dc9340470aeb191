// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <cstdio>
#include <iostream>
#include <streambuf>

#include <fcntl.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

namespace {

std::string utf8Of(const wchar_t* wide)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

// argv holds the arguments in the ANSI code page, which cannot spell every file name
// (ș and ț are missing from most); the wide command line can.
std::vector<std::string> wideArguments()
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(utf8Of(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

// A console shows UTF-8 bytes through its own code page, 852 on a Romanian system, and
// garbles every diacritic; written as UTF-16 they show right under any code page.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console)
        : console_(console)
    {
    }
    ~ConsoleBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }

    // Writes what is pending up to the last whole UTF-8 sequence.
    int sync() override
    {
        std::size_t whole = pending_.size();
        for (std::size_t back = 0; back < 4 && back < pending_.size(); ++back) {
            const auto byte = static_cast<unsigned char>(pending_[pending_.size() - 1 - back]);
            if ((byte & 0xc0) != 0x80) {
                const std::size_t length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
                if (back + 1 < length)
                    whole = pending_.size() - 1 - back;
                break;
            }
        }
        if (whole == 0)
            return 0;
        const int size = static_cast<int>(whole);
        const int length = ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, wide.data(), length);
        pending_.erase(0, whole);
        DWORD written = 0;
        return ::WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) ? 0 : -1;
    }

private:
    HANDLE console_;
    std::string pending_;
};

// A file or a pipe gets lines ended in CR LF, as Windows programs read them. The C runtime's
// text mode would add a CR before every LF, also before the LF of a sheet's CR LF rows, which
// then end in CR CR LF; so the stream is binary and a CR goes only before an LF that has none.
class CrLfBuffer : public std::streambuf {
public:
    explicit CrLfBuffer(std::FILE* file)
        : file_(file)
    {
        ::_setmode(::_fileno(file), _O_BINARY);
    }
    ~CrLfBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        if (byte == '\n' && last_ != '\r' && std::fputc('\r', file_) == EOF)
            return traits_type::eof();
        if (std::fputc(byte, file_) == EOF)
            return traits_type::eof();
        last_ = byte;
        return c;
    }

    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

private:
    std::FILE* file_;
    char last_ = '\0';
};

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

} // namespace

// A console gets UTF-16, a file or a pipe UTF-8 with CR LF line ends.
struct Console::Streams {
    ConsoleBuffer outBuffer{::GetStdHandle(STD_OUTPUT_HANDLE)};
    ConsoleBuffer errBuffer{::GetStdHandle(STD_ERROR_HANDLE)};
    std::ostream outConsole{&outBuffer};
    std::ostream errConsole{&errBuffer};
    bool outIsConsole = isConsole(::GetStdHandle(STD_OUTPUT_HANDLE));
    // Made only for a file: it switches the standard output to binary.
    std::unique_ptr<CrLfBuffer> fileBuffer = outIsConsole ? nullptr : std::make_unique<CrLfBuffer>(stdout);
    std::ostream outFile{fileBuffer.get()};
    std::ostream& out = outIsConsole ? outConsole : outFile;
    std::ostream& err = isConsole(::GetStdHandle(STD_ERROR_HANDLE)) ? errConsole : std::cerr;
};

Console::Console(int, char**)
    : arguments_(wideArguments())
    , streams_(std::make_unique<Streams>())
{
}

Console::~Console()
{
    streams_->out.flush();
    streams_->err.flush();
}

std::ostream& Console::out()
{
    return streams_->out;
}

std::ostream& Console::err()
{
    return streams_->err;
}
