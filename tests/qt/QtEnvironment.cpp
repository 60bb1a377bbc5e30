#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

namespace {

// One QApplication for the whole test program, on the platform CTest chooses (offscreen), with
// a user data folder of its own: the recovery copies of the windows tested stay out of $HOME. A
// child run by the recovery test keeps the data folder its parent gave it.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TESSARINE_RECOVERY_CHILD")) {
            qputenv("XDG_DATA_HOME", DataHome_.path().toLocal8Bit());
        }
        static int argc = 1;
        static char name[] = "tests_qt";
        static char* argv[] = {name, nullptr};
        Application_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { Application_.reset(); }

  private:
    QTemporaryDir DataHome_;
    std::unique_ptr<QApplication> Application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
