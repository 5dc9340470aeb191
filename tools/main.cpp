// SPDX-License-Identifier: GPL-3.0-or-later
#include "banktool.h"
#include "console.h"

int main(int argc, char** argv)
{
    Console console(argc, argv);
    return runBankTool(console.arguments(), console.out(), console.err());
}
