// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkcommand.h"

#include "reference.h"
#include "terminaltext.h"

#include "quiz/bankstream.h"
#include "quiz/blockreader.h"
#include "quiz/difficulty.h"
#include "quiz/failure.h"
#include "quiz/textdecode.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>

namespace {

using quiz::Field;

constexpr std::array<Field, 3> flagFields{Field::FlagA, Field::FlagB, Field::FlagC};
constexpr std::array<Field, 3> answerFields{Field::AnswerA, Field::AnswerB, Field::AnswerC};
constexpr char letters[] = "ABC";

bool isFlag(Field field)
{
    return std::find(flagFields.begin(), flagFields.end(), field) != flagFields.end();
}

char letterOf(Field field)
{
    for (int i = 0; i < 3; ++i) {
        if (flagFields[i] == field || answerFields[i] == field)
            return letters[i];
    }
    return '?';
}

// Runs of blanks made one and the ends trimmed: two texts that read the same on screen
// compare equal.
std::string blanksFolded(std::string_view utf8)
{
    std::string out;
    for (char c : utf8) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string normalized(std::string_view bytes)
{
    return blanksFolded(quiz::bankTextToUtf8(bytes));
}

std::optional<int> builtInSize(const std::string& file)
{
    const std::string name = std::filesystem::path(file).filename().string();
    for (auto difficulty : {quiz::Difficulty::Usor, quiz::Difficulty::Mediu, quiz::Difficulty::Greu}) {
        if (quiz::bankFor(difficulty).fileName == name)
            return quiz::bankFor(difficulty).bankSize;
    }
    return std::nullopt;
}

// What a first reading of a file finds, which the problems of its first lines depend on:
// how many blocks it holds and which encoding most of its lines are in.
struct Survey {
    long blocks = 0;
    long utf8Lines = 0;
    long windows1250Lines = 0;
    quiz::BankTextEncoding first = quiz::BankTextEncoding::Ascii;
    bool failed = false;
};

// Problems are printed block by block as they are found, so memory holds one block and
// the questions seen, never the list of problems of a monstrous file.
} // namespace

class BankChecker::Checker {
public:
    explicit Checker(BankChecker::Sink sink)
        : sink_(std::move(sink))
    {
    }

    void checkFile(const std::string& file, const std::string& nameForSize);

private:
    Survey survey(const std::string& file);
    void readBlock(quiz::BankStream& in);
    void judgeBlock();
    bool isBlankTail(quiz::BankStream& in);
    // The block's text lines, each with its line number.
    std::array<std::pair<long, const std::string*>, 7> textLines() const;
    void warnOfLoneAmpersands();
    void warnOfMixedEncodings(const Survey& survey);
    void report(long line, std::string text, std::string otherFile = {}, long otherLine = 0)
    {
        if (!surveying_)
            problems_.push_back({line, std::move(text), false, std::move(otherFile), otherLine});
    }
    void warn(long line, std::string text)
    {
        if (!surveying_)
            problems_.push_back({line, std::move(text), true});
    }
    void printProblems();

    BankChecker::Sink sink_;
    bool surveying_ = false;
    std::string file_;
    std::vector<BankProblem> problems_; // of the block under way
    std::map<std::string, std::pair<std::string, long>> seenQuestions_; // question → file, line

    // The block under way.
    quiz::Question block_;
    std::array<long, quiz::fieldCount> lines_{};
    std::array<bool, 3> flagRead_{};
};

Survey BankChecker::Checker::survey(const std::string& file)
{
    Survey found;
    surveying_ = true;
    try {
        quiz::BankStream in(file);
        in.skipLine();
        while (!in.atEnd()) {
            readBlock(in);
            if (isBlankTail(in))
                break;
            ++found.blocks;
            for (const auto& [line, text] : textLines()) {
                const auto encoding = quiz::bankTextEncoding(*text);
                if (encoding == quiz::BankTextEncoding::Ascii)
                    continue;
                if (found.first == quiz::BankTextEncoding::Ascii)
                    found.first = encoding;
                ++(encoding == quiz::BankTextEncoding::Utf8 ? found.utf8Lines : found.windows1250Lines);
            }
        }
        in.close();
    } catch (const quiz::Failure&) {
        found.failed = true;
    }
    surveying_ = false;
    return found;
}

void BankChecker::Checker::checkFile(const std::string& file, const std::string& nameForSize)
{
    file_ = file;
    const Survey surveyed = survey(file);
    const auto size = builtInSize(nameForSize);
    const bool counted = size && !surveyed.failed;
    std::optional<std::string> failure;
    try {
        quiz::BankStream in(file);
        in.skipLine();
        if (counted && surveyed.blocks < *size)
            report(1, "holds " + std::to_string(surveyed.blocks) + " blocks, the game expects " +
                          std::to_string(*size));
        printProblems();
        for (long index = 0; !in.atEnd(); ++index) {
            const long start = in.lineNo();
            readBlock(in);
            if (isBlankTail(in))
                break;
            judgeBlock();
            warnOfLoneAmpersands();
            warnOfMixedEncodings(surveyed);
            if (counted && index == *size)
                report(start, "holds " + std::to_string(surveyed.blocks) +
                                  " blocks: this one and the rest lie past the " + std::to_string(*size) +
                                  " the game expects");
            printProblems();
        }
        in.close();
    } catch (const quiz::Failure& readFailure) {
        failure = readFailure.what();
    }
    printProblems();
    // A file that cannot be read has no line to point at.
    if (failure)
        sink_({0, *failure});
}

// In line order; on one line, in the order found.
void BankChecker::Checker::printProblems()
{
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const BankProblem& a, const BankProblem& b) { return a.line < b.line; });
    for (const auto& problem : problems_)
        sink_(problem);
    problems_.clear();
}

