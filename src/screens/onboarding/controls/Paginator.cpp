/*
 * Lays out a row of dots with a wider highlight among them, and glides them all to new places when
 * the page changes. Init must come before any move, since it makes the dots and the highlight that
 * PlaceOf measures.
 */
#include "screens/onboarding/controls/Paginator.h"

void PaginatorStep::SwitchSelection(bool isSelect) {
    const Look& look = isSelect ? active : inactive;
    image->SetColor(look.color);
    image->GetRect().SetSize(look.size);
}

void Paginator::Init(float width, int count) {
    totalWidth = width;
    countOfSteps = count;
    for (int i = 0; i < countOfSteps; ++i) paginatorSteps.emplace_back(AddStep(false));
    activeStep = AddStep(true);
    activeStep->Object().name = "CurrentDot";
    // Runs parallel to paginatorSteps, so one index serves both.
    stepMovers.resize(paginatorSteps.size());
    for (int i = 0; i < countOfSteps; ++i) paginatorSteps[i]->GetRect().SetAnchoredPosition({PlaceOf(i, 0), 0});
    activeStep->GetRect().SetAnchoredPosition({PlaceOf(0, 0), 0});
}

PaginatorStep& Paginator::AddStep(bool isSelect) {
    PaginatorStep& step = Engine::Instantiate(stepTemplate, Object());
    step.SwitchSelection(isSelect);
    return step;
}

// With a total of 300, four dots 20 wide and a highlight 60 wide, the gap is (300 - 60 - 60) / 3 =
// 60. For page 1 the centres are -140, -40, 60 and 140: dots past the current one shift by the
// extra 40.
float Paginator::PlaceOf(int orderNumber, int pageNumber) const {
    const float dot = paginatorSteps.front()->GetWidthOfInactiveStep();
    const float current = activeStep ? activeStep->GetWidthOfActiveStep() : dot;
    const float gap = (totalWidth - current - dot * float(countOfSteps - 1)) / float(countOfSteps - 1);
    const float before = float(orderNumber) * (dot + gap) + (orderNumber > pageNumber ? current - dot : 0);
    const float width = orderNumber == pageNumber ? current : dot;
    return -totalWidth / 2 + before + width / 2;
}

void Paginator::MoveActiveStep(int pageNumber) {
    activeStepMover.Kill();
    // Also keeps a number out of range from reaching the layout below.
    if (pageNumber < 0 || pageNumber >= int(paginatorSteps.size())) return Object().SetActive(false);
    activeStepMover =
        Engine::Tween::AnchorPosX(activeStep->GetRect(), PlaceOf(pageNumber, pageNumber), timeToMoveActivePageStep);
    for (int i = 0; i < countOfSteps; ++i) {
        stepMovers[i].Kill();
        stepMovers[i] =
            Engine::Tween::AnchorPosX(paginatorSteps[i]->GetRect(), PlaceOf(i, pageNumber), timeToMoveActivePageStep);
    }
}
