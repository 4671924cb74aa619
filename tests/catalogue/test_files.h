#pragma once

// Files the catalogue tests read: the shared section facts (absent on some machines, so tests
// that need them skip) and the committed catalogue in the repository's data folder.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace tarvel::catalogue::test {

inline std::filesystem::path sectionFactsPath()
{
    return std::filesystem::path(TARVEL_SHARED_DIR) / "data" / "sections.csv";
}

inline std::filesystem::path dataPath(const char *name)
{
    return std::filesystem::path(TARVEL_DATA_DIR) / name;
}

inline std::optional<std::string> readText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace tarvel::catalogue::test
