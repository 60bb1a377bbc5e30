/*
 * Runs the archive member commands. Each command reads the folder's archive afresh from disk
 * through ScriptGameFolder, so nothing carries over between runs. Extract and Replace find their
 * member with FindMember, and any failure becomes a CommandRefused under the command's title.
 * Replace changes the member only in the loaded copy and rewrites the whole archive once the input
 * file has been read.
 */
#include "cli/MemberScripts.h"

#include <exception>
#include <ostream>

#include "app/GameArchive.h"
#include "app/Texts.h"
#include "archive/PAKClass.h"
#include "archive/PAKFileClass.h"
#include "archive/PAKFilesCol.h"
#include "cli/CommandRefused.h"
#include "cli/ScriptContext.h"
#include "cli/ScriptGameFolder.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"

namespace tessarine {

void MemberScripts::List(const ScriptContext& Context) {
    // The size printed is the member's byte count, Data().size(), in the order Files() yields the
    // members.
    const PAKClass archive = ScriptGameFolder(Context.Arguments[0]).LoadArchive();
    for (const auto& member : *archive.Files()) {
        Context.Out << member->Name() << ' ' << member->Data().size() << '\n';
    }
}

void MemberScripts::Extract(const ScriptContext& Context) {
    constexpr const char* kTitle = "Unable to extract !";
    const PAKClass archive = ScriptGameFolder(Context.Arguments[0]).LoadArchive();
    const auto member = FindMember(archive, Context.Arguments[1], kTitle);
    try {
        FileService::WriteBinaryFile(Utf8Path::ToPath(Context.Arguments[2]), member->Data());
    } catch (const std::exception& error) {
        throw CommandRefused(kTitle, error.what());
    }
}

void MemberScripts::Replace(const ScriptContext& Context) {
    constexpr const char* kTitle = "Unable to replace !";
    PAKClass archive = ScriptGameFolder(Context.Arguments[0]).LoadArchive();
    const auto member = FindMember(archive, Context.Arguments[1], kTitle);
    const std::string& source = Context.Arguments[2];
    // Checking first gives a message that names the missing file rather than the reader's own
    // error text.
    if (!FileService::FileExists(Utf8Path::ToPath(source))) {
        throw CommandRefused(
            kTitle, "The file " + Quoted(source) + " does not exist. The archive is as it was.");
    }
    try {
        // Only the in-memory member changes here, so a failed read leaves the file on disk
        // untouched because Save has not run yet.
        member->Data(FileService::ReadBinaryFile(Utf8Path::ToPath(source)));
    } catch (const std::exception& error) {
        throw CommandRefused(kTitle, std::string(error.what()) + " The archive is as it was.");
    }
    // This is the single point where the archive file on disk is rewritten.
    try {
        archive.Save();
    } catch (const std::exception& error) {
        throw CommandRefused(kTitle, Quoted(archive.FileName()) + " could not be written: " +
                                         error.what() + "\n\nThe archive on disk is as it was.");
    }
}

std::shared_ptr<PAKFileClass> MemberScripts::FindMember(const PAKClass& Archive,
                                                        const std::string& Name,
                                                        const std::string& Title) {
    // Both sides are upper-cased, so "tiles.dat" matches a member named "TILES.DAT".
    const std::string wanted = GameArchive::UpperCase(Name);
    std::shared_ptr<PAKFileClass> found;
    int matches = 0;
    // The loop does not stop at the first match, so duplicates are counted: two members that
    // upper-case to the wanted name give matches 2 and the message "holds 2 members named ...".
    for (const auto& member : *Archive.Files()) {
        if (GameArchive::UpperCase(member->Name()) == wanted) {
            found = member;
            ++matches;
        }
    }
    if (matches == 1) {
        return found;
    }
    throw CommandRefused(Title, Quoted(Archive.FileName()) + " holds " +
                                    (matches == 0 ? std::string("no member")
                                                  : std::to_string(matches) + " members") +
                                    " named " + Quoted(Name) + ".");
}

}  // namespace tessarine
