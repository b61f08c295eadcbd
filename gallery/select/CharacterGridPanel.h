#pragma once
// What the character select and gallery screens share: a page of twelve character pictures,
// paging arrows, the pressed picture while a finger is down, and the back paths to the title.

#include <vector>

#include "Lumo/Texture.h"
#include "WndPanelManager.h"

namespace gallery {

class CharacterGridPanel : public app::WndPanelManager {
  public:
    static constexpr int kSlotsPerPage = 12;

    Lumo::Node* chaGrid = nullptr;
    Lumo::Node* LeftBtn = nullptr;
    Lumo::Node* RightBtn = nullptr;
    Lumo::TexturePtr defaultChaImg;
    // The page shown; kept between visits.
    int screen_index = 0;

    // Finds the widgets of BuildCharacterGridPanel and binds the handlers.
    void BindControls();
    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;

    void setChaGrid();
    void onClickRightBtn();
    void onClickLeftBtn();
    void onClickCharacter(Lumo::Node* obj);
    void onClickBackBtn();

  protected:
    // Every leave names the title screen as the previous one.
    IgoGame::WND_LIST LeavingWndID() const override { return IgoGame::WND_LIST::WND_TITLE; }
    void OnUpdate(const Lumo::FrameTime& time) override;

    // What choosing the character at `index` does on this screen.
    virtual void OnCharacterChosen(int index) = 0;

    // Normal and pressed pictures of the installed characters.
    virtual const std::vector<Lumo::TexturePtr>& ButtonPictures() const;
    virtual const std::vector<Lumo::TexturePtr>& PressedPictures() const;
    virtual int CharacterCount() const;

  private:
    // The character index of slot `slot` (1..12) on the page shown, or -1 when it holds none.
    int CharacterAt(int slot) const;
    static int SlotOf(const Lumo::Node* button);
    void ShowPicture(int slot, const Lumo::TexturePtr& picture);
};

}  // namespace gallery
