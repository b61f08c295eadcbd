/*
 * Switches the current board's gallery node and the info panel, and looks up the two image layers
 * by name. The node is fetched from m_board on each call, so after a Select the methods act on the
 * newly chosen board.
 */
#include "GalleryOverlayView.h"

#include <string_view>

#include "Lumo/Image.h"
#include "Lumo/Node.h"
#include "Lumo/TransformUtils.h"

namespace board {

namespace {

Lumo::Image* OverlayLayer(Lumo::Node* overlay, std::string_view name) {
    Lumo::Node* node = overlay ? overlay->FindChild(name) : nullptr;
    return node ? node->GetComponent<Lumo::Image>() : nullptr;
}

}  // namespace

bool GalleryOverlayView::Shown() const {
    return m_board.GalleryOverlay()->ActiveSelf();
}

void GalleryOverlayView::Show() {
    m_board.GalleryOverlay()->SetActive(true);
    m_info.panel->SetActive(true);
}

// The info panel keeps its state, yet Shown() turns true.
void GalleryOverlayView::ShowPicture() {
    m_board.GalleryOverlay()->SetActive(true);
}

void GalleryOverlayView::Hide() {
    m_board.GalleryOverlay()->SetActive(false);
    m_info.panel->SetActive(false);
}

GalleryOverlay GalleryOverlayView::Layers() const {
    Lumo::Node* overlay = m_board.GalleryOverlay();
    return {OverlayLayer(overlay, "GalleryCha02"), OverlayLayer(overlay, "GalleryCha01_Mask"), m_info.name,
            m_info.percentage};
}

}  // namespace board
