#pragma once

#include "platform/DataFolder.h"

namespace tessarine {

// The user's data folder as Qt places it for this program (QStandardPaths::AppDataLocation:
// under XDG_DATA_HOME, ~/.local/share by default, on Linux).
class QtDataFolder : public DataFolder {
  public:
    std::filesystem::path Path() const override;
};

}  // namespace tessarine
