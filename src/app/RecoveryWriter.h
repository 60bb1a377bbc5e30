#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "history/RecoveryCopyFile.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {

// Writes and removes recovery copy files on a worker thread of its own, one job after another
// in the order they were asked for, so encoding and the disk never hold up the window. A write
// not yet started gives way to a later write or removal of the same file. Going away, it
// finishes every job asked for before the thread ends: a copy asked for is never dropped.
class RecoveryWriter {
  public:
    // The editor's data at one moment: copies that the window may go on changing meanwhile.
    struct Snapshot {
        std::string GameFolder;
        TilesClass Tiles;
        TileMapClass TileMaps;
        std::int64_t SavedAt = 0;
    };

    RecoveryWriter();
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void Write(const std::filesystem::path& File, Snapshot Data);
    void Remove(const std::filesystem::path& File);
    // Returns when every job asked for so far is done.
    void Wait();
    // What the last failed job said ("" when none failed since the last call).
    std::string TakeFailure();

    // The copy of Data: the tiles as the tile file when it can hold them, else as pixels.
    static RecoveryCopy MakeCopy(const Snapshot& Data);
    // Encodes Data and writes it whole to File, making its folder when missing; throws with the
    // reason when it cannot.
    static void WriteCopy(const std::filesystem::path& File, const Snapshot& Data);

  private:
    struct Job {
        std::filesystem::path File;
        std::optional<Snapshot> Data;  // none: remove the file
    };

    void Enqueue(Job Next);
    void Run();
    static void Perform(const Job& Next);

    std::mutex Mutex_;
    std::condition_variable Wake_;
    std::condition_variable Idle_;
    std::deque<Job> Jobs_;
    bool Busy_ = false;
    bool Stopping_ = false;
    std::string Failure_;
    std::thread Worker_;  // last: it starts when everything it uses exists
};

}  // namespace tessarine
