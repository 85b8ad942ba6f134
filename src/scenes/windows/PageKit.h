#pragma once

#include "theme/Kit.h"

/// The two parts of a page that scrolls: its header, and the list that slides away under it.
namespace Velmora {

Theme::Node<Engine::LinearLayoutGroup> PageHeader(Engine::SceneObject& page);

/// Gives the list's content: a column, which ends clear of a tab bar.
Theme::Node<> PageList(Engine::SceneObject& page, std::string name);

}  // namespace Velmora