// The same fields, in the same order and through the same reader as the game, but
// through a bad flag and on to the end of the file.
void BankChecker::Checker::readBlock(quiz::BankStream& in)
{
    block_ = {};
    const auto slots = quiz::BlockSlots::of(block_);
    for (int i = 0; i < quiz::fieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        const long line = in.lineNo();
        lines_[static_cast<std::size_t>(i)] = line;
        if (!isFlag(field)) {
            quiz::readField(in, field, slots);
            continue;
        }
        // Not through readField: a thrown failure for each bad flag cost more than the
        // rest of the check on a file of bad lines.
        const auto flag = static_cast<std::size_t>(letterOf(field) - 'A');
        auto& answer = block_.answers[flag];
        const auto number = in.tryReadNumber();
        flagRead_[flag] = number.has_value();
        answer.corect = number ? static_cast<std::uint8_t>(static_cast<std::uint32_t>(*number)) : 0;
        if (!number) {
            report(line, std::string("flag of answer ") + letterOf(field) + ": Invalid numeric input");
            continue;
        }
        if (in.lineNo() > line + 1)
            report(line, std::string("flag line of answer ") + letterOf(field) +
                             " is blank: the game takes the number from a later line and reads the rest of the "
                             "block one line late");
    }
    in.skipLine();
}

// Blank lines after the last block read as one more empty block, which the game never
// draws; they are no block and no problem.
bool BankChecker::Checker::isBlankTail(quiz::BankStream& in)
{
    const auto blank = [](const std::string& text) { return normalized(text).empty(); };
    return in.atEnd() && blank(block_.part1) && blank(block_.part2) && blank(block_.part3) &&
           blank(block_.reference) &&
           std::all_of(block_.answers.begin(), block_.answers.end(),
                       [&](const quiz::raspuns& a) { return a.corect == 0 && blank(a.text); });
}

std::array<std::pair<long, const std::string*>, 7> BankChecker::Checker::textLines() const
{
    const auto lineOf = [&](Field field) { return lines_[static_cast<std::size_t>(field)]; };
    return {{{lineOf(Field::Part1), &block_.part1},
             {lineOf(Field::Part2), &block_.part2},
             {lineOf(Field::Part3), &block_.part3},
             {lineOf(Field::AnswerA), &block_.answers[0].text},
             {lineOf(Field::AnswerB), &block_.answers[1].text},
             {lineOf(Field::AnswerC), &block_.answers[2].text},
             {lineOf(Field::Reference), &block_.reference}}};
}

namespace {

// The game shows "&" in its texts as the underline of the character after it, and "&&"
// as "&": "Sodoma & Gomora" would show an underlined blank.
bool holdsLoneAmpersand(std::string_view text)
{
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 2)) {
        if (at + 1 == text.size() || text[at + 1] != '&')
            return true;
    }
    return false;
}

} // namespace

void BankChecker::Checker::warnOfLoneAmpersands()
{
    for (const auto& [line, text] : textLines()) {
        if (holdsLoneAmpersand(*text))
            warn(line,
                 "a lone \"&\" shows as the underline of the character after it; write \"&&\" for \"&\"");
    }
}

