#include "views/TileView.h"

#include "app/MainForm.h"

namespace tessarine {

void TileView::RefreshTileView() {
    (void)Form_;
}
void TileView::DrawViewerTile(std::int16_t) {}
void TileView::DrawHighlightFrame(std::int16_t, bool) {}
void TileView::ClearHighlight() {}
void TileView::AddHighlight(std::int16_t) {}
void TileView::StartHighlight() {}
void TileView::AnimateHighlight() {}
void TileView::TileViewer_MouseUp(std::int16_t, std::int16_t, float, float) {}
void TileView::TileViewScroll_Change() {}
void TileView::HighlightTimer_Timer() {}

}  // namespace tessarine
