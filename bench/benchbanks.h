// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Bank files made once per run in a fresh temporary folder and removed at exit: CR LF
// lines and Windows-1250 text of the lengths real banks have.
const std::string& benchFolder();
// The path of a bank of that many blocks inside benchFolder(), written on first use.
const std::string& benchBank(int blocks);
