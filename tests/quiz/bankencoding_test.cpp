// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/textdecode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BankTextToUtf8, TakesUtf8UnlessItReadsAsNoTextWould)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string utf8;
    } rows[] = {
        {"ascii", "Geneza 1:1", "Geneza 1:1"},
        {"utf8_comma_letters", "\xc8\x9a\x61r\xc4\x83", "\xc8\x9a\x61r\xc4\x83"},           // Țară
        {"utf8_cedilla_fixed", "\xc5\x9f\x69 \xc5\xa2", "\xc8\x99\x69 \xc8\x9a"},          // şi Ţ
        {"windows1250_cedilla_fixed", "\xbai \xde\x61r\xe3", "\xc8\x99i \xc8\x9a\x61r\xc4\x83"}, // şi Ţară
        {"windows1250_i_circumflex", "\xcemp\xe3ra\xfei", "\xc3\x8emp\xc4\x83ra\xc8\x9bi"},  // Împăraţi
        {"truncated_utf8_is_windows1250", "\xc4", "\xc3\x84"},
        {"overlong_utf8_is_windows1250", "\xc0\xaf", "\xc5\x94\xc5\xbb"},
        {"surrogate_utf8_is_windows1250", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"},
        {"control_bytes_kept", std::string("a\0\x1f", 3), std::string("a\0\x1f", 3)},
        // Valid UTF-8 by chance: CE BA is Greek kappa, far from anything a bank holds.
        {"windows1250_valid_as_utf8_greek", "\xce\xbai", "\xc3\x8e\xc8\x99i"},                        // Își
        {"windows1250_valid_as_utf8_greek_capital", "\xce\xaa\x49", "\xc3\x8e\xc8\x98I"},                  // ÎȘI
        {"windows1250_valid_as_utf8_c1_control", "\xc2\x80", "\xc3\x82\xe2\x82\xac"},                     // Â€
        {"windows1250_valid_as_utf8_private_use", "\xee\x80\x80", "\xc3\xae\xe2\x82\xac\xe2\x82\xac"}, // î€€
        {"windows1250_valid_as_utf8_unassigned", "\xf3\xb0\x80\x80", "\xc3\xb3\xc2\xb0\xe2\x82\xac\xe2\x82\xac"},
        {"utf8_quotes_and_dashes", "\xe2\x80\x9e\x61\xe2\x80\x9d \xe2\x80\x93 \xc2\xab" "b\xc2\xbb\xe2\x80\xa6",
         "\xe2\x80\x9e\x61\xe2\x80\x9d \xe2\x80\x93 \xc2\xab" "b\xc2\xbb\xe2\x80\xa6"},              // „a” – «b»…
        {"utf8_latin_letters", "\xc3\xa9\xc3\xbc\xc5\x82", "\xc3\xa9\xc3\xbc\xc5\x82"},        // éüł
        // Any script, symbols and combining marks, each word in one script.
        {"utf8_greek_words", "\xce\x91 \xc8\x99i \xce\xa9", "\xce\x91 \xc8\x99i \xce\xa9"},                 // Α și Ω
        {"utf8_symbols", "\xe2\x82\xac\x35 \xc3\x97\x32 \xc2\xb0" "C", "\xe2\x82\xac\x35 \xc3\x97\x32 \xc2\xb0" "C"}, // €5 ×2 °C
        {"utf8_combining_comma_below", "s\xcc\xa6i", "s\xcc\xa6i"},
        {"utf8_hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},     // שלום
        {"utf8_ordinal", "1\xc2\xba", "1\xc2\xba"},                                                      // 1º
        {"utf8_han", "\xe3\xaa\xba", "\xe3\xaa\xba"},
        {"utf8_japanese_word_in_three_scripts", "\xe9\xa3\x9f\xe3\x81\xb9\xe3\x83\xa9",
         "\xe9\xa3\x9f\xe3\x81\xb9\xe3\x83\xa9"},                                                    // 食べラ
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(quiz::bankTextToUtf8(row.bytes), row.utf8);
    }
}

} // namespace
