/*
 * Builds the settings panel from five rows, each holding a list of pictures for its possible
 * values. The order of a list fixes the index of each value, since AddValueBox names the pictures
 * by position. Nothing here reads or stores a setting.
 */
#include "scenes/layouts/OptionLayout.h"

#include "scenes/Artwork.h"
#include "scenes/layouts/SettingRow.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;

namespace {

constexpr Lumo::Color kOff{0.48f, 0.44f, 0.40f, 1};
constexpr Lumo::Color kNote{0.42f, 0.36f, 0.30f, 1};

// Off is picture 0 and on is picture 1; the rows that use this list rely on that order.
std::vector<ValuePicture> OffOnPictures() {
    return {{"オフ", "", kOff}, {"オン", "", Palette::kAccent}};
}

}  // namespace

Lumo::Node* BuildOptionPanel(Lumo::Node* parent) {
    Lumo::Node* panel = AddPanel(parent, "OptionPanel");
    AddHeaderWithBack(panel, "設定");
    AddSettingRow(panel, "SoundEffRow", "効果音", {0, SettingRowY(0)}, "SoundEffObj", OffOnPictures());
    AddSettingRow(panel, "LastMoveRow", "最後の一手の表示", {0, SettingRowY(1)}, "LastMoveObj",
                  {{"なし", "", kOff}, {"手数"}, {"枠", std::string(SpriteNames::kLastMoveRect)}});
    AddSettingRow(panel, "JosekiRow", "定石の表示", {0, SettingRowY(2)}, "JosekiObj", OffOnPictures());
    AddSettingRow(panel, "ZoomRow", "盤の拡大", {0, SettingRowY(3)}, "ZoomObj",
                  {{"なし", "", kOff, "盤はいつも等倍"},
                   {"自動", "", Palette::kInk, "タップで拡大してから置く"},
                   {"ピンチ", "", Palette::kInk, "2本の指で拡大・縮小"}});
    // This row has no arrows: the value box itself is the button.
    AddSettingRow(panel, "ControlRow", "操作方法（タップで切替）", {0, SettingRowY(4)}, "ControlObj",
                  {{"タッチ", "", Palette::kInk, "タップした点に石を置く"},
                   {"カーソル", "", Palette::kInk, "十字で狙い、指を離して置く"},
                   {"マニュアル", "", Palette::kInk, "タップで置き、拡大は手動"}},
                  RowControl::TapTheValue);
    AddLabel(panel, "Note", "変更はすぐに反映され、戻るときに保存されます", 22, {0, -410}, kNote);
    return panel;
}

}  // namespace Scenes
