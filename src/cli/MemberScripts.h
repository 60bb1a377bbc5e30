#pragma once

#include <memory>
#include <string>

namespace tessarine {

class PAKClass;
class PAKFileClass;
struct ScriptContext;

// "--list", "--extract" and "--replace": the members of a folder's archive as they are.
class MemberScripts {
  public:
    // GAME_FOLDER: one line "NAME SIZE" a member, in archive order.
    static void List(const ScriptContext& Context);
    // GAME_FOLDER MEMBER OUTFILE: the member's bytes into OUTFILE.
    static void Extract(const ScriptContext& Context);
    // GAME_FOLDER MEMBER INFILE: the member's bytes replaced by INFILE's, the archive written
    // back with every other member as it was read.
    static void Replace(const ScriptContext& Context);

  private:
    // The one member named Name, compared in upper case as opening compares member names;
    // refuses a name that no member or several members carry.
    static std::shared_ptr<PAKFileClass> FindMember(const PAKClass& Archive,
                                                    const std::string& Name,
                                                    const std::string& Title);
};

}  // namespace tessarine
