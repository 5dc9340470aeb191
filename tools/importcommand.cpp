// SPDX-License-Identifier: GPL-3.0-or-later
#include "importcommand.h"

#include "banksheet.h"
#include "checkcommand.h"
#include "csv.h"
#include "replacingfile.h"
#include "terminaltext.h"

#include "quiz/bankstream.h"
#include "quiz/blockreader.h"
#include "quiz/failure.h"
#include "quiz/fileaccess.h"
#include "quiz/numberparse.h"
#include "quiz/textdecode.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>

namespace {

// No CSV of a bank the game can read comes near this.
constexpr std::size_t maxSheetBytes = 4 * quiz::maxBankBytes;

std::string readWhole(const std::string& fileName)
{
    quiz::ReadOnlyFile file(fileName);
    std::string bytes;
    char buffer[65536];
    for (std::size_t got; (got = file.read(buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, got);
        if (bytes.size() > maxSheetBytes)
            throw quiz::Failure(fileName + ": larger than any bank's sheet (" + std::to_string(maxSheetBytes >> 20) +
                                " MiB)");
    }
    file.close();
    return bytes;
}

bool isUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        if (!quiz::nextUtf8(bytes, at))
            return false;
    }
    return true;
}

// The sheet's text in UTF-8: after a byte-order mark or when it is valid UTF-8, as it
// stands; else read as Windows-1250, which a spreadsheet writes for "CSV" on a Romanian
// system.
std::string sheetText(const std::string& bytes, const std::string& fileName, bool& windows1250)
{
    windows1250 = false;
    constexpr std::string_view mark = "\xef\xbb\xbf";
    if (bytes.starts_with(mark)) {
        if (!isUtf8(bytes))
            throw quiz::Failure(fileName + ": holds bytes that are no UTF-8 after its UTF-8 byte-order mark");
        return bytes.substr(mark.size());
    }
    if (isUtf8(bytes))
        return bytes;
    windows1250 = true;
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char byte : bytes)
        quiz::appendUtf8(text, quiz::windows1250Character(static_cast<unsigned char>(byte)));
    return text;
}

// Windows-1250's byte for each character above ASCII it holds; the comma-below ș ț Ș Ț as
// the cedilla letters in their place, which the game shows as ș ț.
const std::map<char32_t, char>& windows1250Bytes()
{
    static const std::map<char32_t, char> bytes = [] {
        std::map<char32_t, char> table;
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const char32_t c = quiz::windows1250Character(static_cast<unsigned char>(byte));
            if (c != 0xfffd)
                table.emplace(c, static_cast<char>(byte));
        }
        table.emplace(0x0218, table.at(0x015e));
        table.emplace(0x0219, table.at(0x015f));
        table.emplace(0x021a, table.at(0x0162));
        table.emplace(0x021b, table.at(0x0163));
        return table;
    }();
    return bytes;
}

std::string codePoint(char32_t c)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    for (int shift = c > 0xffff ? 16 : 12; shift >= 0; shift -= 4)
        digits += hex[(c >> shift) & 0xf];
    return "U+" + digits;
}

class Importer {
public:
    Importer(std::string csv, std::ostream& out)
        : csv_(std::move(csv))
        , shownCsv_(terminalName(csv_))
        , out_(out)
    {
    }

    int run(const std::string& output);

private:
    // otherRow, when there is one, is the sheet's row that the problem's text ends by naming.
    void refuse(long row, std::string_view column, const std::string& problem, bool warning = false,
                long otherRow = 0)
    {
        refused_ = refused_ || !warning;
        out_ << shownCsv_;
        if (row > 0)
            out_ << ':' << row;
        if (!column.empty())
            out_ << ": " << column;
        out_ << ": " << (warning ? "warning: " : "") << terminalText(problem);
        if (otherRow > 0)
            out_ << shownCsv_ << ':' << otherRow;
        out_ << '\n';
    }
    // A bank line's bytes for a field; empty, with the problem told, when it cannot be one.
    std::optional<std::string> bankLine(long row, std::string_view column, const std::string& text);
    std::optional<std::string> flagLine(long row, std::string_view column, const std::string& text);
    void checkBank(const std::string& file, const std::string& output);

    std::string csv_;
    std::string shownCsv_;
    std::ostream& out_;
    bool refused_ = false;
    bool windows1250_ = false; // the sheet was saved in Windows-1250
};

bool isLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xc0 && c != 0xd7 && c != 0xf7);
}

// A spreadsheet saving in Windows-1250 writes "?" for each character it lacks, ș and ț
// among them: "Câți" comes out as "Câ?i".
bool holdsLostLetter(std::string_view text)
{
    char32_t before = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = *quiz::nextUtf8(text, at);
        if (c == '?' && isLetter(before) && at < text.size()) {
            std::size_t next = at;
            if (isLetter(*quiz::nextUtf8(text, next)))
                return true;
        }
        before = c;
    }
    return false;
}

