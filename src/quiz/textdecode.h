#pragma once

#include <string>
#include <string_view>

namespace quiz {

// Turns one line of a bank into UTF-8 for display: a line that is valid UTF-8 and holds
// a byte above 0x7F is taken as UTF-8, any other line as Windows-1250. The cedilla
// letters ş ţ Ş Ţ, which Windows-1250 offers in place of the Romanian comma-below
// letters, come out as ș ț Ș Ț.
std::string bankTextToUtf8(std::string_view bytes);

} // namespace quiz
