/*
 * Stores the chosen character's index in shared state, then switches to the detail screen.
 */
#include "GalleryPanelManager.h"

#include "SimpleZipDownloader.h"

namespace gallery {

void GalleryPanelManager::OnCharacterChosen(int index) {
    SimpleZipDownloader::galSelChaNum = index;
    Leave(IgoGame::WND_LIST::WND_GALLERY_DETAIL);
}

}  // namespace gallery
