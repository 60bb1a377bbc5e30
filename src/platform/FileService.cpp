#include "platform/FileService.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/Utf8Path.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tessarine::FileService {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowFileError(const std::string& action, const fs::path& file, int error) {
    throw std::runtime_error("Cannot " + action + " \"" + Utf8Path::FromPath(file) +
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
// The read-only attribute is what the permissions below show; there is nothing more to ask.
bool UserMayWrite(const fs::path&) {
    return true;
}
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
bool UserMayWrite(const fs::path& file) {
    return ::access(file.c_str(), W_OK) == 0;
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

// Large pieces go to the system as they are; runs of small ones are gathered first, so that
// many small pieces cost few system calls and no piece is copied twice.
void WritePieces(int fd, std::span<const std::string_view> pieces, const fs::path& temporary) {
    constexpr std::size_t kSmallPiece = 64 * 1024;
    constexpr std::size_t kGathered = 1024 * 1024;
    std::string gathered;
    const auto flushGathered = [&] {
        WriteAll(fd, gathered, temporary);
        gathered.clear();
    };
    for (std::string_view piece : pieces) {
        if (piece.size() >= kSmallPiece) {
            flushGathered();
            WriteAll(fd, piece, temporary);
            continue;
        }
        if (gathered.size() + piece.size() > kGathered) {
            flushGathered();
        }
        if (gathered.capacity() < kGathered) {
            gathered.reserve(kGathered);
        }
        gathered.append(piece);
    }
    flushGathered();
}

}  // namespace

namespace {

// A link to the file stays a link: the new content replaces the file it points to.
fs::path ResolveLink(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) {
        return file;
    }
    const fs::path resolved = fs::weakly_canonical(file, error);
    return error ? file : resolved;
}

#ifdef _WIN32
// True when the replace was refused because another program holds the target open; a read-only
// target is refused in the same words, but for good.
bool HeldOpen(const std::error_code& error, const fs::path& target) {
    if (error != std::errc::permission_denied) {
        return false;
    }
    std::error_code ignored;
    const fs::perms permissions = fs::status(target, ignored).permissions();
    return (permissions & fs::perms::owner_write) != fs::perms::none;
}
#endif

// Renames the finished temporary file over the target. On Windows the rename fails while
// another program (a viewer, a virus scanner, a second editor) holds the target open; such holds
// are often let go within moments, so the replace is tried again for up to one second before
// the user is told what is in the way.
void ReplaceTarget(const fs::path& temporary, const fs::path& target) {
    std::error_code error;
    fs::rename(temporary, target, error);
#ifdef _WIN32
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(1);
    while (HeldOpen(error, target) && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        error.clear();
        fs::rename(temporary, target, error);
    }
    if (HeldOpen(error, target)) {
        throw std::runtime_error("Cannot replace \"" + Utf8Path::FromPath(target) +
                                 "\": another program has it open. Close it there, then try "
                                 "again.");
    }
#endif
    if (error) {
        throw std::runtime_error("Cannot replace \"" + Utf8Path::FromPath(target) +
                                 "\": " + error.message());
    }
}

}  // namespace

bool FileExists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

// The superuser may write any file, but a file that grants nobody writing was made read-only on
// purpose: the bits are asked as well as the system.
bool MayReplace(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status)) {
        return true;
    }
    const fs::perms writing =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & writing) != fs::perms::none && UserMayWrite(file);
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
        throw std::runtime_error("Cannot write \"" + Utf8Path::FromPath(file) +
                                 "\": no file name given");
    }
    const fs::path target = ResolveLink(file);
    if (!MayReplace(target)) {
        throw std::runtime_error("Cannot replace \"" + target.string() +
                                 "\": the file is read-only (its permissions deny writing)");
    }
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = TemporaryNameFor(target);
        fd = OpenExclusive(temporary);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) {
            ThrowFileError("create a file beside", target, errno);
        }
    }
    try {
        KeepPermissions(fd, target);
        WritePieces(fd, pieces, temporary);
        if (FlushToDisk(fd) != 0) {
            ThrowFileError("flush", temporary, errno);
        }
        const int closed = CloseFile(fd);
        fd = -1;
        if (closed != 0) {
            ThrowFileError("close", temporary, errno);
        }
        ReplaceTarget(temporary, target);
    } catch (...) {
        if (fd >= 0) {
            CloseFile(fd);
        }
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    FlushFolder(target.parent_path());
}

}  // namespace tessarine::FileService
