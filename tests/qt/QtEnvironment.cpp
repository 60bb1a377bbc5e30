#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// One QApplication for the whole test program, on the platform CTest chooses (offscreen), with
// a user data folder and a configuration folder of its own: the recovery copies of the windows
// tested stay out of $HOME, and no test reads or writes the user's settings. A child run by the
// recovery test keeps the data folder its parent gave it.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TESSARINE_RECOVERY_CHILD")) {
            qputenv("XDG_DATA_HOME", DataHome_.path().toLocal8Bit());
        }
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
    QTemporaryDir DataHome_;
    std::filesystem::path ConfigFolder_;
    std::unique_ptr<QApplication> Application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
