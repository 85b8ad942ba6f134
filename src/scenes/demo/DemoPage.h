/*
 * Lays out a titled column on a page background and adds white buttons to it, each wired to an
 * owner and an action.
 */
#pragma once

#include "theme/Kit.h"

/// The scaffold of a demonstration: a titled column of buttons.
namespace Velmora {

inline Theme::Node<Engine::LinearLayoutGroup> DemoPage(Engine::SceneObject& parent, std::string titleTerm) {
    using namespace Theme;
    Page(parent);
    auto column = Column(parent, "Content").Width(ContentWidth()).Top(HEADER_TOP).Spacing(TILE_GAP);
    Label(column, "Title", TITLE, std::move(titleTerm));
    return column;
}

// The action may be a member function of the owner or a callable without arguments, since it goes
// to onClick.Add unchanged.
template <class Owner, class Action>
void DemoButton(Engine::SceneObject& parent, std::string name, std::string term, Owner& owner, Action action) {
    Theme::TextButton(parent, std::move(name), std::move(term), Theme::WHITE_BUTTON)->onClick.Add(&owner, action);
}

}  // namespace Velmora
