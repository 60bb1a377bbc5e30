#include "platform/FileService.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace tessarine::FileService {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowFileError(const std::string& action, const fs::path& file, int error) {
    throw std::runtime_error("Cannot " + action + " \"" + file.string() +
                             "\": " + std::generic_category().message(error));
}

#ifdef _WIN32
int OpenExclusive(const fs::path& file) {
    return _wopen(file.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long long WriteSome(int fd, const char* bytes, std::size_t count) {
    constexpr std::size_t chunk = 1u << 30;
    return _write(fd, bytes, static_cast<unsigned>(count < chunk ? count : chunk));
}
int FlushToDisk(int fd) {
    return _commit(fd);
}
int CloseFile(int fd) {
    return _close(fd);
}
int ProcessId() {
    return _getpid();
}
void KeepPermissions(int, const fs::path&) {}
void FlushFolder(const fs::path&) {}
#else
int OpenExclusive(const fs::path& file) {
    return ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
}
long long WriteSome(int fd, const char* bytes, std::size_t count) {
    return ::write(fd, bytes, count);
}
int FlushToDisk(int fd) {
    return ::fsync(fd);
}
int CloseFile(int fd) {
    return ::close(fd);
}
int ProcessId() {
    return static_cast<int>(::getpid());
}
void KeepPermissions(int fd, const fs::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
}
// Makes the rename itself durable; a folder that cannot be opened is no reason to fail.
void FlushFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#endif

// A name beside the target that no other writer uses.
fs::path TemporaryNameFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    fs::path name = target;
    name += ".tmp-" + std::to_string(ProcessId()) + "-" + std::to_string(counter++);
    return name;
}

void WriteAll(int fd, std::string_view data, const fs::path& temporary) {
    std::size_t written = 0;
    while (written < data.size()) {
        long long count = WriteSome(fd, data.data() + written, data.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFileError("write", temporary, errno);
        }
        written += static_cast<std::size_t>(count);
    }
}

#ifdef _WIN32
void WritePieces(int fd, std::span<const std::string_view> pieces, const fs::path& temporary) {
    for (std::string_view piece : pieces) {
        WriteAll(fd, piece, temporary);
    }
}
#else
// Hands the pieces to the system in batches, so many small pieces cost few system calls.
void WritePieces(int fd, std::span<const std::string_view> pieces, const fs::path& temporary) {
    constexpr std::size_t kBatch = 512;  // well below every system's IOV_MAX
    std::vector<iovec> batch;
    batch.reserve(kBatch);
    std::size_t next = 0;
    while (next < pieces.size()) {
        batch.clear();
        std::size_t batchBytes = 0;
        for (; next < pieces.size() && batch.size() < kBatch; ++next) {
            if (!pieces[next].empty()) {
                batch.push_back({const_cast<char*>(pieces[next].data()), pieces[next].size()});
                batchBytes += pieces[next].size();
            }
        }
        if (batch.empty()) {
            continue;
        }
        const ssize_t count = ::writev(fd, batch.data(), static_cast<int>(batch.size()));
        if (count < 0 && errno != EINTR) {
            ThrowFileError("write", temporary, errno);
        }
        if (count == static_cast<ssize_t>(batchBytes)) {
            continue;
        }
        // A short write: finish this batch piece by piece from where the system stopped.
        std::size_t skipped = count > 0 ? static_cast<std::size_t>(count) : 0;
        for (const iovec& piece : batch) {
            if (skipped >= piece.iov_len) {
                skipped -= piece.iov_len;
                continue;
            }
            WriteAll(fd,
                     std::string_view(static_cast<const char*>(piece.iov_base) + skipped,
                                      piece.iov_len - skipped),
                     temporary);
            skipped = 0;
        }
    }
}
#endif

}  // namespace

bool FileExists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::string ReadBinaryFile(const fs::path& file) {
    if (!FileExists(file)) {
        return "";
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ThrowFileError("open", file, errno);
    }
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    if (length < 0) {
        ThrowFileError("read", file, errno);
    }
    in.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!in.read(bytes.data(), length)) {
        ThrowFileError("read", file, errno);
    }
    return bytes;
}

void WriteBinaryFile(const fs::path& file, std::string_view data) {
    WriteBinaryFile(file, std::span<const std::string_view>(&data, 1));
}

void WriteBinaryFile(const fs::path& file, std::span<const std::string_view> pieces) {
    if (!file.has_filename()) {
        throw std::runtime_error("Cannot write \"" + file.string() + "\": no file name given");
    }
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = TemporaryNameFor(file);
        fd = OpenExclusive(temporary);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) {
            ThrowFileError("create a file beside", file, errno);
        }
    }
    try {
        KeepPermissions(fd, file);
        WritePieces(fd, pieces, temporary);
        if (FlushToDisk(fd) != 0) {
            ThrowFileError("flush", temporary, errno);
        }
        const int closed = CloseFile(fd);
        fd = -1;
        if (closed != 0) {
            ThrowFileError("close", temporary, errno);
        }
        std::error_code error;
        fs::rename(temporary, file, error);
        if (error) {
            ThrowFileError("replace", file, error.value());
        }
    } catch (...) {
        if (fd >= 0) {
            CloseFile(fd);
        }
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    FlushFolder(file.parent_path());
}

}  // namespace tessarine::FileService
