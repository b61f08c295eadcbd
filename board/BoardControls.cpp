// Finds the views of the board screen's layout (Scenes::BuildGamePanel) and binds the handlers.

#include <string>

#include "GamePanelManager.h"
#include "Lumo/Button.h"
#include "Lumo/EventListener.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/TransformUtils.h"

namespace board {

namespace {

using Lumo::TransformUtils;

BoardPicture PictureOf(const Lumo::Image& image) { return {image.spriteName, image.texture}; }

std::vector<Lumo::Node*> Anchors(Lumo::Node* holder) {
    std::vector<Lumo::Node*> anchors;
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) anchors.push_back(holder->GetChild(i));
    return anchors;
}

}  // namespace

void GamePanelManager::BindControls() {
    Lumo::Node* panel = GetNode();
    const auto node = [panel](const std::string& path) { return TransformUtils::GetChild(panel, path); };
    const auto label = [panel](const std::string& path) { return TransformUtils::GetChild<Lumo::Label>(panel, path); };
    const auto button = [this, panel](const std::string& path, void (GamePanelManager::*handler)()) {
        auto* item = TransformUtils::GetChild<Lumo::Button>(panel, path);
        item->onClick = [this, handler] { (this->*handler)(); };
        return item;
    };

    ScaleObj = node("ScaleObj");
    const std::string boards = "ScaleObj/BoardHolder/";
    Board9Obj = node(boards + "Board9Obj");
    Board13Obj = node(boards + "Board13Obj");
    Board19Obj = node(boards + "Board19Obj");
    CurrentBoardObj = Board19Obj;
    for (Lumo::Node* view : {Board9Obj, Board13Obj, Board19Obj})
        TransformUtils::GetChild<Lumo::EventListener>(view, "bg/Grid")->onClick = [this](Lumo::Node* point) {
            onClickStone(point);
        };

    for (int lines : {9, 13, 19}) {
        const std::string n = std::to_string(lines);
        const std::string cursor = boards + "Cursor/";
        Lumo::Node* area = node(cursor + "LineTouchArea" + n);
        auto* drag = area->GetComponent<Lumo::EventListener>();
        drag->onClick = [this](Lumo::Node* target) { onClickStone(target); };
        drag->onDragStart = [this](Lumo::Node* target) { onDragStoneStart(target); };
        drag->onDragOver = [this](Lumo::Node* target) { onDragStoneOver(target); };
        drag->onDragOut = [this](Lumo::Node* target) { onDragStoneOut(target); };
        drag->onDragEnd = [this](Lumo::Node* target) { onDragStoneEnd(target); };
        Lumo::Node* hLine = node(cursor + "HLine" + n);
        Lumo::Node* vLine = node(cursor + "VLine" + n);
        std::vector<Lumo::Node*> hAnchors = Anchors(node(cursor + "HLine" + n + "Pos"));
        std::vector<Lumo::Node*> vAnchors = Anchors(node(cursor + "VLine" + n + "Pos"));
        if (lines == 9) {
            LineTouchArea9 = area, HLine9 = hLine, VLine9 = vLine, HLine9Pos = hAnchors, VLine9Pos = vAnchors;
        } else if (lines == 13) {
            LineTouchArea13 = area, HLine13 = hLine, VLine13 = vLine, HLine13Pos = hAnchors, VLine13Pos = vAnchors;
        } else {
            LineTouchArea19 = area, HLine19 = hLine, VLine19 = vLine, HLine19Pos = hAnchors, VLine19Pos = vAnchors;
        }
    }

    stoneNumber9 = node("ScaleObj/Markers9/Number9");
    stoneNumber13 = node("ScaleObj/Markers13/Number13");
    stoneNumber19 = node("ScaleObj/Markers19/Number19");
    stoneRect9 = node("ScaleObj/Markers9/LastRect9");
    stoneRect13 = node("ScaleObj/Markers13/LastRect13");
    stoneRect19 = node("ScaleObj/Markers19/LastRect19");
    area9Obj = node("ScaleObj/Markers9/area_stone9");
    area13Obj = node("ScaleObj/Markers13/area_stone13");
    area19Obj = node("ScaleObj/Markers19/area_stone19");
    jongsok19 = node("ScaleObj/Markers19/Jongsok19");

    OrderTopItem = TransformUtils::GetChild<Lumo::Image>(panel, "ScaleObj/OrderTopItem");
    OrderBottomItem = TransformUtils::GetChild<Lumo::Image>(panel, "ScaleObj/OrderBottomItem");
    PocketTopItem1 = node("ScaleObj/PocketTopItem1");
    PocketBottomItem1 = node("ScaleObj/PocketBottomItem1");
    for (std::size_t i = 0; i < PocketBg.size(); ++i)
        PocketBg[i] = PictureOf(*TransformUtils::GetChild<Lumo::Image>(panel, "ScaleObj/Pictures/PocketBg" + std::to_string(i)));
    for (std::size_t i = 0; i < PocketLv.size(); ++i)
        PocketLv[i] = PictureOf(*TransformUtils::GetChild<Lumo::Image>(panel, "ScaleObj/Pictures/PocketLv" + std::to_string(i)));
    for (std::size_t i = 0; i < texLockMarks.size(); ++i)
        texLockMarks[i] = TransformUtils::GetChild<Lumo::Image>(panel, "ScaleObj/Pictures/LockMark" + std::to_string(i))->spriteName;

    KifuStepWnd = node("ScaleObj/KifuStepWnd");
    KifuStepLB = label("ScaleObj/KifuStepWnd/KifuStepLB");
    KifuStepTotalLB = label("ScaleObj/KifuStepWnd/KifuStepTotalLB");
    GalInfoObj = node("ScaleObj/GalInfoObj");
    button("ScaleObj/GalInfoObj/BackBtn", &GamePanelManager::onClickGalleryBack);

    PlayToolbar = node("ScaleObj/PlayToolbar");
    const std::string bar = "ScaleObj/PlayToolbar/";
    itemMenu = button(bar + "itemMenu", &GamePanelManager::onClickMenuBtn);
    itemPass = button(bar + "itemPass", &GamePanelManager::onClickPassBtn);
    itemResign = button(bar + "itemResign", &GamePanelManager::onClickGiveupBtn);
    itemMata = button(bar + "itemMata", &GamePanelManager::onClickRetractBtn);
    itemHint = button(bar + "itemHint", &GamePanelManager::onClickHintBtn);
    itemArea = button(bar + "itemArea", &GamePanelManager::onClickAreaBtn);
    itemFirst = button(bar + "itemFirst", &GamePanelManager::clickFirst);
    itemPrev = button(bar + "itemPrev", &GamePanelManager::clickPrev);
    itemNext = button(bar + "itemNext", &GamePanelManager::clickNext);
    itemLast = button(bar + "itemLast", &GamePanelManager::clickLast);
    itemResultArea = button(bar + "itemResultArea", &GamePanelManager::onClickResultAreaBtn);
    itemResultAreaEnd = button(bar + "itemResultAreaEnd", &GamePanelManager::onClickResultAreaEndBtn);

    LockViewObj = node("ScaleObj/LockViewObj");
    LockMarkObj = TransformUtils::GetChild<Lumo::Image>(panel, "ScaleObj/LockViewObj/LockMarkObj");

    GameResultWnd = node("ScaleObj/GameResultWnd");
    GameResultLb1 = label("ScaleObj/GameResultWnd/Window/GameResultLb1");
    GameResultLb2 = label("ScaleObj/GameResultWnd/Window/GameResultLb2");
    button("ScaleObj/GameResultWnd/Window/CloseBtn", &GamePanelManager::HideResultScore);
    GameJiaiWnd = node("ScaleObj/GameJiaiWnd");
    GameJiaiBLb = label("ScaleObj/GameJiaiWnd/GameJiaiBLb");
    GameJiaiWLb = label("ScaleObj/GameJiaiWnd/GameJiaiWLb");

    PlayMenuObj = node("ScaleObj/PlayMenuObj");
    button("ScaleObj/PlayMenuObj/Window/SaveBtn", &GamePanelManager::clickSave);
    button("ScaleObj/PlayMenuObj/Window/PauseBtn", &GamePanelManager::clickPause);
    button("ScaleObj/PlayMenuObj/Window/ExitBtn", &GamePanelManager::clickExit);
    button("ScaleObj/PlayMenuObj/Window/CancelBtn", &GamePanelManager::clickCancel);
    RePlayMenuObj = node("ScaleObj/RePlayMenuObj");
    const std::string replay = "ScaleObj/RePlayMenuObj/Window/";
    button(replay + "ReplayBtn", &GamePanelManager::clickReplay);
    button(replay + "NewGameBtn", &GamePanelManager::clickNewGame);
    button(replay + "SaveBtn", &GamePanelManager::clickSave);
    button(replay + "PauseBtn", &GamePanelManager::clickPause);
    button(replay + "ExitBtn", &GamePanelManager::clickExit);
    button(replay + "KifuExitBtn", &GamePanelManager::clickKifuExit);
    button(replay + "CancelBtn", &GamePanelManager::clickCancel);

    AlertWndObj = node("ScaleObj/AlertWndObj");
    AlertMsgLb = label("ScaleObj/AlertWndObj/Window/Message");
    AlertYesBtnObj = button("ScaleObj/AlertWndObj/Window/YesBtn", &GamePanelManager::onAlertYes)->GetNode();
    AlertNoBtnObj = button("ScaleObj/AlertWndObj/Window/NoBtn", &GamePanelManager::onAlertNo)->GetNode();
    AlertOkBtnObj = button("ScaleObj/AlertWndObj/Window/OkBtn", &GamePanelManager::onAlertOK)->GetNode();

    TouchMask = node("TouchMask");
}

}  // namespace board