std::optional<std::string> Importer::bankLine(long row, std::string_view column, const std::string& text)
{
    if (text.find_first_of("\r\n") != std::string::npos) {
        refuse(row, column, "holds a line break, which a bank line cannot hold");
        return std::nullopt;
    }
    if (windows1250_ && holdsLostLetter(text)) {
        refuse(row, column, "\"" + text + "\" holds a \"?\" between letters, where a spreadsheet saving in "
                            "Windows-1250 puts a letter it lacks, such as ș or ț: save the sheet as CSV in UTF-8");
        return std::nullopt;
    }
    const auto& table = windows1250Bytes();
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = *quiz::nextUtf8(text, at);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        const auto found = table.find(c);
        if (found == table.end()) {
            std::string shown;
            quiz::appendUtf8(shown, c);
            refuse(row, column, "\"" + shown + "\" (" + codePoint(c) + ") has no place in Windows-1250");
            return std::nullopt;
        }
        bytes += found->second;
    }
    // The game decides each line's encoding by itself: Windows-1250 bytes that happen to
    // read as UTF-8 text show as that text.
    std::string expected;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = *quiz::nextUtf8(text, at);
        quiz::appendUtf8(expected, c == 0x015e ? 0x0218 : c == 0x015f ? 0x0219 : c == 0x0162 ? 0x021a
                                                        : c == 0x0163 ? 0x021b : c);
    }
    const std::string shown = quiz::bankTextToUtf8(bytes);
    if (shown != expected) {
        refuse(row, column, "the game would show this text as \"" + shown +
                                "\", its Windows-1250 bytes reading as UTF-8; write it otherwise");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Importer::flagLine(long row, std::string_view column, const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    const auto number = first == std::string::npos ? std::nullopt
                                                    : quiz::parseNumber(std::string_view(text).substr(first, last - first + 1));
    if (!number) {
        refuse(row, column, "\"" + text + "\" is not a number: 1 for the right answer, 0 for the others");
        return std::nullopt;
    }
    return std::to_string(*number);
}

int Importer::run(const std::string& output)
{
    if (sameFile(csv_, output))
        throw quiz::Failure(output + ": is the sheet itself, which the import would replace");
    const std::string text = sheetText(readWhole(csv_), csv_, windows1250_);
    const auto separator = csvSeparator(text);
    if (!separator) {
        refuse(1, "", "no comma, semicolon or tab after the first field: not a bank's sheet, whose row 1 holds \"" +
                          std::string(headerLabel) + "\" and the bank's header line");
        return 1;
    }
    CsvReader reader(text, *separator);
    std::string bank;
    const auto lineEnd = "\r\n";

    // Row 1: the label and the bank's header line; other fields empty, as a spreadsheet
    // pads the row.
    auto row = reader.next();
    if (!reader.error.empty())
        refuse(1, "", reader.error);
    else if (row->fields[0] != headerLabel || row->fields.size() < 2 ||
             std::any_of(row->fields.begin() + 2, row->fields.end(), [](const auto& f) { return !f.empty(); }))
        refuse(1, "", "row 1 must hold \"" + std::string(headerLabel) + "\" and the bank's header line, and nothing else");
    else if (const auto header = bankLine(1, headerLabel, row->fields[1]))
        bank += *header + lineEnd;

    row = reader.next();
    const std::vector<std::string> names(columnNames.begin(), columnNames.end());
    if (!row || !reader.error.empty() || row->fields.size() < names.size() ||
        !std::equal(names.begin(), names.end(), row->fields.begin())) {
        std::string expected;
        for (const auto& name : names)
            expected += (expected.empty() ? "" : ", ") + name;
        refuse(2, "", "row 2 must name the columns " + expected);
        return 1;
    }

    // Rows of empty fields that a spreadsheet leaves after the last block are no block;
    // between blocks they would be empty ones.
    std::vector<long> emptyRows;
    while ((row = reader.next())) {
        const auto& fields = row->fields;
        if (!reader.error.empty()) {
            refuse(row->number, "", reader.error);
            continue;
        }
        const bool empty = std::all_of(fields.begin(), fields.end(), [](const auto& f) { return f.empty(); });
        if (empty) {
            emptyRows.push_back(row->number);
            continue;
        }
        for (const long number : emptyRows)
            refuse(number, "", "is empty, and a bank holds no empty block: delete the row");
        emptyRows.clear();
        if (fields.size() < names.size() ||
            std::any_of(fields.begin() + static_cast<long>(names.size()), fields.end(),
                        [](const auto& f) { return !f.empty(); })) {
            refuse(row->number, "",
                   "holds " + std::to_string(fields.size()) + " columns, a block " + std::to_string(names.size()));
            continue;
        }
        std::string block;
        bool whole = true;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const bool isFlag = i == 3 || i == 5 || i == 7;
            const auto line = isFlag ? flagLine(row->number, names[i], fields[i]) : bankLine(row->number, names[i], fields[i]);
            whole = whole && line;
            if (line)
                block += *line + lineEnd;
        }
        if (whole)
            bank += block + lineEnd;
    }
    if (refused_)
        return 1;

    ReplacingFile file(output);
    file.stream() << bank;
    file.close();
    checkBank(file.temporaryName(), output);
    if (refused_)
        return 1;
    file.commit();
    return 0;
}

// Check's problems, each at the row and column of its line: every row became a block.
void Importer::checkBank(const std::string& file, const std::string& output)
{
    const auto rowOf = [](long line) { return line < 2 ? 1 : firstBlockRow + (line - 2) / quiz::linesPerBlock; };
    const auto columnOf = [](long line) -> std::string_view {
        if (line < 2)
            return headerLabel;
        const auto within = static_cast<std::size_t>((line - 2) % quiz::linesPerBlock);
        return within < columnNames.size() ? columnNames[within] : "";
    };
    BankChecker checker([&](const BankProblem& problem) {
        if (problem.line == 0) {
            refuse(0, "", "the bank made of it cannot be read: " + problem.text);
            return;
        }
        refuse(rowOf(problem.line), columnOf(problem.line), problem.text, problem.warning,
               problem.otherFile.empty() ? 0 : rowOf(problem.otherLine));
    });
    checker.check(file, output);
}

} // namespace

int importBank(const std::string& csv, const std::string& output, std::ostream& out)
{
    return Importer(csv, out).run(output);
}
