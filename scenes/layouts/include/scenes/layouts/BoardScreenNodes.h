#pragma once
// Handles of the board screen's nodes, one group per part of the screen. The layout keeps them on
// the panel it builds (Scenes::BuildGamePanel), so the screen reaches its nodes without paths.

#include <array>
#include <vector>

#include "Lumo/Component.h"
#include "scenes/BoardViewLayout.h"

namespace Lumo {
class Button;
class Image;
class Label;
class Node;
}  // namespace Lumo

namespace Scenes {

// "AlertWndObj": the message and the Yes, No and OK buttons.
struct BoardAlertNodes {
    Lumo::Node* window = nullptr;
    Lumo::Label* message = nullptr;
    Lumo::Button* yes = nullptr;
    Lumo::Button* no = nullptr;
    Lumo::Button* ok = nullptr;
};

// "PlayMenuObj" (in play) and "RePlayMenuObj" (every other status) with their buttons.
struct BoardMenuNodes {
    struct PlayMenu {
        Lumo::Node* window = nullptr;
        Lumo::Button* save = nullptr;
        Lumo::Button* pause = nullptr;
        Lumo::Button* exit = nullptr;
        Lumo::Button* cancel = nullptr;
    };
    struct ReplayMenu {
        Lumo::Node* window = nullptr;
        Lumo::Button* replay = nullptr;
        Lumo::Button* newGame = nullptr;
        Lumo::Button* save = nullptr;
        Lumo::Button* pause = nullptr;
        Lumo::Button* exit = nullptr;
        Lumo::Button* kifuExit = nullptr;
        Lumo::Button* cancel = nullptr;
    };
    PlayMenu play;
    ReplayMenu replay;
};

// "KifuStepWnd", the move counter of a replay: the shown move and the record's length.
struct BoardMoveCounterNodes {
    Lumo::Node* window = nullptr;
    Lumo::Label* current = nullptr;
    Lumo::Label* total = nullptr;
};

// "PlayToolbar" (its CanvasGroup dims a disabled toolbar), its twelve items and the line on
// correcting the count shown with the result items.
struct BoardToolbarNodes {
    Lumo::Node* bar = nullptr;
    Lumo::Button* itemMenu = nullptr;
    Lumo::Button* itemPass = nullptr;
    Lumo::Button* itemResign = nullptr;
    Lumo::Button* itemMata = nullptr;
    Lumo::Button* itemHint = nullptr;
    Lumo::Button* itemArea = nullptr;
    Lumo::Button* itemFirst = nullptr;
    Lumo::Button* itemPrev = nullptr;
    Lumo::Button* itemNext = nullptr;
    Lumo::Button* itemLast = nullptr;
    Lumo::Button* itemResultArea = nullptr;
    Lumo::Button* itemResultAreaEnd = nullptr;
    Lumo::Label* correctionHint = nullptr;  // "CorrectionHint", beside the result items
};

// A player panel ("PocketTopItem1", "PocketBottomItem1"); its own Image is the plate.
struct BoardPlayerPanelNodes {
    Lumo::Node* panel = nullptr;
    Lumo::Label* deadCount = nullptr;     // "DeadLb"
    Lumo::Label* playerNumber = nullptr;  // "1p2p"
    Lumo::Image* level = nullptr;         // "ComLv"
    Lumo::Image* stone = nullptr;         // "PlayerStone"
    Lumo::Node* name = nullptr;           // "PlayerName"
};

// The turn indicators, the two player panels and the hidden pictures they show.
struct BoardPlayerNodes {
    Lumo::Image* orderTop = nullptr;     // "OrderTopItem"
    Lumo::Image* orderBottom = nullptr;  // "OrderBottomItem"
    BoardPlayerPanelNodes top;
    BoardPlayerPanelNodes bottom;
    std::vector<Lumo::Image*> plates;  // "Pictures/PocketBg0", "Pictures/PocketBg1"
    std::vector<Lumo::Image*> levels;  // "Pictures/PocketLv0" .. one per computer level
};

// One board size: its view ("Board9Obj", ...), its gallery overlay ("bg/Gallery") and its marker
// templates ("Markers9", ...).
struct BoardSizeNodes {
    BoardView view;
    Lumo::Node* gallery = nullptr;
    MarkerTemplates markers;
};

// The cursor of one board size under "BoardHolder/Cursor": the drag targets and the cross-hair.
struct BoardCursorNodes {
    Lumo::Node* area = nullptr;         // "LineTouchArea<N>", its EventListener serves the drags
    Lumo::Node* hLine = nullptr;        // "HLine<N>"
    Lumo::Node* vLine = nullptr;        // "VLine<N>"
    std::vector<Lumo::Node*> hAnchors;  // "HLine<N>Pos": row 0 .. N-1
    std::vector<Lumo::Node*> vAnchors;  // "VLine<N>Pos": column 0 .. N-1
};

// "GameResultWnd" with its sentence, closing line and close button, and the score window
// "GameJiaiWnd" with black's and white's counts.
struct BoardResultNodes {
    Lumo::Node* window = nullptr;
    Lumo::Label* sentence = nullptr;  // "Window/GameResultLb1"
    Lumo::Label* closing = nullptr;   // "Window/GameResultLb2"
    Lumo::Button* close = nullptr;    // "Window/CloseBtn"
    Lumo::Node* score = nullptr;
    Lumo::Label* black = nullptr;  // "GameJiaiBLb"
    Lumo::Label* white = nullptr;  // "GameJiaiWLb"
};

// The busy overlay "LockViewObj" with its mark "LockMarkObj", and the hidden pictures of the
// mark's frames ("Pictures/LockMark0" ..).
struct BoardBusyNodes {
    Lumo::Node* overlay = nullptr;
    Lumo::Image* mark = nullptr;
    std::vector<Lumo::Image*> frames;
};

// "GalInfoObj", the gallery info panel: the character's name plate, the uncovered percentage and
// the button back to the result.
struct BoardGalleryInfoNodes {
    Lumo::Node* panel = nullptr;
    Lumo::Image* name = nullptr;        // "name"
    Lumo::Label* percentage = nullptr;  // "PercentageNum"
    Lumo::Button* back = nullptr;       // "BackBtn"
};

// Carried by the board screen's panel.
class BoardScreenNodes : public Lumo::ComponentOf<BoardScreenNodes> {
  public:
    Lumo::Node* scaleObj = nullptr;           // "ScaleObj", everything of the screen
    Lumo::Node* touchMask = nullptr;          // "TouchMask", the full-screen touch blocker
    std::array<BoardSizeNodes, 3> boards;     // 9, 13 and 19 lines
    std::array<BoardCursorNodes, 3> cursors;  // 9, 13 and 19 lines
    BoardAlertNodes alert;
    BoardMenuNodes menus;
    BoardResultNodes result;
    BoardBusyNodes busy;
    BoardGalleryInfoNodes galleryInfo;
    BoardMoveCounterNodes moveCounter;
    BoardToolbarNodes toolbar;
    BoardPlayerNodes players;
};

}  // namespace Scenes
