// Artwork in any colours on the real window: a JPEG picture whose colours are off the palette
// chosen in the file picker, imported, saved, and found again on opening the folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/Window.h"
#include "platform/qt/QtPlatform.h"

namespace tessarine {
namespace {

namespace fs = std::filesystem;
using VariableModule::Palette;
using VariableModule::Tiles;

void TriggerCommand(QtPlatform& Platform, const QString& Caption) {
    for (QAction* menu : Platform.Form().Widget()->menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == Caption) {
                action->trigger();
                return;
            }
        }
    }
    ADD_FAILURE() << "no command " << Caption.toStdString();
}

// Answers the dialogs as a user would while they are up: types File into the file picker, and
// reads and closes the message box that follows.
class UserAnswers {
  public:
    explicit UserAnswers(QString File) {
        QObject::connect(&Timer_, &QTimer::timeout, [this, File] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* picker = qobject_cast<QFileDialog*>(modal)) {
                if (auto* edit = picker->findChild<QLineEdit*>("fileNameEdit")) {
                    edit->setText(File);
                    static_cast<QDialog*>(picker)->accept();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Shown_.push_back(box->text().toStdString());
                box->accept();
            }
        });
        Timer_.start(10);
    }
    const std::vector<std::string>& Shown() const { return Shown_; }

  private:
    QTimer Timer_;
    std::vector<std::string> Shown_;
};

class QtArtworkEndToEndTest : public ::testing::Test {
  protected:
    QtArtworkEndToEndTest() : folder(fs::temp_directory_path() / "tessarine-qt-artwork") {
        fs::remove_all(folder);
        DemoGameFolder().Write(folder);
    }
    ~QtArtworkEndToEndTest() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(QtArtworkEndToEndTest, AJpegInColoursOffThePaletteIsImportedSavedAndOpenedAgain) {
    // Two rows of tiles in smooth colours of every hue, which the palette does not hold.
    QImage picture(256, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x, 255 - x / 2, 37 + 6 * y));
        }
    }
    const fs::path file = folder / "art.jpg";
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "JPEG", 90));

    std::vector<std::string> imported;
    {
        QtPlatform platform;
        MainForm form(platform, folder.string());
        form.Show();
        QApplication::processEvents();
        const UserAnswers answers(QString::fromStdString(file.string()));
        TriggerCommand(platform, "Import &artwork ...");
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].rfind("Imported 32 tiles.\n", 0), 0u) << answers.Shown()[0];
        EXPECT_NE(answers.Shown()[0].find(" took the nearest palette color"), std::string::npos);
        ASSERT_EQ(Tiles->Count(), 32);
        for (std::int16_t t = 1; t <= Tiles->Count(); ++t) {
            EXPECT_LE(Tiles->ColorCount(t), 16) << t;
            EXPECT_NE(Tiles->GetPixel(t, 1, 1), 0) << t;  // every pixel opaque: no background
            imported.push_back(Tiles->Tile(t));
        }
        EXPECT_EQ(form.SelectedTile, 1);
        TriggerCommand(platform, "&Save");
        QApplication::processEvents();
        EXPECT_EQ(answers.Shown().size(), 1u);  // saved without a word
        form.Form().Unload();
    }

    QtPlatform platform;
    MainForm form(platform, folder.string());
    form.Show();
    QApplication::processEvents();
    ASSERT_EQ(Tiles->Count(), 32);
    for (std::int16_t t = 1; t <= Tiles->Count(); ++t) {
        EXPECT_EQ(Tiles->Tile(t), imported[static_cast<std::size_t>(t - 1)]) << t;
    }
    form.Form().Unload();
}

}  // namespace
}  // namespace tessarine
