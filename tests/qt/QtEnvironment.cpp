#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// One QApplication for the whole test program, on the platform CTest chooses (offscreen).
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "tests_qt";
        static char* argv[] = {name, nullptr};
        Application_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { Application_.reset(); }

  private:
    std::unique_ptr<QApplication> Application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
