// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchbanks.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tivelmar-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
    std::map<int, std::string> banks;
};

Folder& folder()
{
    static Folder instance;
    return instance;
}

void writeBank(const std::string& file, int blocks)
{
    std::ofstream out(file, std::ios::binary);
    out << "Tivelmar - intrebari de proba\r\n";
    for (int i = 0; i < blocks; ++i) {
        out << "C\xe3t\xee ani a tr\xe3it Metusala, fiul lui Enoh, dup\xe3 ce l-a n\xe3scut pe Lameh? (" << i
            << ")\r\n"
            << "\r\n\r\n"
            << "1\r\nnou\xe3 sute \xbai aizeci \xbai nou\xe3\r\n"
            << "0\r\nnou\xe3 sute treizeci\r\n"
            << "0\r\nnou\xe3 sute cincizeci\r\n"
            << "Geneza 5:27\r\n\r\n";
    }
}

} // namespace

const std::string& benchFolder()
{
    return folder().path;
}

const std::string& benchBank(int blocks)
{
    auto& banks = folder().banks;
    auto found = banks.find(blocks);
    if (found == banks.end()) {
        const std::string file = folder().path + "/bank" + std::to_string(blocks) + ".zol";
        writeBank(file, blocks);
        found = banks.emplace(blocks, file).first;
    }
    return found->second;
}
