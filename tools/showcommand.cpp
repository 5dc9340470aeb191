// SPDX-License-Identifier: GPL-3.0-or-later
#include "showcommand.h"

#include "terminaltext.h"

#include "quiz/blockreader.h"
#include "quiz/failure.h"
#include "quiz/textdecode.h"

#include <ostream>

std::string showText(std::string_view bankBytes)
{
    return terminalText(quiz::bankTextToUtf8(bankBytes));
}

int showBlock(const std::string& fileName, std::uint64_t k, std::ostream& out, std::ostream& err)
{
    quiz::Question q;
    try {
        q = quiz::readBlock(fileName, k);
    } catch (const quiz::Failure& failure) {
        err << "tivelmar-bank: " << terminalName(fileName) << ": " << terminalName(failure.what()) << '\n';
        return 1;
    }
    out << "part1: " << showText(q.part1) << '\n'
        << "part2: " << showText(q.part2) << '\n'
        << "part3: " << showText(q.part3) << '\n';
    const char letters[] = "ABC";
    for (int i = 0; i < 3; ++i)
        out << letters[i] << ' ' << int(q.answers[i].corect) << ": " << showText(q.answers[i].text) << '\n';
    out << "reference: " << showText(q.reference) << '\n';
    return 0;
}
