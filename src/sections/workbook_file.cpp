#include "sections/workbook_reader.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace tarvel::sections {

namespace {

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

std::string fullPath(const std::string &fileName)
{
    std::error_code ignored;
    const std::filesystem::path name(fileName);
    if (name.is_absolute())
        return name.string();
    return (std::filesystem::current_path(ignored) / name).string();
}

ReadResult cannotOpen(const std::string &fileName, int error)
{
    ReadResult result;
    result.error = "Cannot open file \"" + fullPath(fileName) + "\". "
        + std::generic_category().message(error);
    return result;
}

} // namespace

ReadResult readWorkbookFile(const std::string &fileName)
{
    // A directory opens for reading on some systems and fails only on the first read; say so
    // plainly instead.
    std::error_code status;
    if (std::filesystem::is_directory(fileName, status))
        return cannotOpen(fileName, EISDIR);

    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        return cannotOpen(fileName, errno != 0 ? errno : ENOENT);

    std::vector<std::uint8_t> bytes;
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(fileName, sizeError);
    if (!sizeError)
        bytes.reserve(static_cast<std::size_t>(size)); // a hint only: the reads decide
    std::uint8_t buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.insert(bytes.end(), buffer, buffer + got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        return cannotOpen(fileName, errno != 0 ? errno : EIO);
    return readWorkbook(bytes);
}

} // namespace tarvel::sections
