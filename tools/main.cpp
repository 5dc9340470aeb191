#include "banktool.h"

#include <iostream>

int main(int argc, char** argv)
{
    return runBankTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
