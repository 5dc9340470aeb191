// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// tivelmar-bank's command line and standard streams, in UTF-8 on every platform; one file
// per platform (console_posix.cpp, console_windows.cpp). Text written to out() and err()
// is flushed by the time the object goes away.
class Console {
public:
    Console(int argc, char** argv);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Without the program's name.
    const std::vector<std::string>& arguments() const { return arguments_; }
    std::ostream& out();
    std::ostream& err();

private:
    struct Streams;
    std::vector<std::string> arguments_;
    std::unique_ptr<Streams> streams_;
};
