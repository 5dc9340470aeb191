// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Another program, started with pipes on its standard input and output, for the tests
// that need a second process: one holding a file open, or tivelmar-bank.exe.
class ChildProcess {
public:
    // `program` is the name of an executable in this test's own folder.
    ChildProcess(const std::wstring& program, const std::vector<std::wstring>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Everything up to and including the next LF, or to the end of the output.
    std::string readLine();
    std::string readAll();
    // Closes the child's standard input, the sign for a holder to let go.
    void closeInput();
    int wait();

private:
    void* process_;
    void* input_;
    void* output_;
};
