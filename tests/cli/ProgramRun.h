#pragma once

// Runs the real program as a child process, without a display, and collects what it printed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileService.h"

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace tessarine::testing {

struct ProgramResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Argument quoted for the shell that std::system starts.
inline std::string ShellQuoted(const std::string& Argument) {
#if defined(_WIN32)
    return "\"" + Argument + "\"";
#else
    std::string quoted = "'";
    for (const char c : Argument) {
        quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
#endif
}

// The program with Arguments; neither a display nor a Qt platform is named in its environment.
inline ProgramResult RunProgram(const std::vector<std::string>& Arguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
#if defined(_WIN32)
        _putenv_s(name, "");
#else
        unsetenv(name);
#endif
    }
    // Named after the running test: CTest runs tests side by side.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name) {
        c = (c == '/') ? '-' : c;
    }
    const std::filesystem::path scratch = std::filesystem::temp_directory_path();
    const std::filesystem::path out = scratch / ("tessarine-cli-" + name + ".out");
    const std::filesystem::path err = scratch / ("tessarine-cli-" + name + ".err");
    std::string command = ShellQuoted(TESSARINE_PROGRAM);
    for (const std::string& argument : Arguments) {
        command += " " + ShellQuoted(argument);
    }
    command += " >" + ShellQuoted(out.string()) + " 2>" + ShellQuoted(err.string());
    const int raw = std::system(command.c_str());
    ProgramResult result;
#if defined(_WIN32)
    result.Status = raw;
#else
    result.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    result.Out = FileService::ReadBinaryFile(out);
    result.Err = FileService::ReadBinaryFile(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

}  // namespace tessarine::testing
