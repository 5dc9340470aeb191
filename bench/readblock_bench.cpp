// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchbanks.h"

#include "quiz/blockreader.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Arguments: the bank's block count and k.
void BM_readBlock(benchmark::State& state)
{
    const std::string& file = benchBank(static_cast<int>(state.range(0)));
    const auto k = static_cast<std::uint64_t>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::readBlock(file, k));
}

// What a plain reader does for block k: open the file, read it in 64 KiB pieces, find
// with memchr each line end up to the end of the block's reference line, then close it.
// With checkType, also make sure after the open that it is a regular file, which the
// game's reader must (a pipe would block it, /dev/zero never end).
template <bool checkType>
void BM_floor(benchmark::State& state)
{
    const std::string& file = benchBank(static_cast<int>(state.range(0)));
    const auto k = static_cast<long>(state.range(1));
    const long lineEnds = 1 + 11 * k + 10;
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error("open failed");
        if constexpr (checkType) {
            struct stat info {};
            if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
                throw std::runtime_error("not a regular file");
        }
        long found = 0;
        while (found < lineEnds) {
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            if (got <= 0)
                break;
            const char* pos = buffer.data();
            const char* end = pos + got;
            while (found < lineEnds) {
                const auto* lf = static_cast<const char*>(std::memchr(pos, '\n', static_cast<std::size_t>(end - pos)));
                if (!lf)
                    break;
                ++found;
                pos = lf + 1;
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(found);
    }
}

void bankPositions(benchmark::internal::Benchmark* bench)
{
    bench->Args({506, 0})->Args({506, 252})->Args({506, 504})->Args({50000, 49998});
}

} // namespace

BENCHMARK(BM_readBlock)->Apply(bankPositions);
BENCHMARK(BM_floor<false>)->Name("BM_floor")->Apply(bankPositions);
BENCHMARK(BM_floor<true>)->Name("BM_floorRegularFile")->Apply(bankPositions);
