#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "app/MainForm.h"
#include "cli/ScriptRunner.h"
#include "platform/qt/QtCommandLine.h"
#include "platform/qt/QtImageFiles.h"
#include "platform/qt/QtPlatform.h"

namespace {

int RunWindow(int argc, char** argv, const std::string& Folder) {
    // Every surface pixel covers a whole number of device pixels, so tiles stay sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("org.tessarine.Tessarine");
    try {
        tessarine::QtPlatform platform;
        tessarine::MainForm form(platform, Folder);
        form.Show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessarine: %s\n", error.what());
        return 1;
    }
}

// Everything but the window runs on a core application: no display is needed.
int RunWithoutWindow(int argc, char** argv, const tessarine::QtCommandLine::Parsed& Parsed) {
    using tessarine::QtCommandLine;
    QCoreApplication application(argc, argv);
    switch (Parsed.What) {
        case QtCommandLine::Kind::Help:
            std::cout << QtCommandLine::HelpText();
            return 0;
        case QtCommandLine::Kind::Version:
            std::cout << QtCommandLine::VersionText() << '\n';
            return 0;
        case QtCommandLine::Kind::Script: {
            tessarine::QtImageFiles images;
            return tessarine::ScriptRunner(images, std::cout, std::cerr).Run(Parsed.Request);
        }
        default:
            std::cerr << "tessarine: " << Parsed.Problem << "\n\n" << QtCommandLine::HelpText();
            return tessarine::ScriptRunner::kUsageError;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Decided before any application object exists, so a command never needs a display.
    const tessarine::QtCommandLine::Parsed parsed = tessarine::QtCommandLine::Parse(argc, argv);
    if (parsed.What == tessarine::QtCommandLine::Kind::Window) {
        return RunWindow(argc, argv, parsed.Folder);
    }
    return RunWithoutWindow(argc, argv, parsed);
}
