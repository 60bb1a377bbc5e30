#include "views/TileMapView.h"

#include "app/MainForm.h"

namespace tessarine {

void TileMapView::DrawTileMapList() {
    (void)Form_;
}
void TileMapView::TileMapViewer_MouseUp(std::int16_t, std::int16_t, float, float) {}
void TileMapView::TileMapViewScroll_Change() {}

}  // namespace tessarine
