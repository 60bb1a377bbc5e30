#pragma once

#include <filesystem>

#include "platform/DataFolder.h"

namespace tessarine {

// The user's data folder of a test: a new, empty folder under the system's temporary folder,
// removed with everything in it when the object goes.
class TemporaryDataFolder : public DataFolder {
  public:
    TemporaryDataFolder();
    ~TemporaryDataFolder() override;
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    std::filesystem::path Path() const override { return Path_; }

  private:
    std::filesystem::path Path_;
};

}  // namespace tessarine
