// The board screen's part of uncovering the opponent's picture: the overlay "bg/Gallery" of the
// current board over the territory, and the progress merged and saved at the end of a game.
// Compiled into the board screen; the work itself is the gallery progress library's.

#include <optional>

#include "CoverCopy.h"
#include "GalleryPicture.h"
#include "GallerySlots.h"
#include "GameEngineInterface.h"
#include "GameGalleryData.h"
#include "GamePanelManager.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"
#include "SimpleZipDownloader.h"
#include "UncoverRule.h"

namespace board {

using Engine = GameEngineInterface;

namespace {

Lumo::Image* OverlayImage(Lumo::Node* board, std::string_view path) {
    Lumo::Node* node = Lumo::TransformUtils::GetChild(board, path);
    return node ? node->GetComponent<Lumo::Image>() : nullptr;
}

Lumo::Image* InfoImage(Lumo::Node* info, std::string_view name) {
    Lumo::Node* node = info ? info->FindChild(name) : nullptr;
    return node ? node->GetComponent<Lumo::Image>() : nullptr;
}

Lumo::Label* InfoLabel(Lumo::Node* info, std::string_view name) {
    Lumo::Node* node = info ? info->FindChild(name) : nullptr;
    return node ? node->GetComponent<Lumo::Label>() : nullptr;
}

// The layers of the current board's overlay and the info panel. The clear texture is made on
// first use when the layout brought none.
gallery::GalleryLayers BoardGalleryLayers(GameBoardState& state) {
    if (!state.TransTexture) state.TransTexture = gallery::MakeTransTexture();
    return {OverlayImage(state.CurrentBoardObj, "bg/Gallery/GalleryCha02"),
            OverlayImage(state.CurrentBoardObj, "bg/Gallery/GalleryCha01_Mask"),
            InfoImage(state.GalInfoObj, "name"), InfoLabel(state.GalInfoObj, "PercentageNum"),
            state.TransTexture};
}

}  // namespace

void GamePanelManager::addGalleryMask() {
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_GAMEOVER)
        addGalleryMask_GameOver();
    else
        addGalleryMask_Gamining();
}

void GamePanelManager::addGalleryMask_Gamining() {
    PLAY_SETTING setting;
    Engine::DoSS_GetPlayInfo(setting);
    const auto cells = gallery::UncoveredCells(setting, m_nBoardSize, m_byArea, byBoard);
    gallery::ShowBoardCells(BoardGalleryLayers(*this),
                            gallery::PicturesOfCharacter(SimpleZipDownloader::gameSelChaNum),
                            GalleryMaskTable, m_nBoardSize, cells);
}

void GamePanelManager::addGalleryMask_GameOver() {
    PLAY_SETTING setting;
    Engine::DoSS_GetPlayInfo(setting);
    const auto cells = gallery::UncoveredCells(setting, m_nBoardSize, m_byArea, byBoard);
    galleryLoadedData = std::make_shared<GameGalleryData>();
    // A record may name a character the installed pack lacks: the game keeps no progress then.
    if (const std::optional<int> slot = gallery::GallerySlotOf(SimpleZipDownloader::gameSelChaNum)) {
        if (!SaveGalleryData(*slot, m_nBoardSize, cells)) showSaveErrAlert();
        LoadGalleryData(*slot);
    }
    gallery::ShowSavedProgress(BoardGalleryLayers(*this),
                               gallery::PicturesOfCharacter(SimpleZipDownloader::gameSelChaNum),
                               GalleryMaskTable, *galleryLoadedData);
}

bool GamePanelManager::SaveGalleryData(int slot, int boardSize, const BoardArray& board) {
    return gallery::SaveGalleryData(slot, boardSize, board);
}

bool GamePanelManager::LoadGalleryData(int slot) {
    if (!galleryLoadedData) galleryLoadedData = std::make_shared<GameGalleryData>();
    return gallery::LoadGalleryData(slot, *galleryLoadedData);
}

bool GamePanelManager::IsExistGalleryData(int slot) {
    return gallery::IsExistGalleryData(slot);
}

void GamePanelManager::setMaskBytes(int startX, int startY, int width, int height) {
    gallery::setMaskBytes(GalleryMaskTable, startX, startY, width, height);
}

void GamePanelManager::removeGalleryMask() {
    Lumo::TransformUtils::GetChild(CurrentBoardObj, "bg/Gallery")->SetActive(false);
    GalInfoObj->SetActive(false);
}

void GamePanelManager::onClickGalleryBack() {
    onClickResultAreaBtn();
}

}  // namespace board
