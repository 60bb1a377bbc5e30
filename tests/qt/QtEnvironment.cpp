#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// One QApplication for the whole test program, on the platform CTest chooses (offscreen). The
// settings store lives in a configuration folder of the test program's own, so no test reads
// or writes the user's settings.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        ConfigFolder_ = std::filesystem::temp_directory_path() /
                        ("tessarine-qt-config-" + std::to_string(::getpid()));
        std::filesystem::remove_all(ConfigFolder_);
        std::filesystem::create_directories(ConfigFolder_);
        ::setenv("XDG_CONFIG_HOME", ConfigFolder_.c_str(), 1);
        static int argc = 1;
        static char name[] = "tests_qt";
        static char* argv[] = {name, nullptr};
        Application_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override {
        Application_.reset();
        std::filesystem::remove_all(ConfigFolder_);
    }

  private:
    std::filesystem::path ConfigFolder_;
    std::unique_ptr<QApplication> Application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
