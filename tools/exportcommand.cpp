// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportcommand.h"

#include "banksheet.h"
#include "csv.h"
#include "replacingfile.h"

#include "quiz/bankstream.h"
#include "quiz/blockreader.h"
#include "quiz/failure.h"
#include "quiz/textdecode.h"

#include <algorithm>
#include <ostream>

namespace {

bool isBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Blank lines after the last block read as one more empty block, which the game never
// draws: no row.
bool isBlankTail(const quiz::Question& q, quiz::BankStream& in)
{
    return in.atEnd() && isBlank(q.part1) && isBlank(q.part2) && isBlank(q.part3) && isBlank(q.reference) &&
           std::all_of(q.answers.begin(), q.answers.end(),
                       [](const quiz::raspuns& a) { return a.corect == 0 && isBlank(a.text); });
}

std::string readSheet(const std::string& bank, long& line);

// The whole sheet, so that a bank the game cannot read leaves no half of it behind.
std::string sheetOf(const std::string& bank)
{
    long line = 0; // of the field under way, once the file is open
    try {
        return readSheet(bank, line);
    } catch (const quiz::Failure& failure) {
        throw quiz::Failure(bank + (line > 0 ? ":" + std::to_string(line) : "") + ": " + failure.what());
    }
}

std::string readSheet(const std::string& bank, long& line)
{
    std::string out;
    quiz::BankStream in(bank);
    std::string header;
    in.readLine(header);
    out += "\xef\xbb\xbf";
    std::vector<std::string> first(columnNames.size());
    first[0] = headerLabel;
    first[1] = quiz::bankTextToUtf8(header);
    out += csvRow(first) + csvRow({columnNames.begin(), columnNames.end()});
    while (!in.atEnd()) {
        quiz::Question q;
        const auto slots = quiz::BlockSlots::of(q);
        for (int field = 0; field < quiz::fieldCount; ++field) {
            line = in.lineNo();
            quiz::readField(in, static_cast<quiz::Field>(field), slots);
        }
        line = 0;
        in.skipLine();
        if (isBlankTail(q, in))
            break;
        const auto text = [](const std::string& bytes) { return quiz::bankTextToUtf8(bytes); };
        const auto flag = [&](int i) { return std::to_string(q.answers[static_cast<std::size_t>(i)].corect); };
        out += csvRow({text(q.part1), text(q.part2), text(q.part3), flag(0), text(q.answers[0].text), flag(1),
                       text(q.answers[1].text), flag(2), text(q.answers[2].text), text(q.reference)});
    }
    in.close();
    return out;
}

} // namespace

void exportBank(const std::string& bank, const std::string& output, std::ostream& out)
{
    if (!output.empty() && sameFile(bank, output))
        throw quiz::Failure(output + ": is the bank itself, which the export would replace");
    const std::string sheet = sheetOf(bank);
    if (output.empty()) {
        out << sheet;
        return;
    }
    ReplacingFile file(output);
    file.stream() << sheet;
    file.commit();
}
