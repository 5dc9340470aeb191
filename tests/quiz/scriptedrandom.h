// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/randomsource.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

// Hands out a fixed list of numbers and logs every call, so a test can check both what
// was drawn from and in which order.
class ScriptedRandom : public quiz::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers = {})
        : numbers_(numbers.begin(), numbers.end())
    {
    }

    void script(const std::vector<int>& numbers) { numbers_.insert(numbers_.end(), numbers.begin(), numbers.end()); }

    void reseed() override { calls.push_back("reseed"); }

    int uniform(int m) override
    {
        calls.push_back("uniform " + std::to_string(m));
        if (numbers_.empty())
            throw std::logic_error("script ran out of numbers");
        const int n = numbers_.front();
        numbers_.pop_front();
        if (n < 0 || n >= m)
            throw std::logic_error("scripted number out of range");
        return n;
    }

    std::vector<std::string> calls;

private:
    std::deque<int> numbers_;
};
