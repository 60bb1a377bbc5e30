#include "app/OpenCommand.h"

#include "app/MainForm.h"

namespace tessarine {

void OpenCommand::FileOpen_Click() {
    (void)Form_;
}
void OpenCommand::OpenGameData(const std::string&) {}

}  // namespace tessarine
