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
    void SwitchSelection(bool isSelect);
};

class Paginator final : public Engine::UiComponent {
public:
    float totalWidth = 300;
    int countOfSteps = 4;  ///< At least 2.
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
    PaginatorStep& AddStep(int orderNumber, bool isSelect);

    std::vector<Engine::Ref<PaginatorStep>> paginatorSteps;
    Engine::Ref<PaginatorStep> activeStep;
    Engine::Tween activeStepMover;
};
