// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/blockreader.h"
#include "quiz/failure.h"

#include <string>

// The text a read of block 0 of the file fails with, or "no failure".
inline std::string failureOf(const std::string& file)
{
    try {
        quiz::readBlock(file, 0);
    } catch (const quiz::Failure& failure) {
        return failure.what();
    }
    return "no failure";
}