// The game reads each line by itself, so a mixed bank still shows; but a Windows-1250
// line that happens to read as UTF-8 shows wrong, and it hides best among UTF-8 lines.
// The lines in the smaller share are named; on a tie, those unlike the first.
void BankChecker::Checker::warnOfMixedEncodings(const Survey& survey)
{
    using quiz::BankTextEncoding;
    const long utf8 = survey.utf8Lines;
    const long windows1250 = survey.windows1250Lines;
    if (utf8 == 0 || windows1250 == 0)
        return;
    const BankTextEncoding usual = utf8 > windows1250   ? BankTextEncoding::Utf8
                                   : windows1250 > utf8 ? BankTextEncoding::Windows1250
                                                        : survey.first;
    const auto name = [](BankTextEncoding e) { return e == BankTextEncoding::Utf8 ? "UTF-8" : "Windows-1250"; };
    const std::string why = std::string(" in a bank mostly in ") + name(usual) + " (" +
                            std::to_string(usual == BankTextEncoding::Utf8 ? utf8 : windows1250) + " of its " +
                            std::to_string(utf8 + windows1250) + " lines beyond ASCII): the two encodings are mixed";
    for (const auto& [line, text] : textLines()) {
        const auto encoding = quiz::bankTextEncoding(*text);
        if (encoding != BankTextEncoding::Ascii && encoding != usual)
            warn(line, std::string("text in ") + name(encoding) + why);
    }
}

void BankChecker::Checker::judgeBlock()
{
    const long first = lines_[0];
    const auto lineOf = [&](Field field) { return lines_[static_cast<std::size_t>(field)]; };

    // Each line decoded by itself, as the game shows them.
    const std::string question = blanksFolded(quiz::bankTextToUtf8(block_.part1) + " " +
                                              quiz::bankTextToUtf8(block_.part2) + " " +
                                              quiz::bankTextToUtf8(block_.part3));
    if (question.empty()) {
        report(first, "question has no text");
    } else {
        const auto [seen, isNew] = seenQuestions_.emplace(question, std::pair(file_, first));
        if (!isNew)
            report(first, "question already stands at ", seen->second.first, seen->second.second);
    }

    if (std::all_of(flagRead_.begin(), flagRead_.end(), [](bool read) { return read; })) {
        std::string ones;
        bool onlyZeroOrOne = true;
        for (int i = 0; i < 3; ++i) {
            const int flag = block_.answers[static_cast<std::size_t>(i)].corect;
            if (flag == 1)
                ones += letters[i];
            else if (flag != 0) {
                onlyZeroOrOne = false;
                report(lineOf(flagFields[static_cast<std::size_t>(i)]),
                       std::string("flag of answer ") + letters[i] + " is " + std::to_string(flag) +
                           ", not 0 or 1");
            }
        }
        if (onlyZeroOrOne && ones.empty())
            report(first, "no answer is flagged 1");
        else if (ones.size() > 1) {
            std::string names(1, ones[0]);
            for (std::size_t i = 1; i < ones.size(); ++i)
                names += std::string(", ") + ones[i];
            report(first, "answers " + names + " are all flagged 1; exactly one may be");
        }
    }

    std::array<std::string, 3> answers;
    for (std::size_t i = 0; i < 3; ++i) {
        answers[i] = normalized(block_.answers[i].text);
        const long line = lineOf(answerFields[i]);
        if (answers[i].empty()) {
            report(line, std::string("answer ") + letters[i] + " is empty");
            continue;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (answers[j] == answers[i]) {
                report(line, std::string("answer ") + letters[i] + " is the same as answer " + letters[j]);
                break;
            }
        }
    }

    const long referenceLine = lineOf(Field::Reference);
    const std::string reference = quiz::bankTextToUtf8(block_.reference);
    if (normalized(block_.reference).empty())
        report(referenceLine, "reference is empty");
    else
        for (auto& problem : referenceProblems(reference))
            report(referenceLine, std::move(problem));
}

BankChecker::BankChecker(Sink sink)
    : checker_(std::make_unique<Checker>([this, sink = std::move(sink)](const BankProblem& problem) {
        foundAny_ = foundAny_ || !problem.warning;
        sink(problem);
    }))
{
}

BankChecker::~BankChecker() = default;

void BankChecker::check(const std::string& file, const std::string& nameForSize)
{
    checker_->checkFile(file, nameForSize);
}

int checkBanks(const std::vector<std::string>& files, std::ostream& out)
{
    std::string shownFile;
    BankChecker checker([&](const BankProblem& problem) {
        out << shownFile;
        if (problem.line > 0)
            out << ':' << problem.line;
        out << ": " << (problem.warning ? "warning: " : "") << terminalText(problem.text);
        if (!problem.otherFile.empty())
            out << terminalName(problem.otherFile) << ':' << problem.otherLine;
        out << '\n';
    });
    for (const auto& file : files) {
        shownFile = terminalName(file);
        checker.check(file, file);
    }
    return checker.foundAny() ? 1 : 0;
}
