#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <string>

#include "app/MainForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    // Every surface pixel covers a whole number of device pixels, so tiles stay sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [GAME_FOLDER]\n", argv[0]);
        return 2;
    }
    try {
        tessarine::QtPlatform platform;
        tessarine::MainForm form(platform, argc == 2 ? argv[1] : "");
        form.Show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessarine: %s\n", error.what());
        return 1;
    }
}
