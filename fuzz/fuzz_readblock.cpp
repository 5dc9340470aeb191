// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the block reader as a bank file, with any block number, and
// checks the reader against a plain in-memory model of the line and number rules.

#include "invariant.h"
#include "quiz/blockreader.h"
#include "quiz/failure.h"
#include "quiz/numberparse.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

const std::string& bankPath()
{
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string folder = tmp && *tmp ? tmp : "/tmp";
        if (::access("/dev/shm", W_OK) == 0)
            folder = "/dev/shm";
        return folder + "/fuzz_readblock_" + std::to_string(::getpid()) + ".zol";
    }();
    return path;
}

void writeBank(std::string_view bytes)
{
    const int fd = ::open(bankPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(fd >= 0, "cannot write the bank file");
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        check(wrote > 0, "short write");
        done += static_cast<std::size_t>(wrote);
    }
    ::close(fd);
}

// The rules in their plainest form, on the whole file in memory.
class Model {
public:
    explicit Model(std::string_view bytes)
        : data_(bytes.substr(0, bytes.find('\x1a')))
    {
    }

    bool atEnd() const { return pos_ >= data_.size(); }

    std::string line()
    {
        if (atEnd())
            return {};
        const auto lf = std::min(data_.find('\n', pos_), data_.size());
        std::string text(data_.substr(pos_, lf - pos_));
        pos_ = lf + 1;
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }

    std::optional<std::int32_t> number()
    {
        while (!atEnd() && static_cast<unsigned char>(data_[pos_]) <= 0x20)
            ++pos_;
        if (atEnd())
            return 0;
        const std::size_t start = pos_;
        while (!atEnd() && pos_ - start < 32 && static_cast<unsigned char>(data_[pos_]) > 0x20)
            ++pos_;
        const std::string_view run = data_.substr(start, pos_ - start);
        line();
        return quiz::parseNumber(run);
    }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

// Fills the slots as the reader should; false when a flag is no number, which the
// reader reports as a failure at that point.
bool modelRead(std::string_view bytes, std::uint64_t k, const quiz::BlockSlots& into, bool& beyondEnd)
{
    Model model(bytes);
    for (std::uint64_t line = 0; line < 1 + 11 * std::min<std::uint64_t>(k, bytes.size() + 1) && !model.atEnd(); ++line)
        model.line();
    beyondEnd = model.atEnd();
    into.part1 = model.line();
    into.part2 = model.line();
    into.part3 = model.line();
    for (auto& answer : into.answers) {
        const auto flag = model.number();
        answer.corect = 0;
        if (!flag)
            return false;
        answer.corect = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*flag));
        answer.text = model.line();
    }
    into.reference = model.line();
    return true;
}

quiz::Question sentinel()
{
    // A read text can never hold LF, so these show which fields a read left alone.
    const quiz::raspuns old{"\nold", 0xa5};
    return {"\nold", "\nold", "\nold", {{old, old, old}}, "\nold"};
}

bool isSentinel(const std::string& text)
{
    return text == "\nold";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks k: small values mostly, 0xff a block far beyond any file.
    std::uint64_t k = 0;
    if (size > 0) {
        k = data[0] == 0xff ? (std::uint64_t{1} << 62) : data[0] % 8;
        ++data;
        --size;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    writeBank(bytes);

    quiz::Question expected = sentinel();
    bool beyondEnd = false;
    const bool modelOk = modelRead(bytes, k, quiz::BlockSlots::of(expected), beyondEnd);

    quiz::Question target = sentinel();
    bool readerOk = true;
    try {
        quiz::readBlock(bankPath(), k, quiz::BlockSlots::of(target));
    } catch (const quiz::Failure& failure) {
        check(std::strcmp(failure.what(), "Invalid numeric input") == 0, "unknown failure text");
        readerOk = false;
    }
    check(readerOk == modelOk, "reader and model disagree on failing");
    check(target == expected, "reader and model read different fields");

    if (readerOk) {
        check(quiz::readBlock(bankPath(), k) == target, "the two forms of readBlock differ");
        if (beyondEnd)
            check(target == quiz::Question{}, "a block beyond the end is not empty");
    } else {
        // Everything up to the bad flag is stored, the flag is 0, nothing after is touched.
        const std::string* texts[] = {&target.part1, &target.part2, &target.part3, &target.answers[0].text,
                                      &target.answers[1].text, &target.answers[2].text, &target.reference};
        const auto firstUntouched = std::find_if(std::begin(texts), std::end(texts),
                                                 [](const std::string* t) { return isSentinel(*t); });
        check(firstUntouched - std::begin(texts) >= 3, "a question line was not stored");
        check(std::all_of(firstUntouched, std::end(texts), [](const std::string* t) { return isSentinel(*t); }),
              "a field after the failure was stored");
        const auto failedAnswer = static_cast<std::size_t>(firstUntouched - std::begin(texts) - 3);
        check(failedAnswer < 3 && target.answers[failedAnswer].corect == 0, "the failed flag is not 0");
    }
    for (const std::string* text : {&target.part1, &target.answers[0].text, &target.reference}) {
        if (!isSentinel(*text))
            check(text->find_first_of("\r\n\x1a") == std::string::npos, "a text kept a line end or end mark");
    }
    return 0;
}
