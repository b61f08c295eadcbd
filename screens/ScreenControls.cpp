/*
 * Attaches tap handlers to buttons and turns the child nodes of a value box into an indexed
 * picture list of which at most one is shown.
 */
#include "ScreenControls.h"

#include "Lumo/Button.h"
#include "Lumo/TransformUtils.h"

namespace screens {

void BindClick(const Lumo::Node* root, std::string_view path, std::function<void()> handler) {
    // The path must lead to a button, since the result is used unchecked.
    Lumo::TransformUtils::GetChild<Lumo::Button>(root, path)->onClick = std::move(handler);
}

std::vector<Lumo::Node*> PicturesOf(const Lumo::Node* valueBox) {
    std::vector<Lumo::Node*> pictures;
    for (std::size_t i = 0; i < valueBox->ChildCount(); ++i) pictures.push_back(valueBox->GetChild(i));
    return pictures;
}

void ShowPicture(const std::vector<Lumo::Node*>& pictures, int index) {
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetActive(int(i) == index);
}

}  // namespace screens
