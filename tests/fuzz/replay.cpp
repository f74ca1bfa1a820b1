// Runs the fuzz target once on each file of a folder.

#include "tests/fuzz/fuzz_pictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: fuzz_pictures FOLDER\n";
        return 2;
    }
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        // std::endl flushes the name before the target runs, so that after a crash the last name
        // shown is the file that caused it.
        std::cout << entry.path().filename() << std::endl;
        std::ifstream file(entry.path(), std::ios::binary);
        // Stream buffer iterators copy the raw bytes, without skipping whitespace.
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
}
