#include "app/SaveCommand.h"

#include "app/MainForm.h"

namespace tessarine {

void SaveCommand::FileSave_Click() {
    (void)Form_;
}
void SaveCommand::FileSaveTo_Click() {}
void SaveCommand::SaveGameData(const std::string&) {}

}  // namespace tessarine
