// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of a fuzz target built without libFuzzer: runs the target once on every file of its
// seed folder, so that every build's tests replay the seeds with its own compiler (and, in the
// sanitize build, under its sanitizers). A failed check aborts, which fails the test; the seed
// is named before it runs, so the output says which one did it whatever stops the program.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

// A seed's bytes in a buffer of exactly their size, as libFuzzer hands them over, so that the
// sanitizers see a read past the end.
bool replay(const std::filesystem::path &seed)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(seed, error);
    std::ifstream in(seed, std::ios::binary);
    const auto data = std::make_unique<std::uint8_t[]>(error ? 0 : size);
    if (error || !in.read(reinterpret_cast<char *>(data.get()), std::streamsize(size))) {
        std::fprintf(stderr, "FAILED: could not read the seed %s\n", seed.c_str());
        return false;
    }
    std::fprintf(stderr, "seed %s (%ju bytes)\n", seed.c_str(), size);
    LLVMFuzzerTestOneInput(data.get(), size);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::vector<std::filesystem::path> seeds;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            seeds.push_back(entry.path());
    }
    // A missing or empty folder would pass without testing anything.
    if (error || seeds.empty()) {
        std::fprintf(stderr, "FAILED: no seeds in %s%s%s\n", folder.c_str(), error ? ": " : "",
                     error ? error.message().c_str() : "");
        return 1;
    }
    std::sort(seeds.begin(), seeds.end());
    for (const auto &seed : seeds) {
        if (!replay(seed))
            return 1;
    }
    std::printf("%zu seeds from %s passed\n", seeds.size(), folder.c_str());
    return 0;
}
