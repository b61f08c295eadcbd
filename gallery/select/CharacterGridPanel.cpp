/*
 * Shows one page of character pictures and turns taps into character indexes. BindControls has to
 * run first, since the other methods use the nodes it finds; showWindow then fills the page. A tap
 * goes from the button's name to a slot, from the slot and `screen_index` to a character, and on
 * to OnCharacterChosen. Press and release are followed separately in OnUpdate, which only swaps
 * pictures and handles the back key.
 */
#include "CharacterGridPanel.h"

#include <charconv>
#include <string>

#include "Lumo/Button.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "SimpleZipDownloader.h"
#include "scenes/layouts/CharacterGridLayout.h"

namespace gallery {

using IgoGame::WND_LIST;
using Lumo::TransformUtils;

void CharacterGridPanel::BindControls() {
    Lumo::Node* panel = GetNode();
    chaGrid = TransformUtils::GetChild(panel, "chaGrid");
    LeftBtn = TransformUtils::GetChild(panel, "LeftBtn");
    RightBtn = TransformUtils::GetChild(panel, "RightBtn");
    defaultChaImg = Scenes::DefaultCharacterPicture();
    LeftBtn->GetComponent<Lumo::Button>()->onClick = [this] { onClickLeftBtn(); };
    RightBtn->GetComponent<Lumo::Button>()->onClick = [this] { onClickRightBtn(); };
    TransformUtils::GetChild<Lumo::Button>(panel, "Header/BackBtn")->onClick = [this] { onClickBackBtn(); };
    for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
        Lumo::Node* button = chaGrid->GetChild(slot - 1);
        // The handler keeps the button, not the loop's slot: the slot is read from the node's name
        // at each click, so names and child order have to agree.
        button->GetComponent<Lumo::Button>()->onClick = [this, button] { onClickCharacter(button); };
    }
}

void CharacterGridPanel::showWindow(WND_LIST, bool) {
    ShowPanel();
    setChaGrid();
    // Twelve characters fit on one page, so the arrows appear from the thirteenth on.
    const bool paged = CharacterCount() >= kSlotsPerPage + 1;
    LeftBtn->SetActive(paged);
    RightBtn->SetActive(paged);
}

// Before the pack loader exists there are no pictures.
const std::vector<Lumo::TexturePtr>& CharacterGridPanel::ButtonPictures() const {
    // Static because a reference to it is returned and has to stay valid after the call.
    static const std::vector<Lumo::TexturePtr> none;
    return SimpleZipDownloader::Me ? SimpleZipDownloader::Me->galImgGalleryBtns : none;
}

const std::vector<Lumo::TexturePtr>& CharacterGridPanel::PressedPictures() const {
    static const std::vector<Lumo::TexturePtr> none;
    return SimpleZipDownloader::Me ? SimpleZipDownloader::Me->galImgGalleryBtns2 : none;
}

int CharacterGridPanel::CharacterCount() const {
    return SimpleZipDownloader::galChaTotalNum;
}

// On page index 1, slot 2 gives 1 * 12 + 2 - 1 = 13, which is valid only with at least 14
// characters.
int CharacterGridPanel::CharacterAt(int slot) const {
    const int index = screen_index * kSlotsPerPage + slot - 1;
    return slot >= 1 && index >= 0 && index < CharacterCount() ? index : -1;
}

// The whole name must be a number: "12" gives 12, while "12a" or an empty name gives 0, which
// CharacterAt turns into -1.
int CharacterGridPanel::SlotOf(const Lumo::Node* button) {
    int slot = 0;
    const std::string& name = button->Name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
    return error == std::errc{} && end == name.data() + name.size() ? slot : 0;
}

void CharacterGridPanel::ShowPicture(int slot, const Lumo::TexturePtr& picture) {
    chaGrid->GetChild(slot - 1)->GetComponent<Lumo::Image>()->SetTexture(picture ? picture : defaultChaImg);
}

void CharacterGridPanel::setChaGrid() {
    const auto& pictures = ButtonPictures();
    for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
        const int index = CharacterAt(slot);
        // The character count and the picture list come from different places, so an index within
        // the count may still have no picture.
        const bool has = index >= 0 && index < static_cast<int>(pictures.size());
        ShowPicture(slot, has ? pictures[index] : defaultChaImg);
    }
}

void CharacterGridPanel::onClickRightBtn() {
    // With 13 characters page 0 may advance (12 < 13) but page 1 may not (24 >= 13).
    if (screen_index * kSlotsPerPage + kSlotsPerPage >= CharacterCount()) return;
    ++screen_index;
    setChaGrid();
}

void CharacterGridPanel::onClickLeftBtn() {
    if (screen_index <= 0) return;
    --screen_index;
    setChaGrid();
}

void CharacterGridPanel::onClickCharacter(Lumo::Node* obj) {
    const int index = CharacterAt(SlotOf(obj));
    // A tap on a slot without a character ends here.
    if (index >= 0) OnCharacterChosen(index);
}

void CharacterGridPanel::onClickBackBtn() {
    Leave(WND_LIST::WND_TITLE);
}

void CharacterGridPanel::OnUpdate(const Lumo::FrameTime&) {
    const Lumo::InputState& input = GetScene()->Input();
    if (input.pointerWentDown) {
        Lumo::Node* hit = input.pointerDownHit.Get();
        auto* collider = hit ? hit->GetComponent<Lumo::Collider>() : nullptr;
        // The parent check keeps out buttons with the same tag that belong to another grid.
        if (collider && collider->tag == "chabtn" && hit->Parent() == chaGrid) {
            const int slot = SlotOf(hit);
            const int index = CharacterAt(slot);
            const auto& pressed = PressedPictures();
            if (index >= 0 && index < static_cast<int>(pressed.size())) ShowPicture(slot, pressed[index]);
        }
    } else if (input.pointerWentUp) {
        // The finger may be lifted anywhere, so the whole page is redrawn instead of just the
        // pressed slot.
        setChaGrid();
    }
    if (input.backKeyDown) Leave(WND_LIST::WND_TITLE);
}

}  // namespace gallery
