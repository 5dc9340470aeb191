// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include "bookchapters.h"

#include <charconv>
#include <optional>

namespace {

// A chapter or verse: digits without a leading zero, so at least 1.
std::optional<int> positiveNumber(std::string_view& text)
{
    if (text.empty() || text.front() < '1' || text.front() > '9')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

std::optional<std::string> partProblem(std::string_view part)
{
    std::string quoted(1, '"');
    quoted += part;
    quoted += '"';
    const auto blank = part.rfind(' ');
    std::string_view place = blank == std::string_view::npos ? std::string_view() : part.substr(blank + 1);
    const std::string_view book = blank == std::string_view::npos ? part : part.substr(0, blank);

    const auto chapter = positiveNumber(place);
    bool shapeOk = chapter.has_value() && !book.empty();
    std::optional<int> firstVerse;
    std::optional<int> lastVerse;
    char joint = 0;
    if (shapeOk && place.starts_with(':')) {
        place.remove_prefix(1);
        firstVerse = positiveNumber(place);
        if (firstVerse && (place.starts_with('-') || place.starts_with(','))) {
            joint = place.front();
            place.remove_prefix(1);
            lastVerse = positiveNumber(place);
            shapeOk = lastVerse.has_value();
        } else {
            shapeOk = firstVerse.has_value();
        }
    }
    if (!shapeOk || !place.empty())
        return quoted + " is not \"Book C:V\", \"Book C:V-W\", \"Book C:V,W\" or \"Book C\"";

    const auto chapters = chaptersOf(book);
    if (!chapters)
        return "unknown book \"" + std::string(book) + "\" in " + quoted;
    if (*chapter > *chapters)
        return std::string(book) + " has " + std::to_string(*chapters) + " chapters, not " +
               std::to_string(*chapter) + " (" + quoted + ")";
    if (lastVerse && *lastVerse <= *firstVerse)
        return "verses " + std::to_string(*firstVerse) + joint + std::to_string(*lastVerse) +
               " do not go up (" + quoted + ")";
    return std::nullopt;
}

} // namespace

std::vector<std::string> referenceProblems(std::string_view utf8)
{
    std::vector<std::string> problems;
    for (;;) {
        const auto joint = utf8.find("; ");
        if (auto problem = partProblem(utf8.substr(0, joint)))
            problems.push_back(std::move(*problem));
        if (joint == std::string_view::npos)
            return problems;
        utf8.remove_prefix(joint + 2);
    }
}
