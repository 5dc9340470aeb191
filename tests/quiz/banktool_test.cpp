// SPDX-License-Identifier: GPL-3.0-or-later
#include "bankbuilder.h"
#include "tempfolder.h"
#include "toolrun.h"

#include "banktool.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One clean block: lines 2 to 12 of a file whose header is line 1.
std::vector<std::string> goodBlock(const std::string& question = "Cine a zidit corabia?")
{
    return {question, "", "", "1", "Noe", "0", "Moise", "0", "Avraam", "Geneza 6:14", ""};
}

std::string bankOf(const std::vector<std::vector<std::string>>& blocks)
{
    BankLines bank{{"header"}};
    for (const auto& block : blocks)
        bank.lines.insert(bank.lines.end(), block.begin(), block.end());
    return bank.text();
}

// What check prints for `messages`, one "LINE: text" a line: each line after "FILE:".
std::string eachLineOf(const std::string& file, const std::string& messages)
{
    std::string printed;
    std::istringstream lines(messages);
    for (std::string line; std::getline(lines, line);)
        printed += file + ":" + line + "\n";
    return printed;
}

TEST(BankToolShow, PrintsTheBlockAsTheGameReadsIt)
{
    TempFolder folder;
    const auto file = folder.write("m.zol", bankOf({goodBlock("skipped"),
                                                    {"Ce \xbai cine?", "tab\there", "back\\slash", "-1", "Da",
                                                     "256", "Nu\x7f", "2", "Poate", "Iov 1:1", ""}}));
    const ToolRun run = runTool({"show", file, "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "part1: Ce \xc8\x99i cine?\n"
                       "part2: tab\\x09here\n"
                       "part3: back\\\\slash\n"
                       "A 255: Da\n"
                       "B 0: Nu\\x7f\n"
                       "C 2: Poate\n"
                       "reference: Iov 1:1\n");
    EXPECT_EQ(run.err, "");
}

TEST(BankToolShow, ReportsTheReadersFailure)
{
    TempFolder folder;
    const auto bad = folder.write("u.zol", bankOf({{"q", "", "", "1x", "Da"}}));
    const struct {
        const char* name;
        std::string file;
        std::string err;
    } rows[] = {
        {"missing_file", folder.path("g.zol"), "tivelmar-bank: " + folder.path("g.zol") + ": File not found\n"},
        {"bad_flag", bad, "tivelmar-bank: " + bad + ": Invalid numeric input\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = runTool({"show", row.file, "0"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, row.err);
    }
}

TEST(BankTool, RejectsBadUsage)
{
    const std::vector<std::vector<std::string>> rows = {
        {}, {"list"}, {"show", "u.zol"}, {"show", "u.zol", "-1"}, {"show", "u.zol", "1x"}, {"check"},
        {"export"}, {"export", "u.zol", "-o"}, {"export", "u.zol", "m.zol"}, {"import", "u.csv"},
        {"import", "u.csv", "-o"}, {"import", "-o", "u.zol"},
    };
    for (const auto& args : rows) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        EXPECT_NE(run.err.find("Usage:"), std::string::npos);
    }
    const ToolRun help = runTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("show FILE K"), std::string::npos);
    EXPECT_NE(help.out.find("check FILE..."), std::string::npos);
    EXPECT_NE(help.out.find("export FILE [-o CSV]"), std::string::npos);
    EXPECT_NE(help.out.find("import CSV -o FILE"), std::string::npos);
}

struct CheckRow {
    const char* name;
    std::vector<std::string> block; // lines 2 to 12 of t.zol
    std::string problems;           // what check prints after "t.zol:"
};

std::vector<std::string> with(std::vector<std::string> block, std::size_t index, const std::string& line)
{
    block[index] = line;
    return block;
}

