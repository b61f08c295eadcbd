#include "scenes/layouts/TitleLayout.h"

#include "Lumo/Image.h"
#include "scenes/Artwork.h"
#include "scenes/BoardGeometry.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;

namespace {

// The board picture at full size, and smaller and higher while "続きから" takes the place below it.
constexpr float kPictureSide = 380;
constexpr Lumo::Vec2 kPictureAt{0, 215};
constexpr float kPictureSideBesideContinue = 270;
constexpr Lumo::Vec2 kContinueAt{0, 65};

// A corner of a 9-line board with a few stones, as the title's picture.
void AddBoardPicture(Lumo::Node* panel) {
    Lumo::Node* board = AddImage(panel, "BoardPicture", std::string(SpriteNames::kBoard9), kPictureAt,
                                 {kPictureSide, kPictureSide});
    const BoardGeometry geometry = BoardGeometry::For(9);
    const float scale = kPictureSide / kBoardSide;
    const float step = geometry.spacing * scale;
    const struct {
        int x, y;
        bool black;
    } stones[] = {{2, 2, true}, {6, 2, false}, {2, 6, false}, {6, 6, true}, {4, 4, true}, {5, 3, false}};
    for (const auto& s : stones) {
        const std::string sprite(s.black ? SpriteNames::kBlackStone9 : SpriteNames::kWhiteStone9);
        const Lumo::Vec2 at = geometry.PointOffset(s.x, s.y);
        AddImage(board, "Stone", sprite, {at.x * scale, at.y * scale}, {step * 0.96f, step * 0.96f});
    }
}

// A slip across the foot of the board picture, above the buttons.
void AddUpdateNotice(Lumo::Node* panel) {
    const std::string text = "キャラクターを更新できませんでした。";
    const Lumo::Vec2 size{620, 64};
    Lumo::Node* notice = AddImage(panel, "UpdateNotice", "", {0, 46}, size);
    notice->GetComponent<Lumo::Image>()->SetTexture(
        RoundedPanel(int(size.x), int(size.y), Palette::kCream, Palette::kAccent));
    AddLabel(notice, "Text", text, FittedFontSize(text, 30, size.x - 2 * kButtonTextInset), {0, 0},
             Palette::kAccent);
    notice->SetActive(false);
}

}  // namespace

Lumo::Node* BuildTitlePanel(Lumo::Node* parent) {
    Lumo::Node* panel = AddPanel(parent, "TitlePanel");
    AddLabel(panel, "Logo", "囲碁", 130, {0, 540}, Palette::kWood);
    AddLabel(panel, "SubTitle", "― いつでも一局 ―", 40, {0, 448}, Palette::kInk);
    AddBoardPicture(panel);

    // Equal gaps between the four main buttons and the pair of small ones, clear of the banner.
    const Lumo::Vec2 wide{440, 96};
    AddButton(panel, "ContinueBtn", "続きから", kContinueAt, wide)->SetActive(false);
    AddButton(panel, "GameBtn", "対局する", {0, -50}, wide);
    AddButton(panel, "KifuOpenBtn", "棋譜を開く", {0, -165}, wide);
    AddButton(panel, "GalleryBtn", "ギャラリー", {0, -280}, wide);
    AddButton(panel, "OptionBtn", "設定", {0, -395}, wide);
    const Lumo::Vec2 small{260, 60};
    AddButton(panel, "RateBtn", "アプリ一覧", {-150, -492}, small);
    AddButton(panel, "InfoBtn", "情報", {150, -492}, small);

    AddUpdateNotice(panel);
    AddAlertWindow(panel, "AlertWnd", "アプリを終了しますか？", AlertKind::YesNo);
    return panel;
}

void ShowContinueButton(Lumo::Node* titlePanel, bool shown) {
    titlePanel->Find("ContinueBtn")->SetActive(shown);
    Lumo::Node* picture = titlePanel->Find("BoardPicture");
    const float side = shown ? kPictureSideBesideContinue : kPictureSide;
    // The top edge stays under the subtitle.
    const float top = kPictureAt.y + kPictureSide / 2;
    picture->SetLocalScale(side / kPictureSide);
    picture->SetLocalPosition(kPictureAt.x, top - side / 2);
}

}  // namespace Scenes
