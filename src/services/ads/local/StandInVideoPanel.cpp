/*
 * Plays the placeholder video as a popup panel and reports its course to one listener. Play opens
 * the panel and reports Shown; the skip button, the countdown or an outside close then leads to
 * End, which reports the rest once.
 */
#include "services/ads/local/StandInVideoPanel.h"

#include <cmath>
#include <utility>

#include "engine/ui/PanelManager.h"
#include "ui/common/UIExtension.h"

using namespace engine;

Handle<StandInVideoPanel> StandInVideoPanel::Play(Owner owner, Listener listener) {
    // The old video's listener hears Closed before the new one hears Shown.
    PanelManager::Close<StandInVideoPanel>();
    const Handle<StandInVideoPanel> panel = PanelManager::Open<StandInVideoPanel>(UILayer::PopUp);
    panel->owner_ = owner;
    panel->listener_ = listener;
    listener(VideoEvent::Shown);
    return panel;
}

void StandInVideoPanel::Cancel() {
    // Cleared before closing, since closing runs End, which would report Closed.
    listener_ = nullptr;
    CloseSelf();
}

void StandInVideoPanel::OnInit() {
    Bind(countdown_, "Screen/Countdown/Text_Seconds");
    Bind(progress_, "Screen/Bar/Fill");
    UIExtension::AddListener(Object().Child<Button>("Button_Skip"), this,
                             [this] { End(VideoEvent::Skipped); });
    ShowTimeLeft();
}

void StandInVideoPanel::Update() {
    timeLeft_ -= Time::Delta(Clock::Real);
    if (timeLeft_ <= 0) return End(VideoEvent::Completed);
    ShowTimeLeft();
}

void StandInVideoPanel::ShowTimeLeft() {
    // Rounded up: with 3.2 of 4 seconds left the text is 4 and the bar is at 0.2. Update ends the
    // video at zero, so 0 is not shown.
    UIExtension::SetText(countdown_, static_cast<int>(std::ceil(timeLeft_)));
    progress_->SetFillAmount(1 - timeLeft_ / kLength);
}

void StandInVideoPanel::End(std::optional<VideoEvent> reason) {
    // Taken out first: closing comes back here, and the listener may cancel this video or play another.
    const Listener listener = std::exchange(listener_, nullptr);
    CloseSelf();
    if (!listener || !owner_) return;
    if (reason) listener(*reason);
    listener(VideoEvent::Closed);
}
