#include "sections/workbook_reader.h"
#include "sections/workbook_stream.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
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
    result.error = {ReadError::Kind::CannotOpen,
                    "Cannot open file \"" + fullPath(fileName) + "\". "
                        + std::generic_category().message(error)};
    return result;
}

// Reads the whole file and closes it. Returns 0, or the errno value of the failure.
int readWhole(const std::string &fileName, std::vector<std::uint8_t> &bytes)
{
    // A directory opens for reading on some systems and fails only on the first read; say so
    // plainly instead.
    std::error_code status;
    if (std::filesystem::is_directory(fileName, status))
        return EISDIR;

    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        return errno != 0 ? errno : ENOENT;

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
        return errno != 0 ? errno : EIO;
    return 0;
}

} // namespace

ReadResult readWorkbookFile(const std::string &fileName)
{
    std::vector<std::uint8_t> bytes;
    if (const int error = readWhole(fileName, bytes))
        return cannotOpen(fileName, error);

    // A large workbook should not hold the file's bytes and a copy of its stream at once.
    auto stream = takeWorkbookStream(std::move(bytes));
    if (!stream.ok()) {
        ReadResult result;
        result.error = std::move(stream.error());
        return result;
    }
    return readWorkbookStream(stream.value());
}

} // namespace tarvel::sections
