/*
 * Declares a star button and the controller that owns a row of them. A Star reports its own index
 * from 0, and the controller converts it to a count from 1 for analytics, with 0 kept for leaving
 * without a rating.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/analytics/AnalyticEvent.h"

// Knows nothing of its neighbours: a tap changes no picture here, and the controller decides which
// stars light up.
class Star final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Button> starButton;
    std::shared_ptr<Engine::Sprite> startSprite;
    std::shared_ptr<Engine::Sprite> choosedSprite;

    /// From 0.
    int starNumber = 0;
    // Carries starNumber, which the controller sets before it subscribes.
    Engine::Event<int> OnStarClicked;

    void Activate() { image->SetSprite(choosedSprite); }
    void Deactivate() { image->SetSprite(startSprite); }

private:
    void Awake() override { starButton->onClick.Add(this, &Star::StarButton_OnClick); }
    void StarButton_OnClick() { OnStarClicked.Raise(starNumber); }
};

/// The row of stars and the way out without rating.
class StarsController final : public Engine::Component {
public:
    static constexpr int STARS_COUNT = 5;

    Engine::Ref<Engine::Button> backButton;
    Engine::Template<Star> starTemplate;
    Engine::Ref<Engine::SceneObject> starsParent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> tapOnStarEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> cancelRatigEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> rateAppPopup;
    // Shared by both outcomes, so it is overwritten before each answer is sent.
    std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> countStars;

    /// Whether a star was tapped.
    Engine::Event<bool> OnRateExit;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Star_OnClick(int number);
    void BackButton_OnClick();
    // The index becomes a count: the first star sends 1, the last one 5.
    void SendStarAnalytics(int number) { SendAnalytics(*tapOnStarEvent, number + 1); }
    void SendCancelAnalytics() { SendAnalytics(*cancelRatigEvent, 0); }
    void SendAnalytics(Tessavo::Analytics::AnalyticEvent& answer, int starCount);

    // In order of starNumber, so the index from a tap can be used directly.
    std::vector<Engine::Ref<Star>> stars;
};
