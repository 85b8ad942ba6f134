#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

/// One of the page dots, or the highlight that slides over them.
class PaginatorStep final : public Engine::UiComponent {
public:
    struct Look {
        Engine::Vec2 size{0};
        Engine::Color color = Engine::WHITE;
    };

    Engine::Ref<Engine::Image> image;
    Look active;
    Look inactive;

    float PositionX() const { return GetRect().AnchoredPosition().x; }
    float GetWidthOfInactiveStep() const { return inactive.size.x; }
    float GetWidthOfActiveStep() const { return active.size.x; }
    void SwitchSelection(bool isSelect);
};

/// The dots keep even gaps whichever is the current one, the highlight taking its dot's place, so that the group keeps
/// its width and its place from page to page.
class Paginator final : public Engine::UiComponent {
public:
    float totalWidth = 300;  ///< Of the whole group, the highlight included.
    int countOfSteps = 4;    ///< At least 2.
    float timeToMoveActivePageStep = 0.4f;
    Engine::Template<PaginatorStep> stepTemplate;

    void Init() { Init(totalWidth, countOfSteps); }
    void Init(float width) { Init(width, countOfSteps); }
    void Init(int count) { Init(totalWidth, count); }
    void Init(float width, int count);
    /// A page that has no dot hides the dots for good.
    void Select(int pageNumber) { MoveActiveStep(pageNumber); }
    void MoveActiveStep(int pageNumber);

private:
    PaginatorStep& AddStep(bool isSelect);
    /// The centre of a dot, or of the highlight, while the dot of that page is the current one.
    float PlaceOf(int orderNumber, int pageNumber) const;

    std::vector<Engine::Ref<PaginatorStep>> paginatorSteps;
    Engine::Ref<PaginatorStep> activeStep;
    Engine::Tween activeStepMover;
    std::vector<Engine::Tween> stepMovers;
};
