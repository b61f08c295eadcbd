#include "scenes/layouts/RuleLayout.h"

#include <string>
#include <vector>

#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "scenes/Artwork.h"
#include "scenes/layouts/SettingRow.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;

namespace {

constexpr int kHandicapValues = 9;
constexpr int kKomiValues = 16;
// The middle of the space a two-player game leaves free between the komi row and the start button.
constexpr float kTwoPlayerPictureY = -190;

std::vector<ValuePicture> TurnPictures() {
    return {{"黒番", std::string(SpriteNames::kBlackStone13)},
            {"白番", std::string(SpriteNames::kWhiteStone13)}};
}

std::vector<ValuePicture> BoardPictures() {
    return {{"9路盤", std::string(SpriteNames::kBoardIcon9)},
            {"13路盤", std::string(SpriteNames::kBoardIcon13)},
            {"19路盤", std::string(SpriteNames::kBoardIcon19)}};
}

// Even, then 2 to 9 stones.
std::vector<ValuePicture> HandicapPictures() {
    std::vector<ValuePicture> pictures{{"互先"}};
    for (int value = 1; value < kHandicapValues; ++value)
        pictures.push_back({std::to_string(value + 1) + "子", std::string(SpriteNames::kBlackStone13)});
    return pictures;
}

// Half points: "半目" for one half, else whole points with "半" for the odd halves.
std::string KomiText(int value) {
    if (value == 1) return "半目";
    return std::to_string(value / 2) + "目" + (value % 2 ? "半" : "");
}

std::vector<ValuePicture> KomiPictures() {
    std::vector<ValuePicture> pictures;
    for (int value = 0; value < kKomiValues; ++value) pictures.emplace_back(KomiText(value));
    return pictures;
}

std::vector<ValuePicture> LevelPictures(std::span<const std::string_view> levelNames) {
    std::vector<ValuePicture> pictures;
    for (std::string_view name : levelNames) pictures.emplace_back(std::string(name));
    return pictures;
}

// Two players share one board: black against white, in the place the turn and level rows leave.
void AddTwoPlayerPicture(Lumo::Node* picture, float y) {
    for (const bool black : {true, false}) {
        const float x = black ? -150 : 150;
        AddImage(picture, black ? "Black" : "White", std::string(StoneSprite(9, black)), {x, y + 20},
                 {112, 112});
        AddLabel(picture, black ? "BlackName" : "WhiteName", black ? "黒番" : "白番", 34, {x, y - 66},
                 Palette::kInk);
    }
    AddLabel(picture, "Versus", "対", 60, {0, y + 20}, Palette::kWood);
}

// A ribbon under the header naming the kind of game: one picture per game type.
void AddTitlePictures(Lumo::Node* panel) {
    constexpr float kRibbonY = 478;
    Lumo::Node* title = panel->AddChild("TitleBg");
    title->SetLocalPosition(0, kRibbonY);
    auto* ribbon = title->AddComponent<Lumo::Image>();
    ribbon->SetTexture(RoundedPanel(520, 56, Palette::kCream, Palette::kWood));
    ribbon->SetSize(520, 56);
    AddLabel(title, "0", "コンピュータと対局", 32, {0, 0}, Palette::kWood)->SetActive(false);
    Lumo::Node* twoPlayers = AddLabel(title, "1", "ふたりで対局", 32, {0, 0}, Palette::kWood);
    AddTwoPlayerPicture(twoPlayers, kTwoPlayerPictureY - kRibbonY);
    twoPlayers->SetActive(false);
}

// The anchors the rows move to for the two kinds of game: the first four row places.
void AddRowAnchors(Lumo::Node* panel) {
    Lumo::Node* anchors = panel->AddChild("ItemPos");
    for (int i = 0; i < 4; ++i) anchors->AddChild(std::to_string(i))->SetLocalPosition(0, SettingRowY(i));
}

// The start button stands out from the rest: red with cream letters.
void AddStartButton(Lumo::Node* panel) {
    const Lumo::Vec2 size{460, 112};
    Lumo::Node* button = AddButton(panel, "GameBtn", "対局開始", {0, -432}, size);
    button->GetComponent<Lumo::Image>()->SetTexture(
        RoundedPanel(int(size.x), int(size.y), Palette::kAccent, {0.45f, 0.10f, 0.08f, 1}));
    auto* text = button->FindChild("Text")->GetComponent<Lumo::Label>();
    text->color = Palette::kCream;
    text->fontSize = 46;
}

}  // namespace

Lumo::Node* BuildRulePanel(Lumo::Node* parent, std::span<const std::string_view> levelNames) {
    Lumo::Node* panel = AddPanel(parent, "RulePanel");
    AddHeaderWithBack(panel, "対局設定");
    AddTitlePictures(panel);
    AddRowAnchors(panel);
    AddSettingRow(panel, "TurnRow", "あなたの手番", {0, SettingRowY(0)}, "TurnObj", TurnPictures());
    AddSettingRow(panel, "BoardRow", "碁盤", {0, SettingRowY(1)}, "BoardObj", BoardPictures());
    AddSettingRow(panel, "HandiRow", "置き石", {0, SettingRowY(2)}, "HandiObj", HandicapPictures());
    AddSettingRow(panel, "KomiRow", "コミ", {0, SettingRowY(3)}, "KomiObj", KomiPictures());
    AddSettingRow(panel, "LevelRow", "コンピュータの強さ", {0, SettingRowY(4)}, "LevelObj",
                  LevelPictures(levelNames));
    AddStartButton(panel);
    return panel;
}

}  // namespace Scenes
