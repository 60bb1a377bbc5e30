// Load and Save of generated archives, beside a plain copy of the same file flushed to disk,
// so that Save (which flushes too) can be compared with what the machine itself takes.
//   bench_archive --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/PAKClass.h"

namespace tessarine {
namespace {
namespace fs = std::filesystem;

struct ArchiveShape {
    const char* name;
    int members;
    std::size_t bytesPerMember;
};

// 64 MiB in 500 members, and 20 000 small members.
constexpr ArchiveShape kShapes[] = {
    {"large", 500, ((64u << 20) + 499) / 500},
    {"small", 20000, 200},
};

fs::path MakeBenchFolder() {
    fs::path path =
        fs::temp_directory_path() / ("tessarine-archive-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
}

const fs::path kFolder = MakeBenchFolder();

// Removes the generated files when the program ends.
const struct FolderCleanup {
    ~FolderCleanup() {
        std::error_code ignored;
        fs::remove_all(kFolder, ignored);
    }
} kCleanup;

// Member bytes that do not compress or repeat, from a fixed seed.
std::string MemberBytes(std::size_t length, std::uint32_t& state) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// The archive file for this shape, written once per run.
std::string ArchivePath(const ArchiveShape& shape) {
    const fs::path path = kFolder / (std::string(shape.name) + ".pak");
    if (!fs::exists(path)) {
        PAKClass archive;
        std::uint32_t state = 12345;
        for (int i = 0; i < shape.members; ++i) {
            auto member = std::make_shared<PAKFileClass>();
            member->Name("MEMBER" + std::to_string(i) + ".BIN");
            member->Data(MemberBytes(shape.bytesPerMember, state));
            archive.Files()->Add(member);
        }
        archive.Save(path.string());
    }
    return path.string();
}

void CountBytes(benchmark::State& state, const std::string& path) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(path)));
}

void BM_Load(benchmark::State& state, int shape) {
    const std::string path = ArchivePath(kShapes[shape]);
    for (auto _ : state) {
        PAKClass archive;
        archive.Load(path);
        benchmark::DoNotOptimize(archive.Files()->Count());
    }
    CountBytes(state, path);
}

void BM_Save(benchmark::State& state, int shape) {
    const std::string path = ArchivePath(kShapes[shape]);
    const std::string target = (kFolder / "saved.pak").string();
    PAKClass archive;
    archive.Load(path);
    for (auto _ : state) {
        archive.Save(target);
    }
    CountBytes(state, path);
}

// The baseline: what `cat a > b && sync b` does, without starting a shell.
void CopyAndFlush(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in < 0 || out < 0) {
        throw std::runtime_error("cannot open the copy's files");
    }
    std::vector<char> buffer(128 * 1024);
    for (;;) {
        const ssize_t count = ::read(in, buffer.data(), buffer.size());
        if (count <= 0) {
            break;
        }
        if (::write(out, buffer.data(), static_cast<std::size_t>(count)) != count) {
            throw std::runtime_error("copy failed");
        }
    }
    ::fsync(out);
    ::close(out);
    ::close(in);
}

void BM_CopyAndFlush(benchmark::State& state, int shape) {
    const std::string path = ArchivePath(kShapes[shape]);
    const std::string target = (kFolder / "copied.pak").string();
    for (auto _ : state) {
        CopyAndFlush(path, target);
    }
    CountBytes(state, path);
}

void BM_CatAndSync(benchmark::State& state, int shape) {
    const std::string path = ArchivePath(kShapes[shape]);
    const std::string command = "cat '" + path + "' > '" + (kFolder / "cat.pak").string() +
                                "' && sync '" + (kFolder / "cat.pak").string() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("cat or sync failed");
            break;
        }
    }
    CountBytes(state, path);
}

// Save and the copy taken in turns within one run, so that a busy machine weighs on both alike,
// and in alternating order, so that neither always follows the other's flush. The time shown is
// Save's; the counters give the copy's time and Save's multiple of it.
void BM_SaveBesideCopy(benchmark::State& state, int shape) {
    using Clock = std::chrono::steady_clock;
    const std::string path = ArchivePath(kShapes[shape]);
    const std::string saved = (kFolder / "saved.pak").string();
    const std::string copied = (kFolder / "copied.pak").string();
    PAKClass archive;
    archive.Load(path);
    double saveSeconds = 0;
    double copySeconds = 0;
    bool saveFirst = true;
    for (auto _ : state) {
        double save = 0;
        for (int step = 0; step < 2; ++step) {
            const bool saving = (step == 0) == saveFirst;
            const auto start = Clock::now();
            if (saving) {
                archive.Save(saved);
            } else {
                CopyAndFlush(path, copied);
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            (saving ? save : copySeconds) += seconds;
        }
        saveSeconds += save;
        saveFirst = !saveFirst;
        state.SetIterationTime(save);
    }
    state.counters["copy_ms"] =
        benchmark::Counter(copySeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["save_per_copy"] = saveSeconds / copySeconds;
}

// Wall-clock time: the flush to disk is waiting, not computing.
#define ARCHIVE_BENCHMARK(function)                         \
    BENCHMARK_CAPTURE(function, large_64MiB_500_members, 0) \
        ->UseRealTime()                                     \
        ->Unit(benchmark::kMillisecond);                    \
    BENCHMARK_CAPTURE(function, small_20000_members, 1)     \
        ->UseRealTime()                                     \
        ->Unit(benchmark::kMillisecond)

ARCHIVE_BENCHMARK(BM_Load);
ARCHIVE_BENCHMARK(BM_Save);
ARCHIVE_BENCHMARK(BM_CopyAndFlush);
ARCHIVE_BENCHMARK(BM_CatAndSync);
BENCHMARK_CAPTURE(BM_SaveBesideCopy, large_64MiB_500_members, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveBesideCopy, small_20000_members, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessarine
