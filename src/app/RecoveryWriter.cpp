/*
 * Runs one worker thread that takes jobs from Jobs_ under Mutex_: Enqueue adds a job and wakes it
 * through Wake_, Run performs one job at a time with the lock released, and Idle_ wakes Wait once
 * the queue is empty and no job runs. Failures are caught on the worker and kept in Failure_ for
 * TakeFailure.
 */
#include "app/RecoveryWriter.h"

#include <exception>
#include <system_error>
#include <utility>

#include "platform/FileService.h"

namespace tessarine {

RecoveryWriter::RecoveryWriter() : Worker_([this] { Run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard lock(Mutex_);
        // Stopping_ is set under the lock so Run cannot miss it between its check and its wait;
        // Run ends only with an empty queue, so queued jobs are done before join returns.
        Stopping_ = true;
    }
    Wake_.notify_one();
    Worker_.join();
}

void RecoveryWriter::Write(const std::filesystem::path& File, Snapshot Data) {
    Enqueue(Job{File, std::move(Data)});
}

void RecoveryWriter::Remove(const std::filesystem::path& File) {
    Enqueue(Job{File, std::nullopt});
}

void RecoveryWriter::Enqueue(Job Next) {
    {
        const std::lock_guard lock(Mutex_);
        // One job per file waits at a time: a queued write followed by a removal of the same file
        // leaves only the removal.
        std::erase_if(Jobs_, [&](const Job& Waiting) { return Waiting.File == Next.File; });
        Jobs_.push_back(std::move(Next));
    }
    Wake_.notify_one();
}

void RecoveryWriter::Wait() {
    std::unique_lock lock(Mutex_);
    Idle_.wait(lock, [this] { return Jobs_.empty() && !Busy_; });
}

std::string RecoveryWriter::TakeFailure() {
    const std::lock_guard lock(Mutex_);
    return std::exchange(Failure_, std::string{});
}

void RecoveryWriter::Run() {
    std::unique_lock lock(Mutex_);
    while (true) {
        Wake_.wait(lock, [this] { return Stopping_ || !Jobs_.empty(); });
        if (Jobs_.empty()) {
            return;  // stopping, with nothing left to do
        }
        Job next = std::move(Jobs_.front());
        Jobs_.pop_front();
        Busy_ = true;
        // The lock is released while the job runs, so Enqueue, Wait and TakeFailure do not block
        // on encoding or the disk; Busy_ keeps Wait from returning meanwhile.
        lock.unlock();
        std::string failure;
        try {
            Perform(next);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        Busy_ = false;
        if (!failure.empty()) {
            // Only the latest failure is kept; an earlier one not yet taken is overwritten.
            Failure_ = std::move(failure);
        }
        if (Jobs_.empty()) {
            Idle_.notify_all();
        }
    }
}

void RecoveryWriter::Perform(const Job& Next) {
    if (Next.Data) {
        WriteCopy(Next.File, *Next.Data);
        return;
    }
    std::error_code error;
    std::filesystem::remove(Next.File, error);
    if (error) {
        throw std::system_error(error, "Cannot remove \"" + Next.File.string() + "\"");
    }
}

RecoveryCopy RecoveryWriter::MakeCopy(const Snapshot& Data) {
    RecoveryCopy copy;
    copy.GameFolder = Data.GameFolder;
    copy.SavedAt = Data.SavedAt;
    try {
        copy.Tiles = Data.Tiles.Compress();
    } catch (const std::exception&) {
        // Tiles that saving refuses are edits too: they are kept as they are.
        copy.TileForm = RecoveredTileForm::Pixels;
        copy.Tiles.clear();
        copy.Tiles.reserve(static_cast<std::size_t>(Data.Tiles.Count()) * 256);
        for (std::int16_t i = 1; i <= Data.Tiles.Count(); ++i) {
            std::string tile = Data.Tiles.Tile(i);
            // Each tile is padded or cut to 256 bytes, the size RecoverCommand splits pixel copies
            // by.
            tile.resize(256, '\0');
            copy.Tiles += tile;
        }
    }
    if (Data.TileMaps.Count() > 0) {
        copy.TileMaps = Data.TileMaps.Compress();
    }
    return copy;
}

void RecoveryWriter::WriteCopy(const std::filesystem::path& File, const Snapshot& Data) {
    const std::string bytes = RecoveryCopyFile::Encode(MakeCopy(Data));
    std::filesystem::create_directories(File.parent_path());
    FileService::WriteBinaryFile(File, bytes);
}

}  // namespace tessarine