TEST(BankToolCheck, ReportsEachProblemAtItsLine)
{
    const CheckRow rows[] = {
        {"clean", goodBlock(), ""},
        {"blank_lines_after_the_last_block", {"Cine?", "", "", "1", "Noe", "0", "Moise", "0", "Avraam", "Iov 1:1", "",
                                              "", " ", "\t", ""},
         ""},
        {"bad_flag", with(goodBlock(), 5, "da"), "7: flag of answer B: Invalid numeric input\n"},
        {"blank_flag_line", {"Cine?", "", "", "", "1", "Noe", "0", "Moise", "0", "Avraam", "Geneza 6:14", ""},
         "5: flag line of answer A is blank: the game takes the number from a later line and reads the rest of "
         "the block one line late\n"},
        {"flag_of_two", with(goodBlock(), 5, "2"), "7: flag of answer B is 2, not 0 or 1\n"},
        {"flag_of_minus_one", with(goodBlock(), 3, "-1"), "5: flag of answer A is 255, not 0 or 1\n"},
        {"no_right_answer", with(goodBlock(), 3, "0"), "2: no answer is flagged 1\n"},
        {"two_right_answers", with(goodBlock(), 7, "1"), "2: answers A, C are all flagged 1; exactly one may be\n"},
        {"no_question_text", with(goodBlock(), 0, " \t"), "2: question has no text\n"},
        {"empty_answer", with(goodBlock(), 6, ""), "8: answer B is empty\n"},
        {"answers_alike", with(goodBlock(), 8, " Noe  "), "10: answer C is the same as answer A\n"},
        {"empty_reference", with(goodBlock(), 9, ""), "11: reference is empty\n"},
        {"unknown_book", with(goodBlock(), 9, "Genesis 6:14"), "11: unknown book \"Genesis\" in \"Genesis 6:14\"\n"},
        {"chapter_too_high", with(goodBlock(), 9, "Rut 5:1"), "11: Rut has 4 chapters, not 5 (\"Rut 5:1\")\n"},
        // ESC ] 0 ; X BEL retitled the terminal.
        {"control_bytes_escaped", with(goodBlock(), 9, "\x1b]0;X\x07Geneza 1:1"),
         "11: unknown book \"\\x1b]0;X\\x07Geneza\" in \"\\x1b]0;X\\x07Geneza 1:1\"\n"},
        {"two_bad_parts", with(goodBlock(), 9, "Rut 5; Ioan 3:"),
         "11: Rut has 4 chapters, not 5 (\"Rut 5\")\n"
         "11: \"Ioan 3:\" is not \"Book C:V\", \"Book C:V-W\", \"Book C:V,W\" or \"Book C\"\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto file = folder.write("t.zol", bankOf({row.block}));
        const ToolRun run = runTool({"check", file});
        EXPECT_EQ(run.out, eachLineOf(file, row.problems));
        EXPECT_EQ(run.status, row.problems.empty() ? 0 : 1);
    }
}

TEST(BankToolCheck, ComparesBlockCountsWithTheGamesTable)
{
    TempFolder folder;
    const auto shortBank = folder.write("short/u.zol", numberedBank(191).text());
    const auto longBank = folder.write("long/u.zol", numberedBank(194).text());
    const auto exact = folder.write("exact/u.zol", numberedBank(192).text());
    EXPECT_EQ(runTool({"check", shortBank}).out, shortBank + ":1: holds 191 blocks, the game expects 192\n");
    EXPECT_EQ(runTool({"check", longBank}).out,
              longBank + ":2114: holds 194 blocks: this one and the rest lie past the 192 the game expects\n");
    EXPECT_EQ(runTool({"check", exact}).status, 0);
}

TEST(BankToolCheck, FindsAQuestionStandingTwice)
{
    TempFolder folder;
    const auto first = folder.write("a.zol", bankOf({goodBlock("Cine a zidit corabia?")}));
    const auto second = folder.write("b.zol", bankOf({goodBlock("Cine a zis?"), goodBlock("Cine  a zidit corabia? ")}));
    const ToolRun run = runTool({"check", first, second});
    EXPECT_EQ(run.out, second + ":13: question already stands at " + first + ":2\n");
    EXPECT_EQ(run.status, 1);
}

TEST(BankToolCheck, WarnsWhereABankMixesTheTwoEncodings)
{
    const std::string windows1250 = "\xcen ce zi a \xeemp\xe3r\xfeit?"; // În ce zi a împărţit?
    const std::string byChance = "\xce\xbai zice Domnul";                // Îşi, valid UTF-8 as κi
    const std::string utf8 = "\xc8\x98tefan";                            // Ștefan
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> blocks;
        std::string warnings; // what check prints after "t.zol:"
    } rows[] = {
        {"windows1250_valid_as_utf8_by_chance", {goodBlock(windows1250), goodBlock(byChance)}, ""},
        {"utf8_only", {goodBlock(utf8), with(goodBlock("Cine?"), 4, utf8 + "a")}, ""},
        {"one_utf8_line", {goodBlock(windows1250), with(goodBlock(byChance), 4, utf8)},
         "17: warning: text in UTF-8 in a bank mostly in Windows-1250 (2 of its 3 lines beyond ASCII): the two "
         "encodings are mixed\n"},
        {"tie_goes_to_the_first", {goodBlock(utf8), goodBlock(windows1250)},
         "13: warning: text in Windows-1250 in a bank mostly in UTF-8 (1 of its 2 lines beyond ASCII): the two "
         "encodings are mixed\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto file = folder.write("t.zol", bankOf(row.blocks));
        const ToolRun run = runTool({"check", file});
        EXPECT_EQ(run.out, eachLineOf(file, row.warnings));
        EXPECT_EQ(run.status, 0);
    }
}

TEST(BankToolCheck, WarnsOfALoneAmpersand)
{
    const std::string warning =
        ": warning: a lone \"&\" shows as the underline of the character after it; write \"&&\" for \"&\"\n";
    const struct {
        const char* name;
        std::vector<std::string> block; // lines 2 to 12 of t.zol
        std::string warnings;           // what check prints after "t.zol:"
    } rows[] = {
        {"in_the_question", with(goodBlock(), 1, "Sodoma & Gomora?"), "3" + warning},
        {"ending_an_answer", with(goodBlock(), 6, "Moise &"), "8" + warning},
        {"one_of_three", with(goodBlock(), 8, "Avraam &&& Lot"), "10" + warning},
        {"in_the_reference", with(goodBlock(), 9, "Geneza 6:14 &"),
         "11: \"Geneza 6:14 &\" is not \"Book C:V\", \"Book C:V-W\", \"Book C:V,W\" or \"Book C\"\n11" + warning},
        {"doubled_is_fine", with(goodBlock(), 4, "Noe && fiii"), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto file = folder.write("t.zol", bankOf({row.block}));
        EXPECT_EQ(runTool({"check", file}).out, eachLineOf(file, row.warnings));
    }
}

TEST(BankToolCheck, ReportsAFileItCannotRead)
{
    TempFolder folder;
    const auto missing = folder.path("m.zol");
    const ToolRun run = runTool({"check", missing});
    EXPECT_EQ(run.out, missing + ": File not found\n");
    EXPECT_EQ(run.status, 1);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string sheetStart = "\xef\xbb\xbf" "Antet,header,,,,,,,,\r\n"
                               "Intrebare 1,Intrebare 2,Intrebare 3,Corect A,Raspuns A,Corect B,Raspuns B,Corect C,"
                               "Raspuns C,Referinta\r\n";

TEST(BankToolExport, WritesOneRowABlockAsTheGameShowsIt)
{
    TempFolder folder;
    const auto bank = folder.write("m.zol", bankOf({goodBlock(),
                                                    {"Ce \xbai \"cine\"?", " la margine", "a, b; c", "-1", "Da",
                                                     "256", "tab\tNu", "1", "\xc8\x98tefan", "Iov 1:1", ""},
                                                    {"", "", "", "", "", "", "", "", "", "", ""}}));
    const std::string sheet = sheetStart +
                              "Cine a zidit corabia?,,,1,Noe,0,Moise,0,Avraam,Geneza 6:14\r\n"
                              "\"Ce \xc8\x99i \"\"cine\"\"?\",\" la margine\",\"a, b; c\",255,Da,0,tab\tNu,1,"
                              "\xc8\x98tefan,Iov 1:1\r\n";
    const ToolRun toOut = runTool({"export", bank});
    EXPECT_EQ(toOut.status, 0);
    EXPECT_EQ(toOut.out, sheet);
    EXPECT_EQ(toOut.err, "");

    const ToolRun toFile = runTool({"export", "-o", folder.path("m.csv"), bank});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(readFile(folder.path("m.csv")), sheet);
}

TEST(BankToolExport, RefusesWhatItCannotExportAndWritesNothing)
{
    TempFolder folder;
    const auto bank = folder.write("u.zol", bankOf({goodBlock()}));
    const auto badFlag = folder.write("bad.zol", bankOf({goodBlock(), with(goodBlock("Cine?"), 5, "da")}));
    const auto csv = folder.write("old.csv", "old");
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    } rows[] = {
        {"missing_bank", {"export", folder.path("g.zol"), "-o", csv}, folder.path("g.zol") + ": File not found"},
        {"bad_flag", {"export", badFlag, "-o", csv}, badFlag + ":18: Invalid numeric input"},
        {"bad_flag_to_standard_output", {"export", badFlag}, badFlag + ":18: Invalid numeric input"},
        {"output_is_the_bank", {"export", bank, "-o", bank}, bank + ": is the bank itself, which the export would replace"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = runTool(row.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tivelmar-bank: " + row.err + "\n");
        EXPECT_EQ(readFile(csv), "old");
        EXPECT_EQ(readFile(bank), bankOf({goodBlock()}));
    }
}

// The sheet's rows after row 2, as the spreadsheet writes them: fields joined by sep.
std::string sheetWith(char sep, const std::vector<std::string>& rows, const std::string& rowEnd = "\r\n")
{
    std::string sheet = std::string("Antet") + sep + "header" + rowEnd;
    std::string names;
    for (const char* name : {"Intrebare 1", "Intrebare 2", "Intrebare 3", "Corect A", "Raspuns A", "Corect B",
                             "Raspuns B", "Corect C", "Raspuns C", "Referinta"})
        names += (names.empty() ? "" : std::string(1, sep)) + name;
    sheet += names + rowEnd;
    for (auto row : rows) {
        for (auto& c : row)
            c = c == '|' ? sep : c;
        sheet += row + rowEnd;
    }
    return sheet;
}

const std::string goodRow = "Cine a zidit corabia?|||1|Noe|0|Moise|0|Avraam|Geneza 6:14";

TEST(BankToolImport, ReadsWhatSpreadsheetsWrite)
{
    const std::string bank = bankOf({goodBlock(), {"Ce \xbai \"cine\"?", " la margine", "a, b; c", "0", "Da", "1",
                                                   "tab\tNu", "0", "\xaatefan \xde\xe2r", "Iov 1:1", ""}});
    BankLines crlf{{}, "\r\n"};
    std::istringstream lines(bank);
    for (std::string line; std::getline(lines, line);)
        crlf.lines.push_back(line);
    const std::string second = "\"Ce \xc8\x99i \"\"cine\"\"?\"|\" la margine\"|\"a, b; c\"|0|Da|1|\"tab\tNu\"|0|"
                               "\xc8\x98tefan \xc5\xa2\xc3\xa2r|Iov 1:1";
    const std::string windows1250 = "\"Ce \xbai \"\"cine\"\"?\"|\" la margine\"|\"a, b; c\"|0|Da|1|\"tab\tNu\"|0|"
                                    "\xaatefan \xde\xe2r|Iov 1:1";
    const struct {
        const char* name;
        std::string sheet;
    } rows[] = {
        {"as_exported", "\xef\xbb\xbf" + sheetWith(',', {goodRow, second})},
        {"semicolons_without_a_mark", sheetWith(';', {goodRow, second})},
        {"tabs_and_lf", sheetWith('\t', {goodRow, second}, "\n")},
        {"padded_first_row_and_empty_rows_after", sheetWith(';', {goodRow, second, ";;;;;;;;;", ""})},
        {"cedilla_letters_as_typed", sheetWith(',', {goodRow, "\"Ce \xc5\x9fi \"\"cine\"\"?\"|\" la margine\"|"
                                                               "\"a, b; c\"|0|Da|1|\"tab\tNu\"|0|\xc5\x9etefan "
                                                               "\xc5\xa2\xc3\xa2r|Iov 1:1"})},
        {"windows1250", sheetWith(';', {goodRow, windows1250})},
        {"flags_with_blanks_and_zeros", sheetWith(',', {"Cine a zidit corabia?||| 01 |Noe|00|Moise|0|Avraam|Geneza 6:14",
                                                        second})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto csv = folder.write("t.csv", row.sheet);
        const ToolRun run = runTool({"import", csv, "-o", folder.path("t.zol")});
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(readFile(folder.path("t.zol")), crlf.text());
    }
}

TEST(BankToolImport, RefusesWhatCannotBeABankAndLeavesTheOldOne)
{
    const std::string answersAlike = "Cine a zis?|||1|Noe|0|Noe|0|Avraam|Geneza 6:14";
    const struct {
        const char* name;
        std::string bankName;
        std::string sheet;
        std::string problems; // what import prints after "CSV:", SHEET standing for CSV
    } rows[] = {
        {"line_break_in_a_field", "t.zol", sheetWith(',', {goodRow, "\"Cine\r\na zis?\"|||1|Da|0|Nu|0|Poate|Iov 1:1"}),
         "4: Intrebare 1: holds a line break, which a bank line cannot hold\n"},
        {"flag_not_a_number", "t.zol", sheetWith(';', {"Cine?|||da|Noe|0|Moise|0|Avraam|Geneza 6:14", goodRow}),
         "3: Corect A: \"da\" is not a number: 1 for the right answer, 0 for the others\n"},
        {"empty_flag", "t.zol", sheetWith(';', {"Cine?|||1|Noe||Moise|0|Avraam|Geneza 6:14"}),
         "3: Corect B: \"\" is not a number: 1 for the right answer, 0 for the others\n"},
        {"character_windows1250_lacks", "t.zol",
         sheetWith(',', {goodRow, "Cine?|||1|\xd0\x9d\xd0\xbe\xd0\xb9|0|Moise|0|Avraam|Geneza 6:14"}),
         "4: Raspuns A: \"\xd0\x9d\" (U+041D) has no place in Windows-1250\n"},
        {"text_the_game_would_read_as_utf8", "t.zol",
         sheetWith(',', {"P\xc4\x82\xc5\x9eUNE?|||1|Noe|0|Moise|0|Avraam|Geneza 6:14"}),
         "3: Intrebare 1: the game would show this text as \"P\xc3\xaaUNE?\", its Windows-1250 bytes reading as "
         "UTF-8; write it otherwise\n"},
        {"too_few_columns", "t.zol", sheetWith(',', {goodRow, "Cine?|||1|Noe|0|Moise|0|Avraam"}),
         "4: holds 9 columns, a block 10\n"},
        {"a_column_too_many", "t.zol", sheetWith(',', {goodRow + "|nota"}), "3: holds 11 columns, a block 10\n"},
        {"empty_row_between_blocks", "t.zol", sheetWith(',', {goodRow, "|||||||||", answersAlike}),
         "4: is empty, and a bank holds no empty block: delete the row\n"},
        {"text_after_a_closing_quote", "t.zol", sheetWith(',', {"\"Cine\"?|||1|Noe|0|Moise|0|Avraam|Geneza 6:14"}),
         "3: text follows the closing quote of a field\n"},
        {"quote_never_closed", "t.zol", sheetWith(',', {goodRow, "\"Cine?|||1|Noe|0|Moise|0|Avraam|Geneza 6:14"}),
         "4: a quoted field runs on to the end of the file\n"},
        {"no_header_row", "t.zol", "Intrebare 1\r\n",
         "1: no comma, semicolon or tab after the first field: not a bank's sheet, whose row 1 holds \"Antet\" and "
         "the bank's header line\n"},
        {"columns_renamed", "t.zol",
         "Antet,h\r\nIntrebare,Intrebare 2,Intrebare 3,Corect A,Raspuns A,Corect B,Raspuns B,Corect C,Raspuns C,"
         "Referinta\r\n",
         "2: row 2 must name the columns Intrebare 1, Intrebare 2, Intrebare 3, Corect A, Raspuns A, Corect B, "
         "Raspuns B, Corect C, Raspuns C, Referinta\n"},
        {"what_check_finds", "t.zol",
         sheetWith(',', {goodRow, "Cine?|||2|Noe|0|Moise|0|Avraam|Genesis 1:1", answersAlike,
                         "Cine a zidit  corabia?|||0|Da|1|Nu|0|Poate|Iov 1:1"}),
         "4: Corect A: flag of answer A is 2, not 0 or 1\n"
         "4: Referinta: unknown book \"Genesis\" in \"Genesis 1:1\"\n"
         "5: Raspuns B: answer B is the same as answer A\n"
         "6: Intrebare 1: question already stands at SHEET:3\n"},
        // LibreOffice saving in Windows-1250 writes "?" for the ț of "Câți".
        {"letter_lost_in_windows1250", "t.zol", sheetWith('\t', {"C\xe2?i ani?|||1|Noe|0|Moise|0|Avraam|Geneza 6:14"}),
         "3: Intrebare 1: \"C\xc3\xa2?i ani?\" holds a \"?\" between letters, where a spreadsheet saving in "
         "Windows-1250 puts a letter it lacks, such as \xc8\x99 or \xc8\x9b: save the sheet as CSV in UTF-8\n"},
        {"block_count_of_the_named_bank", "u.zol", sheetWith(',', {goodRow}),
         "1: Antet: holds 1 blocks, the game expects 192\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto csv = folder.write("t.csv", row.sheet);
        const auto bank = folder.write(row.bankName, "old bank");
        const ToolRun run = runTool({"import", csv, "-o", bank});
        std::string problems = row.problems;
        for (std::size_t at; (at = problems.find("SHEET")) != std::string::npos;)
            problems.replace(at, 5, csv);
        EXPECT_EQ(run.out, eachLineOf(csv, problems));
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(readFile(bank), "old bank");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path("")), {}), 2) << "a file left behind";
    }
}

TEST(BankToolImport, NeverWritesItsInput)
{
    TempFolder folder;
    const auto csv = folder.write("t.csv", sheetWith(',', {goodRow}));
    const ToolRun run = runTool({"import", csv, "-o", csv});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tivelmar-bank: " + csv + ": is the sheet itself, which the import would replace\n");
    EXPECT_EQ(readFile(csv), sheetWith(',', {goodRow}));
}

TEST(ReferenceProblems, AcceptsTheFourFormsWithRomanianNames)
{
    const char* good[] = {
        "Geneza 1:1",
        "Geneza 50",
        "1 Împăraţi 3:16",
        "1 Imparati 3:16",
        "2 \xc3\x8emp\xc4\x83ra\xc8\x9bi 25:1", // comma-below ț
        "Judecatori 21:25",
        "Judecătorii 1:1",
        "Cântarea Cântărilor 8:1-4; Ioan 3:16,17",
        "Ţefania 3:17",
        "Plangerile lui Ieremia 5:1",
        "Psalmii 150:6",
        "Apocalipsa 22:21",
    };
    for (const char* reference : good)
        EXPECT_EQ(referenceProblems(reference), std::vector<std::string>{}) << reference;
}

TEST(ReferenceProblems, RejectsOtherShapes)
{
    const char* bad[] = {
        "Geneza", "Geneza 1:", "Geneza 0:1", "Geneza 01:1", "Geneza 1:1-", "Geneza 1:1-2-3",
        "Geneza 1:1 ", "Geneza 1:1.", "6:14",
    };
    for (const char* reference : bad) {
        const auto problems = referenceProblems(reference);
        ASSERT_EQ(problems.size(), 1u) << reference;
        EXPECT_NE(problems[0].find("is not \"Book C:V\""), std::string::npos) << reference;
    }
    EXPECT_EQ(referenceProblems("Geneza 1:5-3"), std::vector<std::string>{"verses 5-3 do not go up (\"Geneza 1:5-3\")"});
    EXPECT_EQ(referenceProblems("Geneza 1:1;Ioan 1:1"),
              std::vector<std::string>{"unknown book \"Geneza 1:1;Ioan\" in \"Geneza 1:1;Ioan 1:1\""});
    EXPECT_EQ(referenceProblems("geneza 1:1"), std::vector<std::string>{"unknown book \"geneza\" in \"geneza 1:1\""});
}

} // namespace
