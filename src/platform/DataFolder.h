#pragma once

#include <filesystem>

namespace tessarine {

// The folder where the program keeps its own files for this user, outside every game folder
// (the recovery copies of unsaved edits). It need not exist yet: writing makes it.
class DataFolder {
  public:
    virtual ~DataFolder() = default;

    virtual std::filesystem::path Path() const = 0;
};

}  // namespace tessarine
