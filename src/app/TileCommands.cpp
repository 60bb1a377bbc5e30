#include "app/TileCommands.h"

#include "app/MainForm.h"

namespace tessarine {

void TileCommands::TileAddNew_Click() {
    (void)Form_;
}
void TileCommands::TileRemove_Click() {}

}  // namespace tessarine
