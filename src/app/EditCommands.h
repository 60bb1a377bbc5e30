#pragma once

namespace tessarine {

class EditStep;
class MainForm;

// "&Undo" and "&Redo" of the "&Edit" menu: take the last step of the history back or make it
// again, and redraw what the action that made the step redraws.
class EditCommands {
  public:
    explicit EditCommands(MainForm& Form) : Form_(Form) {}

    void EditUndo_Click();
    void EditRedo_Click();
    // Enables each command while the history has something for it.
    void UpdateMenu();

  private:
    void ShowStep(const EditStep& Step, bool Undone);
    void ShowPaintedTiles(const EditStep& Step);
    void ShowChangedCells(const EditStep& Step);
    void ShowAddedOrRemovedTile(const EditStep& Step);

    MainForm& Form_;
};

}  // namespace tessarine
