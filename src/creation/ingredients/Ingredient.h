#pragma once

#include "engine/ui/Image.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The common base of what a step offers: tiles that are tapped and icons that are dragged.
class LockableIngridient : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
};

/// An ingredient that is made from a record.
template <class Record>
class IIngredient {
public:
    virtual ~IIngredient() = default;

    virtual void Initialization(const Record& record) { data = record; }
    const Record& Data() const { return data; }

private:
    Record data;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
