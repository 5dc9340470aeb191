// SPDX-License-Identifier: GPL-3.0-or-later
#include "banktool.h"

#include "checkcommand.h"
#include "exportcommand.h"
#include "importcommand.h"
#include "showcommand.h"
#include "terminaltext.h"

#include "quiz/failure.h"
#include "quiz/fileaccess.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>

namespace {

constexpr const char* usage = "Usage: tivelmar-bank show FILE K\n"
                              "       tivelmar-bank check FILE...\n"
                              "       tivelmar-bank export FILE [-o CSV]\n"
                              "       tivelmar-bank import CSV -o FILE\n"
                              "       tivelmar-bank --help\n";

constexpr const char* help =
    "\n"
    "Tools for the authors of Tivelmar's question banks (u.zol, m.zol, g.zol).\n"
    "\n"
    "show FILE K\n"
    "    Prints block K (counted from 0) exactly as the game reads it, in seven lines:\n"
    "    part1, part2 and part3 of the question, the answers A, B and C each with the\n"
    "    flag the game stores (0 to 255, so -1 shows as 255), and the reference. Text\n"
    "    is shown as UTF-8; bytes below 0x20 and 0x7F appear as \\xHH and a backslash\n"
    "    as \\\\. A block past the end of the file shows empty, as in the game.\n"
    "    Note that the game draws block K for K from 0 to the bank's size minus 2.\n"
    "\n"
    "check FILE...\n"
    "    Lints the banks and prints one FILE:LINE: problem line for each problem:\n"
    "    - u.zol, m.zol and g.zol must hold 192, 506 and 303 blocks;\n"
    "    - every flag line must hold a number, and a blank flag line is reported\n"
    "      because it shifts the rest of the block;\n"
    "    - exactly one answer of a block is flagged 1, the others 0;\n"
    "    - no question without text, no empty answer or reference, no two answers\n"
    "      of a block alike;\n"
    "    - a reference reads \"Book C:V\", \"Book C:V-W\", \"Book C:V,W\" or \"Book C\",\n"
    "      several joined by \"; \", with a book of the Romanian Protestant Bible\n"
    "      (with or without diacritics) and a chapter that book has;\n"
    "    - no question stands twice in the files checked together.\n"
    "    A warning (FILE:LINE: warning: ...) names each line whose text reads in the\n"
    "    other encoding than most of its bank's lines, UTF-8 or Windows-1250, and each\n"
    "    question, answer or reference line with a lone \"&\", which the game shows as\n"
    "    the underline of the character after it (\"&&\" shows one \"&\"). Bank text in\n"
    "    the messages is escaped as by show, and so are file names.\n"
    "\n"
    "export FILE [-o CSV]\n"
    "    Writes the bank as a spreadsheet's CSV, to CSV or to standard output: UTF-8\n"
    "    with a byte-order mark, rows ending in CR LF, fields quoted where they must\n"
    "    be, text as the game shows it. Row 1 holds \"Antet\" and the bank's header\n"
    "    line, row 2 the column names Intrebare 1, Intrebare 2, Intrebare 3, Corect A,\n"
    "    Raspuns A, Corect B, Raspuns B, Corect C, Raspuns C, Referinta, and each row\n"
    "    after it one block. A flag shows as the game stores it (0 to 255).\n"
    "\n"
    "import CSV -o FILE\n"
    "    Makes the bank FILE from a sheet laid out as export writes it and saved by any\n"
    "    spreadsheet: separated by commas, semicolons or tabs (whichever follows\n"
    "    \"Antet\"), in UTF-8 with or without a byte-order mark or in Windows-1250,\n"
    "    quoted fields with doubled quotes. The bank is written in Windows-1250 with\n"
    "    CR LF, ș ț Ș Ț stored as the cedilla letters ş ţ Ş Ţ, which the game shows as\n"
    "    ș ț Ș Ț. A field may not hold a line break or a character Windows-1250 lacks\n"
    "    or that the game would show otherwise, a flag must be a number, a block's row\n"
    "    holds ten columns, and empty rows may only follow the last block; in a sheet\n"
    "    saved in Windows-1250 a \"?\" between letters, where the spreadsheet dropped a\n"
    "    letter it lacks, is refused too. The bank is then checked as check does, its\n"
    "    block count judged by the name FILE. Each problem is printed as\n"
    "    CSV:ROW: column: problem, warnings as check prints them;\n"
    "    on any problem nothing is written. FILE is replaced only when all went well,\n"
    "    through a temporary file beside it, and may not be CSV itself. Open the CSV\n"
    "    in a spreadsheet with every column typed Text: as Standard, \"01\" becomes 1\n"
    "    and \"1:3\" a time.\n"
    "\n"
    "Exit status: 0 when all is well or there are warnings only, 1 on a problem, a\n"
    "file that cannot be read or an output that cannot be written, 2 on bad usage.\n";

int badUsage(std::ostream& err, const std::string& why)
{
    err << "tivelmar-bank: " << terminalName(why) << '\n' << usage;
    return 2;
}

// FILE with an optional "-o OUT" on either side; nothing when the words are otherwise.
std::optional<std::pair<std::string, std::string>> fileAndOutput(const std::vector<std::string>& args)
{
    std::vector<std::string> files;
    std::string output;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "-o")
            files.push_back(args[i]);
        else if (i + 1 < args.size() && output.empty() && !args[i + 1].empty())
            output = args[++i];
        else
            return std::nullopt;
    }
    if (files.size() != 1)
        return std::nullopt;
    return std::pair(files[0], output);
}

