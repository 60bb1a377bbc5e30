/*
 * Checks what the main window's status line says around the file commands. Before any folder is
 * open it shows how to open one. Each successful save, save-to, export or import replaces it with
 * a report of what was done and where. Refused or cancelled commands leave it as it was. The
 * fixture's ExpectStatus matches the fixed text exactly and the trailing time only by its digit
 * pattern, because the clock is not fixed in the tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EditingFixture.h"
#include "platform/Window.h"

namespace tessarine::testing {
namespace {

// What the status line says after the commands that read or write files: what was done, where,
// and when, so the user knows which folder "&Save" writes.
class StatusTextsTest : public EditingFixture {
  protected:
    std::string Status() { return form.Form().StatusText(); }
    // The status line is Text followed by " at HH:MM".
    void ExpectStatus(const std::string& Text) {
        // Read once so that all three checks look at the same string. The size assertion stops the
        // test before substr(Text.size()) could be asked for a position past the end, which would
        // throw.
        const std::string status = Status();
        ASSERT_GE(status.size(), Text.size());
        EXPECT_EQ(status.substr(0, Text.size()), Text);
        EXPECT_THAT(status.substr(Text.size()),
                    ::testing::MatchesRegex(" at [0-9][0-9]:[0-9][0-9]"))
            << status;
    }
};

TEST_F(StatusTextsTest, BeforeTheFirstOpenItSaysHowToOpenAFolderAndARefusedOpenKeepsThat) {
    EXPECT_EQ(Status(), "Open a game folder: File > Open ... (Ctrl+O)");
    // The "empty" folder holds no archive, so the open is refused and the hint has to stay.
    Open(Folder("empty"));
    EXPECT_EQ(Status(), "Open a game folder: File > Open ... (Ctrl+O)");
}

TEST_F(StatusTextsTest, EachCommandSaysWhatItDidAndWhere) {
    const std::string archive = (root / "game" / "DUNE.PAK").string();
    UseData(PatternTiles(20));
    ExpectStatus("Opened 20 tiles and 26 tile maps from " + archive);

    // A second game folder with an archive of its own gives "save to" somewhere it may write. The
    // report still counts the 20 open tiles, not the two written here.
    WriteGame("other", PatternTiles(2));
    const std::string other = (root / "other" / "DUNE.PAK").string();
    struct Step {
        const char* name;
        std::function<void()> command;
        std::string said;
    };
    const Step steps[] = {
        {"save", [&] { Save(); }, "Saved 20 tiles and 26 tile maps into " + archive},
        {"save to", [&] { SaveTo(root / "other"); },
         "Saved 20 tiles and 26 tile maps into " + other},
        {"export",
         [&] {
             platform.Script().AnswerFile("/out/sheet.png");
             Click(form.FileExportTiles());
         },
         "Exported 20 tiles to /out/sheet.png"},
        {"import",
         [&] {
             PutSheet("/in/one.png", PatternTiles(1));
             platform.Script().AnswerFile("/in/one.png");
             Click(form.FileImportTiles());
         },
         "Imported 1 tile from /in/one.png"},
        {"import artwork",
         [&] {
             PutSheet("/in/art.png", PatternTiles(2));
             platform.Script().AnswerFile("/in/art.png");
             Click(form.FileImportArtwork());
         },
         "Imported 2 tiles from /in/art.png"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Blanking the line first makes each step prove its own report, instead of passing on the
        // report left by the step before.
        form.Form().StatusText("");
        step.command();
        ExpectStatus(step.said);
    }
}

TEST_F(StatusTextsTest, ARefusedOrCancelledCommandLeavesTheStatusLineAsItWas) {
    UseData(PatternTiles(20));
    form.Form().StatusText("before");
    SaveTo(Folder("empty"));  // no archive there
    platform.Script().AnswerFile("/in/missing.png");
    Click(form.FileImportTiles());
    platform.Script().AnswerFile("/in/missing.png");
    Click(form.FileImportArtwork());
    // An empty answer stands for a cancelled file picker, so the export writes nothing and reports
    // nothing.
    platform.Script().AnswerFile("");
    Click(form.FileExportTiles());
    EXPECT_EQ(Status(), "before");
}

}  // namespace
}  // namespace tessarine::testing
