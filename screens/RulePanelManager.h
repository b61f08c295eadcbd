#pragma once
// The rules setup screen before every new game: who moves first, board size, handicap, komi and
// the computer's level, stepped through with arrows on private copies and handed to Global and
// the engine when the game starts.

#include <array>
#include <cstdint>
#include <vector>

#include "IgoGameEnums.h"
#include "Lumo/Node.h"
#include "WndPanelManager.h"

namespace screens {

class RulePanelManager : public app::WndPanelManager {
  public:
    // The value boxes of the five rows; each one's parent is its whole row.
    Lumo::Node* TurnObj = nullptr;
    Lumo::Node* BoardObj = nullptr;
    Lumo::Node* HandiObj = nullptr;
    Lumo::Node* KomiObj = nullptr;
    Lumo::Node* LevelObj = nullptr;
    Lumo::Node* TitleBg = nullptr;
    // Title pictures: 0 against the computer, 1 two players.
    std::vector<Lumo::Node*> bg;
    // Row anchors, 0 topmost.
    std::array<Lumo::Node*, 4> ItemPos{};
    // One picture per value, by value.
    std::vector<Lumo::Node*> texTurn;
    std::vector<Lumo::Node*> texBoard;
    std::vector<Lumo::Node*> texHandi;
    std::vector<Lumo::Node*> texKomi;
    std::vector<Lumo::Node*> texLevel;

    IgoGame::GAME_TYPE m_nGameType = IgoGame::GAME_TYPE::COM_MAN;
    std::int32_t m_nHumanID = 0;
    std::int32_t m_nBoardID = 0;
    std::int32_t m_nHandiID = 0;
    std::int32_t m_nKomiID = 0;
    std::int32_t m_nLevel = 0;

    // Finds the widgets of the layout BuildRulePanel makes and binds the buttons.
    void BindControls();

    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;
    void initValues();
    void updateWindow();

    void onClickTurn();
    void onClickBoardR();
    void onClickBoardL();
    void onClickHandiR();
    void onClickHandiL();
    void onClickKomiR();
    void onClickKomiL();
    void onClickLevelR();
    void onClickLevelL();

    void setGameInfo();
    void onClickGameBtn();
    void onClickBackBtn();

  protected:
    IgoGame::WND_LIST LeavingWndID() const override { return IgoGame::WND_LIST::WND_RULESET; }
    void OnUpdate(const Lumo::FrameTime& time) override;

  private:
    void copyFromGlobal();
    void keepValuesInRange();
    void layoutRows();
    void stepBoard(int delta);
    void stepHandicap(int delta);
    void stepKomi(int delta);
    void stepLevel(int delta);
    int handicapValueCount() const;
};

}  // namespace screens
