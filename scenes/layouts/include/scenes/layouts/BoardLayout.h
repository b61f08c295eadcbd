#pragma once
// The game board screen. Paths below the panel:
//
//   ScaleObj                       everything of the screen (moved up on some displays)
//   ScaleObj/BoardHolder           Board9Obj, Board13Obj, Board19Obj (Scenes::BuildBoardView; the
//                                  zoom's TweenScale sits on each view's "bg", disabled; one
//                                  EventListener on "bg/Grid" serves its points), and
//                                  Cursor: LineTouchArea9/13/19 (rows "1".."N" of drag targets
//                                  "1".."N", one EventListener on the area), HLine9/13/19,
//                                  VLine9/13/19 and the anchors HLine9Pos .. VLine19Pos (children
//                                  "0".."N-1"), all hidden
//   ScaleObj/Markers9|13|19        the marker templates (Scenes::BuildMarkerTemplates), hidden
//   ScaleObj/OrderTopItem, OrderBottomItem           turn indicators
//   ScaleObj/PocketTopItem1, PocketBottomItem1       player panels: "DeadLb", "1p2p", "ComLv", and
//                                  on the human's plate "PlayerStone" and "PlayerName" (hidden)
//   ScaleObj/KifuStepWnd           move counter: "KifuStepLB", "KifuStepTotalLB" (hidden)
//   ScaleObj/GalInfoObj            gallery info: "name", "PercentageNum", "BackBtn" (hidden)
//   ScaleObj/PlayToolbar           toolbar background (CanvasGroup) with the twelve items
//                                  itemMenu, itemPass, itemResign, itemMata, itemHint, itemArea,
//                                  itemFirst, itemPrev, itemNext, itemLast, itemResultArea,
//                                  itemResultAreaEnd
//   ScaleObj/Pictures              hidden images: PocketBg0, PocketBg1, PocketLv0..7, LockMark0..8
//   ScaleObj/LockViewObj           busy overlay with "LockMarkObj" (hidden)
//   ScaleObj/GameResultWnd         "Window/GameResultLb1", "Window/GameResultLb2", "Window/CloseBtn"
//   ScaleObj/GameJiaiWnd           "GameJiaiBLb", "GameJiaiWLb"
//   ScaleObj/PlayMenuObj           "Window/SaveBtn", "Window/PauseBtn", "Window/ExitBtn", "Window/CancelBtn"
//   ScaleObj/RePlayMenuObj         "Window/ReplayBtn", "Window/NewGameBtn", "Window/SaveBtn",
//                                  "Window/PauseBtn", "Window/ExitBtn", "Window/KifuExitBtn",
//                                  "Window/CancelBtn"
//   ScaleObj/AlertWndObj           "Window/Message", "Window/YesBtn", "Window/NoBtn", "Window/OkBtn"
//   TouchMask                      full-screen touch blocker (hidden)
// Everything but the board starts hidden where the screen shows it only in some modes. The panel
// carries Scenes::BoardScreenNodes, the handles of those nodes.

#include "Lumo/Node.h"

namespace Scenes {

inline constexpr float kGameBoardCentreY = 100;

Lumo::Node* BuildGamePanel(Lumo::Node* parent);

}  // namespace Scenes
