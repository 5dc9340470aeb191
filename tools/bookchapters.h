// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The books of the Romanian Protestant Bible with their chapter counts. A name matches
// with or without its diacritics, cedilla or comma below alike.
std::optional<int> chaptersOf(std::string_view utf8BookName);

// The name with ă â î ș ş ț ţ and their capitals reduced to plain letters.
std::string withoutDiacritics(std::string_view utf8);