// The commands that read one file and write another: every failure ends here.
template <typename Command>
int fileCommand(std::ostream& err, Command command)
{
    try {
        return command();
    } catch (const quiz::Failure& failure) {
        err << "tivelmar-bank: " << terminalName(failure.what()) << '\n';
        return 1;
    }
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty())
        return badUsage(err, "no command given");
    const std::string& verb = args[0];
    if (verb == "--help" || verb == "-h" || verb == "help") {
        out << usage << help;
        return 0;
    }
    if (verb == "show") {
        if (args.size() != 3)
            return badUsage(err, "show takes a file and a block number");
        const std::string& k = args[2];
        std::uint64_t block = 0;
        const auto [end, error] = std::from_chars(k.data(), k.data() + k.size(), block);
        if (k.empty() || error != std::errc() || end != k.data() + k.size())
            return badUsage(err, "block number \"" + k + "\" is not a number from 0 up");
        return showBlock(args[1], block, out, err);
    }
    if (verb == "check") {
        if (args.size() < 2)
            return badUsage(err, "check takes one or more files");
        return checkBanks({args.begin() + 1, args.end()}, out);
    }
    if (verb == "export") {
        const auto files = fileAndOutput(args);
        if (!files)
            return badUsage(err, "export takes a bank and, if it is not to go to standard output, -o CSV");
        return fileCommand(err, [&] {
            exportBank(files->first, files->second, out);
            return 0;
        });
    }
    if (verb == "import") {
        const auto files = fileAndOutput(args);
        if (!files || files->second.empty())
            return badUsage(err, "import takes a CSV file and -o BANK");
        return fileCommand(err, [&] { return importBank(files->first, files->second, out); });
    }
    return badUsage(err, "unknown command \"" + verb + "\"");
}

} // namespace

int runBankTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // A full disk or a closed output makes the first failed write throw, so a command
    // stops there instead of working on for a reader who gets nothing.
    const auto exceptions = out.exceptions();
    try {
        out.exceptions(std::ios::badbit);
        const int status = runCommand(args, out, err);
        out.flush();
        out.exceptions(exceptions);
        return status;
    } catch (const std::ios_base::failure&) {
        const int error = errno;
        out.exceptions(exceptions);
        err << "tivelmar-bank: cannot write the output: " << quiz::systemMessage(error) << '\n';
        return 1;
    }
}
