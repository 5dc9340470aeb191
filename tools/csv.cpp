// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

namespace {

bool needsQuotes(std::string_view field, char separator)
{
    return field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' ||
                               field.back() == '\t'));
}

bool endsRow(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

std::string csvRow(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        const std::string& field = fields[i];
        if (!needsQuotes(field, ',')) {
            row += field;
            continue;
        }
        row += '"';
        for (char c : field) {
            if (c == '"')
                row += '"';
            row += c;
        }
        row += '"';
    }
    return row + "\r\n";
}

CsvReader::CsvReader(std::string_view text, char separator)
    : text_(text)
    , separator_(separator)
{
}

std::optional<CsvReader::Row> CsvReader::next()
{
    error.clear();
    if (at_ >= text_.size())
        return std::nullopt;
    Row row{++row_, {}};
    std::string field;
    bool quoted = false;     // inside quotes
    bool wasQuoted = false;  // the field began with a quote
    bool closed = false;     // its closing quote has passed
    for (;;) {
        if (at_ >= text_.size()) {
            if (quoted)
                error = "a quoted field runs on to the end of the file";
            row.fields.push_back(std::move(field));
            return row;
        }
        const char c = text_[at_++];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (at_ < text_.size() && text_[at_] == '"') {
                field += '"';
                ++at_;
            } else {
                quoted = false;
                closed = true;
            }
            continue;
        }
        if (c == separator_ || endsRow(c)) {
            row.fields.push_back(std::move(field));
            field.clear();
            wasQuoted = closed = false;
            if (c == separator_)
                continue;
            if (c == '\r' && at_ < text_.size() && text_[at_] == '\n')
                ++at_;
            return row;
        }
        if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
            continue;
        }
        if (closed && error.empty())
            error = "text follows the closing quote of a field";
        field += c;
    }
}

std::optional<char> csvSeparator(std::string_view text)
{
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ',' || c == ';' || c == '\t'))
            return c;
        else if (!quoted && endsRow(c))
            return std::nullopt;
    }
    return std::nullopt;
}
