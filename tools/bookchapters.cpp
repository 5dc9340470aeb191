// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookchapters.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct Book {
    std::string_view name;
    int chapters;
};

constexpr Book books[] = {
    {"Geneza", 50}, {"Exodul", 40}, {"Leviticul", 27}, {"Numeri", 36}, {"Deuteronomul", 34},
    {"Iosua", 24}, {"Judecători", 21}, {"Judecătorii", 21}, {"Rut", 4}, {"1 Samuel", 31}, {"2 Samuel", 24},
    {"1 Împăraţi", 22}, {"2 Împăraţi", 25}, {"1 Cronici", 29}, {"2 Cronici", 36}, {"Ezra", 10}, {"Neemia", 13},
    {"Estera", 10}, {"Iov", 42}, {"Psalmi", 150}, {"Psalmii", 150}, {"Proverbe", 31}, {"Proverbele", 31},
    {"Eclesiastul", 12}, {"Cântarea Cântărilor", 8}, {"Isaia", 66}, {"Ieremia", 52},
    {"Plângerile lui Ieremia", 5}, {"Ezechiel", 48}, {"Daniel", 12}, {"Osea", 14}, {"Ioel", 3}, {"Amos", 9},
    {"Obadia", 1}, {"Iona", 4}, {"Mica", 7}, {"Naum", 3}, {"Habacuc", 3}, {"Ţefania", 3}, {"Hagai", 2},
    {"Zaharia", 14}, {"Maleahi", 4}, {"Matei", 28}, {"Marcu", 16}, {"Luca", 24}, {"Ioan", 21},
    {"Faptele Apostolilor", 28}, {"Romani", 16}, {"1 Corinteni", 16}, {"2 Corinteni", 13}, {"Galateni", 6},
    {"Efeseni", 6}, {"Filipeni", 4}, {"Coloseni", 4}, {"1 Tesaloniceni", 5}, {"2 Tesaloniceni", 3},
    {"1 Timotei", 6}, {"2 Timotei", 4}, {"Tit", 3}, {"Filimon", 1}, {"Evrei", 13}, {"Iacov", 5}, {"1 Petru", 5},
    {"2 Petru", 3}, {"1 Ioan", 5}, {"2 Ioan", 1}, {"3 Ioan", 1}, {"Iuda", 1}, {"Apocalipsa", 22},
};

constexpr std::pair<std::string_view, char> diacritics[] = {
    {"ă", 'a'}, {"Ă", 'A'}, {"â", 'a'}, {"Â", 'A'}, {"î", 'i'}, {"Î", 'I'}, {"ș", 's'}, {"Ș", 'S'},
    {"ş", 's'}, {"Ş", 'S'}, {"ț", 't'}, {"Ț", 'T'}, {"ţ", 't'}, {"Ţ", 'T'},
};

} // namespace

std::string withoutDiacritics(std::string_view utf8)
{
    std::string plain;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto match = std::find_if(std::begin(diacritics), std::end(diacritics),
                                        [&](const auto& d) { return utf8.substr(i).starts_with(d.first); });
        if (match != std::end(diacritics)) {
            plain += match->second;
            i += match->first.size();
        } else {
            plain += utf8[i++];
        }
    }
    return plain;
}

std::optional<int> chaptersOf(std::string_view utf8BookName)
{
    const std::string wanted = withoutDiacritics(utf8BookName);
    for (const auto& book : books) {
        if (withoutDiacritics(book.name) == wanted)
            return book.chapters;
    }
    return std::nullopt;
}
