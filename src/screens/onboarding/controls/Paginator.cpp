#include "screens/onboarding/controls/Paginator.h"

void PaginatorStep::SwitchSelection(bool isSelect) {
    const Look& look = isSelect ? active : inactive;
    image->SetColor(look.color);
    image->GetRect().SetSize(look.size);
}

void Paginator::Init(float width, int count) {
    totalWidth = width;
    countOfSteps = count;
    for (int i = 0; i < countOfSteps; ++i) paginatorSteps.emplace_back(AddStep(i, false));
    activeStep = AddStep(0, true);
    activeStep->Object().name = "CurrentDot";
}

PaginatorStep& Paginator::AddStep(int orderNumber, bool isSelect) {
    PaginatorStep& step = Engine::Instantiate(stepTemplate, Object());
    const float pitch = (totalWidth - step.GetWidthOfInactiveStep()) / float(countOfSteps - 1);
    step.GetRect().SetAnchoredPosition({-totalWidth / 2 + pitch * float(orderNumber), 0});
    step.SwitchSelection(isSelect);
    return step;
}

void Paginator::MoveActiveStep(int pageNumber) {
    activeStepMover.Kill();
    if (pageNumber < 0 || pageNumber >= int(paginatorSteps.size())) return Object().SetActive(false);
    activeStepMover = Engine::Tween::AnchorPosX(activeStep->GetRect(), paginatorSteps[pageNumber]->PositionX(),
                                                timeToMoveActivePageStep);
}
