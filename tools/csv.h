// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as spreadsheets write and read them (RFC 4180): fields that hold
// the separator, a quote, a line break or blanks at an end are quoted, with quotes doubled.

// One row, CR LF ended, separated by commas.
std::string csvRow(const std::vector<std::string>& fields);

// A spreadsheet's CSV text (UTF-8, without its byte-order mark) read row by row. Rows
// end at CR LF, LF or a lone CR outside quotes; inside quotes a line break belongs to
// the field.
class CsvReader {
public:
    CsvReader(std::string_view text, char separator);

    struct Row {
        long number; // 1-based, as the spreadsheet counts rows
        std::vector<std::string> fields;
    };
    // The next row, or nothing at the end. A row that cannot be read leaves its problem
    // in error and the reader on the next row.
    std::optional<Row> next();
    std::string error;

private:
    std::string_view text_;
    std::size_t at_ = 0;
    char separator_;
    long row_ = 0;
};

// Comma, semicolon or tab: whichever follows the first field of the first row, or
// nothing when none does.
std::optional<char> csvSeparator(std::string_view text);
